#pragma once
// One record of a results file read into the drawings it holds (none, one,
// or two when a row carries the midday and the evening number), each checked
// with the results-entry rules: range, distinct numbers, a drawing day of the
// game, midday not on a day without one, not after today.

#include <string>
#include <vector>

#include "core/draw_record.h"
#include "core/game_profile.h"
#include "exchange/import_layout.h"

namespace quinova {

struct RowDrawing {
  // NoNumbers: a dated row whose number cells are all empty.
  enum class Kind { Drawing, Refused, OutsideDates, NoNumbers };
  Kind kind = Kind::Drawing;
  DrawRecord record;   // a Drawing: what would be stored
  std::string reason;  // a Refused row: why, worded the same for every row it applies to
  // A Refused row whose numbers lie outside the game's range; its date is in
  // record.gameDate.
  bool outsideRange = false;
};

// Appends the row's drawings to `out`. A row with nothing in it gives none.
void readRow(const GameProfile& profile, const ImportLayout& layout, const std::vector<std::string>& fields,
             Date today, std::vector<RowDrawing>& out);

// What a row holds as written, for showing a row that gives no drawing: its
// date cell and its number cells (digit games: with the drawing of the day).
struct RowCells {
  std::string date;
  std::string drawing;
  std::string numbers;
};
RowCells rowCells(const GameProfile& profile, const ImportLayout& layout,
                  const std::vector<std::string>& fields);

}  // namespace quinova
