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
  enum class Kind { Drawing, Refused, OutsideDates };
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

// "Monday" .. for weekday numbers 1 = Sunday .. 7 = Saturday.
std::string weekdayName(int weekdayNumber);

}  // namespace quinova
