#pragma once
// The winning-number summary of a lotto program: every number with how often
// it was drawn and when last, from the statistics of the last history
// computation. zentarix adds a section for the Zentara Ball on a page of its
// own.

#include <string>

#include "core/game_profile.h"
#include "core/report_layout.h"
#include "lotto/lotto_statistics.h"

namespace quinova {

// Columns of the summary: headers and the data under them.
inline constexpr int kSummaryHeaderColumn2 = 20;
inline constexpr int kSummaryHeaderColumn3 = 40;
inline constexpr int kSummaryDataColumn2 = 25;
inline constexpr int kSummaryDataColumn3 = 45;

// The report as the program prints it. Reads the rankings for the order and
// the counts, the tallies for each number's own last date; writes nothing.
Report WinningSummaryReport(const GameProfile& profile, const LottoStatistics& stats);

}  // namespace quinova
