#pragma once
// How the cells of a results file are read: dates in the forms lotteries and
// data sites publish, lists of numbers in one cell, the drawing of the day,
// and digit-game numbers whose leading zeros a spreadsheet dropped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"

namespace quinova {

enum class DateForm {
  Automatic,     // either of the two below, told apart by the separator
  MonthDayYear,  // MM/DD/YYYY or M/D/YYYY
  Iso,           // YYYY-MM-DD
};

std::string dateFormName(DateForm form);  // "automatic", "M/D/YYYY", "YYYY-MM-DD"
// Reads "auto", "mdy", "iso" (and the names above); nothing for anything else.
std::optional<DateForm> parseDateFormName(std::string_view name);

// A date cell; a time after the date ("1/5/2023 00:00:00") is ignored.
std::optional<Date> readDate(std::string_view cell, DateForm form);

// A dash that starts a number ("-5", "1 -5") rather than separating two
// ("05-12-23"): no number of any game is negative.
bool holdsMinusSign(std::string_view cell);

// Every whole number in the cell, in order: "20 36 37", "[22, 31, 47]",
// "05-12-23". Nothing when the cell holds anything but numbers and
// separators (spaces, commas, dashes, brackets, semicolons), or a number
// with a minus sign.
std::optional<std::vector<int>> readNumberList(std::string_view cell);

// One number; surrounding blanks allowed. Nothing for anything else.
std::optional<int> readNumber(std::string_view cell);

// A digit game's straight number of `digits` digits: "433", "4 3 3", "4-3-3",
// or "40" for 040 when a leading zero was dropped. Nothing when the cell holds
// more digits than the game has, anything but digits and separators, or a
// minus sign ("-0" is not 0000).
std::optional<std::vector<int>> readStraight(std::string_view cell, int digits);

enum class DrawingOfDay { Midday, Evening };
// "D", "M", "Mid", "Midday", "Mid-Day", "Day" are the midday drawing; "E",
// "Eve", "Evening", "Night", "N" the evening one; letter case is ignored.
std::optional<DrawingOfDay> readDrawingOfDay(std::string_view cell);

// Cell text without surrounding blanks.
std::string_view trimmed(std::string_view text);
// Lower-case copy, for comparing header names.
std::string lowered(std::string_view text);

}  // namespace quinova
