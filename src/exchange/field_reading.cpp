/*
 * Turns the text of one cell into a date, a number, digits or a drawing of the day, and gives
 * nothing back when the text does not fit. The number and date readers share digitsAt, which moves
 * a position through the text, so the caller can check what stands between two numbers and that
 * nothing is left over. Both date readers end in validDate.
 */
#include "exchange/field_reading.h"

#include <cctype>

namespace quinova {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads up to maxDigits digits at `pos`; -1 when there are none or too many.
int digitsAt(std::string_view text, std::size_t& pos, std::size_t maxDigits) {
  const std::size_t start = pos;
  int value = 0;
  while (pos < text.size() && isDigit(text[pos])) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    // Stopping one digit past the limit keeps the value from overflowing, however long the run of
    // digits is: with maxDigits 3, "12345" ends at its fourth digit with -1.
    if (pos - start > maxDigits) return -1;
  }
  return pos == start ? -1 : value;
}

bool isListSeparator(char c) {
  return isBlank(c) || c == ',' || c == '-' || c == '[' || c == ']' || c == ';' || c == '(' || c == ')' ||
         c == '|' || c == '/';
}

std::optional<Date> validDate(int year, int month, int day) {
  // The ranges are tested before the casts to chrono types, which need not keep larger values.
  // ok() then refuses days the month does not have, such as 2023-02-29.
  if (year < 1000 || year > 2999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                                        std::chrono::day{unsigned(day)}};
  if (!ymd.ok()) return std::nullopt;
  return Date{ymd};
}

std::optional<Date> readIso(std::string_view text) {
  std::size_t pos = 0;
  const int year = digitsAt(text, pos, 4);
  // Anything but four year digits ends here, so "05-12-23" is no date and can still be read as a
  // list of numbers. The size test must come before text[pos++].
  if (pos != 4 || pos >= text.size() || text[pos++] != '-') return std::nullopt;
  const int month = digitsAt(text, pos, 2);
  if (month < 0 || pos >= text.size() || text[pos++] != '-') return std::nullopt;
  const int day = digitsAt(text, pos, 2);
  if (day < 0 || pos != text.size()) return std::nullopt;
  return validDate(year, month, day);
}

std::optional<Date> readMonthDayYear(std::string_view text) {
  std::size_t pos = 0;
  const int month = digitsAt(text, pos, 2);
  if (month < 0 || pos >= text.size() || text[pos++] != '/') return std::nullopt;
  const int day = digitsAt(text, pos, 2);
  if (day < 0 || pos >= text.size() || text[pos++] != '/') return std::nullopt;
  const std::size_t yearStart = pos;
  const int year = digitsAt(text, pos, 4);
  if (year < 0 || pos - yearStart != 4 || pos != text.size()) return std::nullopt;
  return validDate(year, month, day);
}

}  // namespace

bool holdsMinusSign(std::string_view cell) {
  // A dash between two numbers ("05-12-23") separates them; one that starts
  // a number ("-5", "1 -5") makes it negative.
  for (std::size_t i = 0; i + 1 < cell.size(); ++i)
    if (cell[i] == '-' && isDigit(cell[i + 1]) && (i == 0 || !isDigit(cell[i - 1]))) return true;
  return false;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string dateFormName(DateForm form) {
  switch (form) {
    case DateForm::MonthDayYear:
      return "M/D/YYYY";
    case DateForm::Iso:
      return "YYYY-MM-DD";
    case DateForm::Automatic:
      break;
  }
  return "automatic";
}

std::optional<DateForm> parseDateFormName(std::string_view name) {
  const std::string n = lowered(trimmed(name));
  if (n == "auto" || n == "automatic") return DateForm::Automatic;
  if (n == "mdy" || n == "m/d/yyyy" || n == "mm/dd/yyyy") return DateForm::MonthDayYear;
  if (n == "iso" || n == "yyyy-mm-dd") return DateForm::Iso;
  return std::nullopt;
}

std::optional<Date> readDate(std::string_view cell, DateForm form) {
  std::string_view text = trimmed(cell);
  // A time of day after the date is dropped.
  const std::size_t blank = text.find_first_of(" T");
  // The shortest full date, "1/5/2023", has eight characters, so a blank or T before index 8
  // cannot follow one. Such text is left whole and fails below.
  if (blank != std::string_view::npos && blank >= 8) text = text.substr(0, blank);
  switch (form) {
    case DateForm::Iso:
      return readIso(text);
    case DateForm::MonthDayYear:
      return readMonthDayYear(text);
    case DateForm::Automatic:
      break;
  }
  if (text.find('-') != std::string_view::npos) return readIso(text);
  return readMonthDayYear(text);
}

// An empty cell, or one with separators only, gives an empty list and not nullopt, so callers must
// look at the size. A number of more than three digits, such as "2023", refuses the whole cell.
std::optional<std::vector<int>> readNumberList(std::string_view cell) {
  if (holdsMinusSign(trimmed(cell))) return std::nullopt;
  std::vector<int> numbers;
  std::size_t pos = 0;
  while (pos < cell.size()) {
    if (isListSeparator(cell[pos])) {
      ++pos;
      continue;
    }
    const int value = digitsAt(cell, pos, 3);
    if (value < 0) return std::nullopt;
    numbers.push_back(value);
  }
  return numbers;
}

std::optional<int> readNumber(std::string_view cell) {
  const std::string_view text = trimmed(cell);
  std::size_t pos = 0;
  const int value = digitsAt(text, pos, 3);
  if (value < 0 || pos != text.size()) return std::nullopt;
  return value;
}

std::optional<std::vector<int>> readStraight(std::string_view cell, int digits) {
  if (holdsMinusSign(trimmed(cell))) return std::nullopt;
  std::vector<int> out;
  for (char c : cell) {
    if (isDigit(c)) {
      out.push_back(c - '0');
      // Refusing here also keeps the unsigned subtraction below from wrapping round.
      if (static_cast<int>(out.size()) > digits) return std::nullopt;
    } else if (!isListSeparator(c)) {
      return std::nullopt;
    }
  }
  // Without this test a blank cell would come out as all zeros, a valid number. With digits 3,
  // "40" lacks one digit and becomes 0, 4, 0.
  if (out.empty()) return std::nullopt;
  // A spreadsheet that took the number for a quantity dropped its zeros.
  out.insert(out.begin(), static_cast<std::size_t>(digits) - out.size(), 0);
  return out;
}

// Only the letters are compared, and as one whole word: "Mid-Day" becomes "midday" and matches,
// "Evening draw" becomes "eveningdraw" and gives nothing.
std::optional<DrawingOfDay> readDrawingOfDay(std::string_view cell) {
  std::string word;
  for (char c : trimmed(cell))
    if (std::isalpha(static_cast<unsigned char>(c)))
      word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (word == "d" || word == "m" || word == "mid" || word == "midday" || word == "day" || word == "noon" ||
      word == "md")
    return DrawingOfDay::Midday;
  if (word == "e" || word == "eve" || word == "evening" || word == "night" || word == "n" || word == "ev")
    return DrawingOfDay::Evening;
  return std::nullopt;
}

}  // namespace quinova
