/*
 * Works out which columns of a results file hold the date, the numbers and the drawing, and
 * checks, describes and stores that choice. detectLayout counts what the cells of each column can
 * be read as, then picks columns by those counts and the header names; it may leave parts unset,
 * and layoutProblem names the first thing that keeps a layout from being used. Column indexes are
 * 0-based with a negative one for "not chosen", while texts for the user count from 1.
 * layoutToText and layoutFromText must agree on their keys.
 */
#include "exchange/import_layout.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace quinova {

namespace {

constexpr std::size_t kSampleRows = 60;

// Finds the words anywhere inside the name, and they are lower case, so the name must already be
// lowered.
bool containsAny(const std::string& name, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](const char* w) { return name.find(w) != std::string::npos; });
}

// Columns that hold numbers but not the drawing: sums, multipliers, prizes.
bool isOtherFigure(const std::string& name) {
  return containsAny(name, {"sum", "multi", "boost", "jackpot", "prize", "winner", "payout", "draw no",
                            "draw number", "drawing number", "wild", "fire", "total", "sales"});
}

bool isExtraName(const GameProfile& profile, const std::string& name) {
  if (containsAny(name, {"bonus", "extra", "zentara", "ball 7", "ball7"})) return true;
  // The label must match as a whole. An empty label is excluded because the columns of a file
  // without a header have empty names, and each of them would match it.
  return !profile.extraBallLabel.empty() && name == lowered(profile.extraBallLabel);
}

bool isEveningName(const std::string& name) {
  return containsAny(name, {"eve", "night"});
}
// Evening is ruled out first because "day" is also part of weekday names: "sunday evening" holds
// both "day" and "eve" and counts as evening.
bool isMiddayName(const std::string& name) {
  return !isEveningName(name) && containsAny(name, {"mid", "noon", "day"});
}

