#pragma once
// Calendar dates without a time of day, and the texts the programs show for them.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quinova {

using Date = std::chrono::sys_days;

// The empty date value: stands for "never drawn".
inline constexpr Date kZeroDate =
    Date{std::chrono::year{1899} / std::chrono::December / std::chrono::day{30}};

Date makeDate(int year, unsigned month, unsigned day);
int yearOf(Date date);
unsigned monthOf(Date date);
unsigned dayOf(Date date);

// 1 = Sunday .. 7 = Saturday.
int weekdayNumber(Date date);
// "Sunday" .. "Saturday".
std::string weekdayName(Date date);

// "M/D/YYYY": no leading zeros, four-digit year (9/5/2003).
std::string dateText(Date date);
// "YYYY-MM-DD", the stored form.
std::string isoDateText(Date date);

// Reads "YYYY-MM-DD"; nothing for anything else or an impossible date.
std::optional<Date> parseIsoDate(std::string_view text);
// Reads "M/D/YYYY" as the lists show it; nothing for anything else.
std::optional<Date> parseDateText(std::string_view text);

}  // namespace quinova
