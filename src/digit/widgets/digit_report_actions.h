#pragma once
// The print item of ternavix and tetravix: the top 50 straight winners, and in
// ternavix the never-won page from the overdue list of the last Overdue press.

#include <vector>

#include "digit/digit_statistics.h"
#include "digit/overdue_straights.h"
#include "shell/report_actions.h"

namespace quinova {

bool printTopStraightWinners(QWidget* parent, Prompts& prompts, ReportPrinter& printer,
                             const GameProfile& profile, const DigitStatistics& stats,
                             const std::vector<OverdueEntry>& overdueList);

}  // namespace quinova
