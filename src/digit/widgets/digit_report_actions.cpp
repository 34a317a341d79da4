/*
 * Passes confirmAndPrint a callable that builds the report on demand; it captures the statistics
 * and overdue list by reference, so both must outlive that call.
 */
#include "digit/widgets/digit_report_actions.h"

#include "digit/top_straights_report.h"

namespace quinova {

bool printTopStraightWinners(QWidget* parent, Prompts& prompts, ReportPrinter& printer,
                             const GameProfile& profile, const DigitStatistics& stats,
                             const std::vector<OverdueEntry>& overdueList) {
  return confirmAndPrint(parent, prompts, printer, profile,
                         [&] { return TopStraightWinnersReport(profile, stats, overdueList); });
}

}  // namespace quinova
