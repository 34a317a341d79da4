#pragma once
// Which column of a results file holds what, as detected from its header and
// first rows, and as the user corrects it. Columns are 0-based here; people
// see and type them 1-based or by header name.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_profile.h"
#include "exchange/field_reading.h"

namespace quinova {

struct ImportLayout {
  bool hasHeader = true;
  int dateColumn = -1;
  DateForm dateForm = DateForm::Automatic;
  // One column per number (digit games: one digit per column), in drawing order.
  std::vector<int> numberColumns;
  // All main numbers in one cell (digit games: the whole straight number).
  int listColumn = -1;
  // The extra or bonus ball in a column of its own.
  int extraColumn = -1;
  // Digit games: the drawing of the day in a column (D/E, Midday/Evening, M/E)...
  int drawingColumn = -1;
  // ... or both drawings of a day in one row...
  int middayColumn = -1;
  int eveningColumn = -1;
  // ... or every row is the same drawing.
  std::optional<DrawingOfDay> fixedDrawing;
  // Only drawings on these dates are read; the others are skipped.
  std::optional<Date> from;
  std::optional<Date> to;

  friend bool operator==(const ImportLayout&, const ImportLayout&) = default;
};

// A first record with names rather than a date in it.
bool looksLikeHeader(const std::vector<std::string>& record);

// Guesses the layout from the first record (header or data) and up to a few
// dozen data rows. Columns it cannot tell stay -1; layoutProblem() says what
// is still missing.
ImportLayout detectLayout(const GameProfile& profile,
                          const std::vector<std::vector<std::string>>& firstRecords);

// What keeps a layout from being read, or nothing when it is complete:
// "no date column", "no numbers", ...; `columnCount` is the file's width.
std::optional<std::string> layoutProblem(const GameProfile& profile, const ImportLayout& layout,
                                         int columnCount);

// One line per role, e.g. `date: column 1 "Draw Date" (M/D/YYYY)`.
std::vector<std::string> describeLayout(const GameProfile& profile, const ImportLayout& layout,
                                        const std::vector<std::string>& header);

// A column named by its 1-based number or its header name (letter case and
// surrounding blanks ignored); nothing when there is no such column.
std::optional<int> findColumn(std::string_view nameOrNumber, const std::vector<std::string>& header);

// The layout as one line of text to remember between sessions, and back.
std::string layoutToText(const ImportLayout& layout);
std::optional<ImportLayout> layoutFromText(std::string_view text);

}  // namespace quinova
