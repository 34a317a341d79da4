#pragma once
// The digit programs' printed report: the 50 straight numbers drawn most
// often, with how often and when last. ternavix adds a page of the most
// overdue combinations whose last win lies before 4/1/99.

#include <vector>

#include "core/game_profile.h"
#include "core/report_layout.h"
#include "digit/digit_statistics.h"
#include "digit/overdue_straights.h"

namespace quinova {

inline constexpr int kTopStraightsShown = 50;
// The data columns; both programs use them under their own heading columns.
inline constexpr int kTopStraightsDataColumn2 = 25;
inline constexpr int kTopStraightsDataColumn3 = 45;
// ternavix's never-won page looks at the first 67 slots of the overdue list
// and lists those last drawn before this date (never drawn included).
inline constexpr int kNeverWonSlotsChecked = 67;
Date neverWonLimit();

// The report as the program prints it, from the statistics of the last
// history load and, in ternavix, the overdue list of the last Overdue press
// (`overdueList` is not read in tetravix). Writes nothing.
Report TopStraightWinnersReport(const GameProfile& profile, const DigitStatistics& stats,
                                const std::vector<OverdueEntry>& overdueList);

}  // namespace quinova
