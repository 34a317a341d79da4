#pragma once
// ternavix's Overdue view: every straight number from the longest absent
// (never drawn first) to the most recently drawn. The printed report reads
// the same sorted list.

#include <string>
#include <vector>

#include "core/game_profile.h"
#include "digit/digit_statistics.h"
#include "digit/digit_views.h"

namespace quinova {

struct OverdueEntry {
  std::string text;
  std::int32_t count = 0;
  Date lastDrawn = kZeroDate;
  int number = 0;  // the straight number the text writes
  friend bool operator==(const OverdueEntry&, const OverdueEntry&) = default;
};

// Slot i holds straight number i, its times drawn and last date.
std::vector<OverdueEntry> buildOverdueList(const GameProfile& profile, const DigitStatistics& stats);

// Exchange sort, oldest first: a slot only moves past one whose date is
// strictly earlier.
void SortOverdue(std::vector<OverdueEntry>& list);

// "Never" for a number never drawn, else its last date.
std::string overdueDateText(Date lastDrawn);

// Two blanks + text + blanks + count + blanks + date text; counts of 1000
// and more take shorter blank runs.
std::vector<DigitRow> overdueRows(const std::vector<OverdueEntry>& list);

DigitView overdueView(const GameProfile& profile, const std::vector<OverdueEntry>& list);

}  // namespace quinova
