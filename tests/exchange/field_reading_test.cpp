/*
 * Turns raw text fields into dates, number lists, straight digits and drawings of the day, and
 * checks both what reads and what must not. The readers answer with an optional, so a case
 * compares the whole result and text that does not fit has to give nullopt, not a near guess. The
 * cases share no state.
 */
#include "exchange/field_reading.h"

#include <gtest/gtest.h>

namespace quinova {
namespace {

TEST(FieldReading, DatesInThePublishedForms) {
  EXPECT_EQ(readDate("01/05/2024", DateForm::Automatic), makeDate(2024, 1, 5));
  EXPECT_EQ(readDate("1/5/2024", DateForm::MonthDayYear), makeDate(2024, 1, 5));
  EXPECT_EQ(readDate(" 2024-01-05 ", DateForm::Automatic), makeDate(2024, 1, 5));
  EXPECT_EQ(readDate("1/5/2024 12:00:00 AM", DateForm::Automatic), makeDate(2024, 1, 5));
  // A fixed form shuts out the others: this spelling reads under Automatic but not as
  // MonthDayYear.
  EXPECT_EQ(readDate("2024-01-05", DateForm::MonthDayYear), std::nullopt);
  // The shape fits but the calendar has no such day; it must not roll over into March.
  EXPECT_EQ(readDate("2/30/2024", DateForm::Automatic), std::nullopt);
  EXPECT_EQ(readDate("1/5/24", DateForm::Automatic), std::nullopt);
  EXPECT_EQ(readDate("Friday", DateForm::Automatic), std::nullopt);
}

TEST(FieldReading, NumberListsAndStraights) {
  EXPECT_EQ(readNumberList("20 36 37 48 51"), (std::vector<int>{20, 36, 37, 48, 51}));
  EXPECT_EQ(readNumberList("[22, 31, 47, 52, 55, 59]"), (std::vector<int>{22, 31, 47, 52, 55, 59}));
  EXPECT_EQ(readNumberList("05-09-12"), (std::vector<int>{5, 9, 12}));
  EXPECT_EQ(readNumberList("5 x 7"), std::nullopt);
  // Missing leading digits count as zeros: "40" with three places gives 0, 4, 0. Too many digits
  // or none at all are refused below.
  EXPECT_EQ(readStraight("40", 3), (std::vector<int>{0, 4, 0}));
  EXPECT_EQ(readStraight("0734", 4), (std::vector<int>{0, 7, 3, 4}));
  EXPECT_EQ(readStraight("4 3 3", 3), (std::vector<int>{4, 3, 3}));
  EXPECT_EQ(readStraight("1234", 3), std::nullopt);
  EXPECT_EQ(readStraight("", 3), std::nullopt);
}

TEST(FieldReading, AMinusSignIsNeverDropped) {
  // A dash between numbers separates them; one before a number is a sign.
  EXPECT_EQ(readStraight("-0", 4), std::nullopt);
  EXPECT_EQ(readStraight("-1234", 4), std::nullopt);
  EXPECT_EQ(readStraight(" -433", 3), std::nullopt);
  EXPECT_EQ(readStraight("4-3-3", 3), (std::vector<int>{4, 3, 3}));
  EXPECT_EQ(readNumberList("-5 12 23 34 39"), std::nullopt);
  EXPECT_EQ(readNumberList("5, -12, 23"), std::nullopt);
  EXPECT_EQ(readNumberList("5 - 12 - 23"), (std::vector<int>{5, 12, 23}));
  EXPECT_EQ(readNumber("-5"), std::nullopt);
  EXPECT_TRUE(holdsMinusSign("1 -5"));
  EXPECT_FALSE(holdsMinusSign("05-12-23"));
  // With no number after it, the dash is no sign.
  EXPECT_FALSE(holdsMinusSign("5 -"));
}

TEST(FieldReading, DrawingOfTheDay) {
  for (const char* midday : {"D", "M", "Midday", "Mid-Day", "MIDDAY", "mid"})
    EXPECT_EQ(readDrawingOfDay(midday), DrawingOfDay::Midday) << midday;
  for (const char* evening : {"E", "Evening", "eve", "Night"})
    EXPECT_EQ(readDrawingOfDay(evening), DrawingOfDay::Evening) << evening;
  EXPECT_EQ(readDrawingOfDay("X"), std::nullopt);
  EXPECT_EQ(readDrawingOfDay(""), std::nullopt);
}

}  // namespace
}  // namespace quinova