bool hasLetters(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

int digitCount(std::string_view text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// Counts for one column over the sampled rows. Blank cells are not counted at all, a date counts
// only as a date, and any other cell may raise several counters: "7" is both a small number and a
// single digit.
struct ColumnFacts {
  int filled = 0;
  int dates = 0;
  int isoDates = 0;
  int drawings = 0;
  int smallNumbers = 0;   // one number 0..99
  int singleDigits = 0;   // one digit 0..9
  int straights = 0;      // readable as the digit game's straight number
  int fullStraights = 0;  // ... with all its digits written
  int longLists = 0;      // a list of at least ballCount numbers
};

// At least four fifths, in whole numbers: 8 of 10 passes (40 >= 40), 7 of 10 does not (35 < 40).
// This tolerates a few odd cells, and an empty column never passes.
bool most(int count, int filled) {
  return filled > 0 && count * 5 >= filled * 4;
}
bool all(int count, int filled) {
  return filled > 0 && count == filled;
}

}  // namespace

// A date anywhere marks a data row, even when another cell holds a word such as "Evening". A row
// of plain numbers without a date is not a header either.
bool looksLikeHeader(const std::vector<std::string>& record) {
  const bool hasDate = std::any_of(record.begin(), record.end(), [](const std::string& cell) {
    return readDate(cell, DateForm::Automatic).has_value();
  });
  return !hasDate &&
         std::any_of(record.begin(), record.end(), [](const std::string& c) { return hasLetters(c); });
}

ImportLayout detectLayout(const GameProfile& profile, const std::vector<std::vector<std::string>>& records) {
  ImportLayout layout;
  if (records.empty()) return layout;
  const auto& first = records.front();
  layout.hasHeader = looksLikeHeader(first);
  // Rows may differ in length, so the arrays are as wide as the longest one, and columns beyond
  // the header's end keep an empty name.
  std::size_t width = 0;
  for (const auto& r : records) width = std::max(width, r.size());
  std::vector<std::string> names(width);
  if (layout.hasHeader)
    for (std::size_t c = 0; c < first.size(); ++c) names[c] = lowered(trimmed(first[c]));

  std::vector<ColumnFacts> facts(width);
  const std::size_t start = layout.hasHeader ? 1 : 0;
  for (std::size_t r = start; r < records.size() && r < start + kSampleRows; ++r) {
    for (std::size_t c = 0; c < records[r].size(); ++c) {
      const std::string_view cell = trimmed(records[r][c]);
      if (cell.empty()) continue;
      ColumnFacts& f = facts[c];
      ++f.filled;
      if (readDate(cell, DateForm::Automatic)) {
        ++f.dates;
        if (cell.find('-') != std::string_view::npos) ++f.isoDates;
        continue;
      }
      if (readDrawingOfDay(cell)) ++f.drawings;
      // readNumber accepts up to three digits, hence the test against 99. The size test keeps "07"
      // from counting as a single digit.
      if (auto n = readNumber(cell); n && *n <= 99) {
        ++f.smallNumbers;
        if (*n <= 9 && cell.size() == 1) ++f.singleDigits;
      }
      if (profile.isDigit() && readStraight(cell, profile.ballCount)) {
        ++f.straights;
        // For a three-digit game "40" is readable as 040 but only "433" has all its digits. The
        // difference later separates straight numbers from columns of single digits.
        if (digitCount(cell) == profile.ballCount) ++f.fullStraights;
      }
      if (auto list = readNumberList(cell); list && static_cast<int>(list->size()) >= profile.ballCount)
        ++f.longLists;
    }
  }

  for (std::size_t c = 0; c < width; ++c)
    if (most(facts[c].dates, facts[c].filled)) {
      layout.dateColumn = static_cast<int>(c);
      // One form is fixed for the whole file, and readDate refuses the other, so the majority
      // decides: 6 dashed dates of 10 give Iso, 5 of 10 give MonthDayYear.
      layout.dateForm = facts[c].isoDates * 2 > facts[c].dates ? DateForm::Iso : DateForm::MonthDayYear;
      break;
    }
  // Without a header the names are empty, so only the date column is ruled out here.
  const auto usable = [&](std::size_t c) {
    return static_cast<int>(c) != layout.dateColumn && !isOtherFigure(names[c]);
  };

  if (profile.isDigit()) {
    for (std::size_t c = 0; c < width; ++c)
      if (usable(c) && most(facts[c].drawings, facts[c].filled) && facts[c].smallNumbers == 0) {
        layout.drawingColumn = static_cast<int>(c);
        break;
      }
    std::vector<int> straights;
    for (std::size_t c = 0; c < width; ++c)
      if (usable(c) && static_cast<int>(c) != layout.drawingColumn &&
          most(facts[c].straights, facts[c].filled) && facts[c].fullStraights > 0 && profile.ballCount > 1)
        straights.push_back(static_cast<int>(c));
    for (int c : straights) {
      if (layout.middayColumn < 0 && isMiddayName(names[static_cast<std::size_t>(c)]))
        layout.middayColumn = c;
      if (layout.eveningColumn < 0 && isEveningName(names[static_cast<std::size_t>(c)]))
        layout.eveningColumn = c;
    }
    // The pair counts only when both names were found and no column tells the drawing. Otherwise
    // both are cleared, because layoutProblem accepts even one of them as the source of the
    // numbers, and the first straight column is taken as the list column.
    if (layout.middayColumn >= 0 && layout.eveningColumn >= 0 && layout.drawingColumn < 0) return layout;
    layout.middayColumn = layout.eveningColumn = -1;
    if (!straights.empty()) {
      layout.listColumn = straights.front();
      return layout;
    }
    // One digit per column: the first run of single-digit columns.
    std::vector<int> run;
    // Any other column in between starts the run again. For three digits, the columns digit,
    // digit, text, digit, digit, digit give the last three.
    for (std::size_t c = 0; c < width && static_cast<int>(run.size()) < profile.ballCount; ++c) {
      if (usable(c) && all(facts[c].singleDigits, facts[c].filled))
        run.push_back(static_cast<int>(c));
      else
        run.clear();
    }
    if (static_cast<int>(run.size()) == profile.ballCount) layout.numberColumns = run;
    return layout;
  }

  for (std::size_t c = 0; c < width; ++c)
    if (usable(c) && most(facts[c].longLists, facts[c].filled) && facts[c].smallNumbers == 0) {
      layout.listColumn = static_cast<int>(c);
      break;
    }
  std::vector<int> numeric;
  // Stricter than `most`: one sampled value above 99 or one cell that is not a number excludes the
  // column, which helps to keep unnamed sums and prizes out.
  for (std::size_t c = 0; c < width; ++c)
    if (usable(c) && all(facts[c].smallNumbers, facts[c].filled)) numeric.push_back(static_cast<int>(c));
  if (profile.extraBall != ExtraBall::None) {
    for (int c : numeric)
      if (isExtraName(profile, names[static_cast<std::size_t>(c)])) {
        layout.extraColumn = c;
        break;
      }
  }
  // The extra column must leave the list before the main numbers are taken from its front, or an
  // extra column placed early would count as one of them. With no extra column found, -1 removes
  // nothing.
  std::erase(numeric, layout.extraColumn);
  if (layout.listColumn < 0 && static_cast<int>(numeric.size()) >= profile.ballCount)
    layout.numberColumns.assign(numeric.begin(), numeric.begin() + profile.ballCount);
  // Without a named extra column, the figure right after the main numbers.
  if (profile.extraBall != ExtraBall::None && layout.extraColumn < 0) {
    const int after = layout.listColumn >= 0
                          ? layout.listColumn
                          : (layout.numberColumns.empty() ? -1 : layout.numberColumns.back());
    // With the main numbers in columns 1 to 5, column 6 is taken, but only if it passed as numeric
    // itself.
    if (after >= 0 && std::find(numeric.begin(), numeric.end(), after + 1) != numeric.end())
      layout.extraColumn = after + 1;
  }
  return layout;
}

std::optional<std::string> layoutProblem(const GameProfile& profile, const ImportLayout& layout,
                                         int columnCount) {
  std::vector<int> used{layout.dateColumn,    layout.listColumn,   layout.extraColumn,
                        layout.drawingColumn, layout.middayColumn, layout.eveningColumn};
  used.insert(used.end(), layout.numberColumns.begin(), layout.numberColumns.end());
  // Columns that are not chosen are negative and pass this test; whether they are needed is
  // decided below. It comes first so that a layout made for a wider file is reported as such.
  for (int c : used)
    if (c >= columnCount)
      return "column " + std::to_string(c + 1) + " does not exist (the file has " +
             std::to_string(columnCount) + " columns)";
  if (layout.dateColumn < 0) return std::string("no column holds readable dates: choose the date column");
  const bool pair = layout.middayColumn >= 0 || layout.eveningColumn >= 0;
  // The count of number columns matters only when neither a list column nor a midday or evening
  // column supplies the numbers.
  const bool numbers =
      layout.listColumn >= 0 || pair || static_cast<int>(layout.numberColumns.size()) == profile.ballCount;
  if (!numbers) {
    if (!layout.numberColumns.empty())
      return std::to_string(profile.ballCount) + " number columns are needed, " +
             std::to_string(layout.numberColumns.size()) + " are chosen";
    return std::string("no column holds the numbers: choose the number columns or a column with all numbers");
  }
  // Each row of a digit game must belong to a known drawing, from its own column, from the midday
  // or evening column it stands in, or from fixedDrawing, which detectLayout never sets.
  if (profile.isDigit() && !pair && layout.drawingColumn < 0 && !layout.fixedDrawing)
    return std::string(
        "no column tells the midday and evening drawings apart: choose it, or say which drawing "
        "every row is");
  if (profile.isLotto() && pair) return std::string("midday and evening columns are for digit games");
  return std::nullopt;
}

std::vector<std::string> describeLayout(const GameProfile& profile, const ImportLayout& layout,
                                        const std::vector<std::string>& header) {
  const auto column = [&](int c) {
    std::string text = "column " + std::to_string(c + 1);
    // A column past the end of the header is described by its number alone.
    if (layout.hasHeader && c >= 0 && static_cast<std::size_t>(c) < header.size())
      text += " \"" + std::string(trimmed(header[static_cast<std::size_t>(c)])) + "\"";
    return text;
  };
  std::vector<std::string> lines;
  if (layout.dateColumn >= 0)
    lines.push_back("date: " + column(layout.dateColumn) + " (" + dateFormName(layout.dateForm) + ")");
  if (layout.listColumn >= 0)
    lines.push_back((profile.isDigit() ? "number: " : "numbers: ") + column(layout.listColumn));
  if (!layout.numberColumns.empty()) {
    std::string text = profile.isDigit() ? "digits: " : "numbers: ";
    for (std::size_t i = 0; i < layout.numberColumns.size(); ++i)
      text += (i ? ", " : "") + column(layout.numberColumns[i]);
    lines.push_back(text);
  }
  if (layout.extraColumn >= 0) lines.push_back(profile.extraBallLabel + ": " + column(layout.extraColumn));
  if (layout.drawingColumn >= 0) lines.push_back("drawing: " + column(layout.drawingColumn));
  if (layout.middayColumn >= 0) lines.push_back("midday number: " + column(layout.middayColumn));
  if (layout.eveningColumn >= 0) lines.push_back("evening number: " + column(layout.eveningColumn));
  if (layout.fixedDrawing)
    lines.push_back(std::string("every row is the ") +
                    (*layout.fixedDrawing == DrawingOfDay::Midday ? "midday" : "evening") + " drawing");
  if (layout.from || layout.to)
    lines.push_back("dates: " + (layout.from ? isoDateText(*layout.from) : std::string("first")) + " to " +
                    (layout.to ? isoDateText(*layout.to) : std::string("last")));
  return lines;
}

// Names are tried before numbers, so a header cell "3" wins over the third column. Otherwise "3"
// gives index 2.
std::optional<int> findColumn(std::string_view nameOrNumber, const std::vector<std::string>& header) {
  const std::string_view text = trimmed(nameOrNumber);
  const std::string name = lowered(text);
  for (std::size_t c = 0; c < header.size(); ++c)
    if (lowered(trimmed(header[c])) == name) return static_cast<int>(c);
  if (auto n = readNumber(text); n && *n >= 1 && static_cast<std::size_t>(*n) <= header.size()) return *n - 1;
  return std::nullopt;
}

// The enums are written as their numeric values, so reordering DateForm or DrawingOfDay would
// change the meaning of stored texts. The from and to dates are not written.
std::string layoutToText(const ImportLayout& layout) {
  std::ostringstream out;
  out << "header=" << (layout.hasHeader ? 1 : 0) << ";date=" << layout.dateColumn
      << ";form=" << static_cast<int>(layout.dateForm) << ";numbers=";
  for (std::size_t i = 0; i < layout.numberColumns.size(); ++i)
    out << (i ? "," : "") << layout.numberColumns[i];
  out << ";list=" << layout.listColumn << ";extra=" << layout.extraColumn
      << ";drawing=" << layout.drawingColumn << ";midday=" << layout.middayColumn
      << ";evening=" << layout.eveningColumn
      << ";fixed=" << (layout.fixedDrawing ? static_cast<int>(*layout.fixedDrawing) : -1);
  return out.str();
}

std::optional<ImportLayout> layoutFromText(std::string_view text) {
  ImportLayout layout;
  std::istringstream in{std::string(text)};
  std::string item;
  int seen = 0;
  while (std::getline(in, item, ';')) {
    const auto eq = item.find('=');
    if (eq == std::string::npos) return std::nullopt;
    const std::string key = item.substr(0, eq);
    const std::string value = item.substr(eq + 1);
    // stoi is used because these values may be -1, which readNumber refuses. It throws on text
    // without a number and on overflow, and both become nullopt.
    const auto number = [&]() -> std::optional<int> {
      try {
        return std::stoi(value);
      } catch (...) {
        return std::nullopt;
      }
    };
    if (key == "numbers") {
      std::istringstream list(value);
      std::string part;
      while (std::getline(list, part, ',')) {
        // Chosen number columns are never negative, so readNumber fits here. An empty "numbers="
        // gives no columns and still counts as seen.
        if (auto n = readNumber(part))
          layout.numberColumns.push_back(*n);
        else
          return std::nullopt;
      }
      ++seen;
      continue;
    }
    auto n = number();
    if (!n) return std::nullopt;
    ++seen;
    if (key == "header")
      layout.hasHeader = *n != 0;
    else if (key == "date")
      layout.dateColumn = *n;
    else if (key == "form" && *n >= 0 && *n <= 2)
      layout.dateForm = static_cast<DateForm>(*n);
    else if (key == "list")
      layout.listColumn = *n;
    else if (key == "extra")
      layout.extraColumn = *n;
    else if (key == "drawing")
      layout.drawingColumn = *n;
    else if (key == "midday")
      layout.middayColumn = *n;
    else if (key == "evening")
      layout.eveningColumn = *n;
    else if (key == "fixed") {
      // layoutToText writes -1 when no drawing is fixed, so the field then stays unset.
      if (*n >= 0) layout.fixedDrawing = static_cast<DrawingOfDay>(*n);
    } else
      return std::nullopt;
  }
  // layoutToText writes ten items, so a text cut short is refused. A new key needs this number
  // raised too.
  if (seen < 10) return std::nullopt;
  return layout;
}

}  // namespace quinova
