/*
 * Converts between day-count dates, their calendar parts and two text forms. The writers split a
 * date into year, month and day and print them; the parsers read digits by position with
 * readNumber, then let checkedDate refuse impossible dates, so a bad text yields nothing instead
 * of a shifted date.
 */
#include "core/date.h"

#include <cstdio>

namespace quinova {

using namespace std::chrono;

// Makes no check: a day past the month's end rolls over, so 2023, 2, 30 gives March 2, 2023. The
// month must be 1 to 12.
Date makeDate(int y, unsigned m, unsigned d) {
  return Date{year{y} / month{m} / day{d}};
}

int yearOf(Date date) {
  return int(year_month_day{date}.year());
}
unsigned monthOf(Date date) {
  return unsigned(year_month_day{date}.month());
}
unsigned dayOf(Date date) {
  return unsigned(year_month_day{date}.day());
}

// c_encoding counts from Sunday = 0, hence the added one.
int weekdayNumber(Date date) {
  return int(weekday{date}.c_encoding()) + 1;
}

std::string weekdayName(Date date) {
  static constexpr const char* kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
  return kNames[weekday{date}.c_encoding()];
}

std::string dateText(Date date) {
  const year_month_day ymd{date};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%u/%u/%d", unsigned(ymd.month()), unsigned(ymd.day()),
                int(ymd.year()));
  return buffer;
}

std::string isoDateText(Date date) {
  const year_month_day ymd{date};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()),
                unsigned(ymd.day()));
  return buffer;
}

namespace {

// Moves pos past the digits it takes and stops at maxDigits even if more follow, so callers must
// check what stands at pos. After a failure pos and value may already have changed.
bool readNumber(std::string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits,
                int& value) {
  std::size_t digits = 0;
  value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < maxDigits) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++digits;
  }
  return digits >= minDigits;
}

std::optional<Date> checkedDate(int y, int m, int d) {
  const year_month_day ymd{year{y}, month{unsigned(m)}, day{unsigned(d)}};
  // Must precede the conversion to Date, which would accept February 30 and roll it into March.
  if (!ymd.ok()) return std::nullopt;
  return Date{ymd};
}

}  // namespace

// The length is tested first because reading text[4] and text[7] depends on it.
std::optional<Date> parseIsoDate(std::string_view text) {
  // Fixed layout, read by hand: this runs once per stored drawing.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int y = 0, m = 0, d = 0;
  std::size_t pos = 0;
  if (!readNumber(text, pos, 4, 4, y) || pos != 4) return std::nullopt;
  pos = 5;
  if (!readNumber(text, pos, 2, 2, m) || pos != 7) return std::nullopt;
  pos = 8;
  if (!readNumber(text, pos, 2, 2, d) || pos != 10) return std::nullopt;
  return checkedDate(y, m, d);
}

std::optional<Date> parseDateText(std::string_view text) {
  int y = 0, m = 0, d = 0;
  std::size_t pos = 0;
  // For 9/5/2003 pos stops at 1, 3 and finally 8, the text's length. In 123/4/2005 the month takes
  // 12 and the 3 is not a slash, so nothing is returned. Leading zeros are accepted.
  if (!readNumber(text, pos, 1, 2, m) || pos >= text.size() || text[pos] != '/') return std::nullopt;
  ++pos;
  if (!readNumber(text, pos, 1, 2, d) || pos >= text.size() || text[pos] != '/') return std::nullopt;
  ++pos;
  if (!readNumber(text, pos, 4, 4, y) || pos != text.size()) return std::nullopt;
  return checkedDate(y, m, d);
}

}  // namespace quinova
