/*
 * Passes the shared confirm-and-print step a callback that builds the winning summary from the
 * caller's profile and statistics, and returns that step's result.
 */
#include "lotto/widgets/lotto_report_actions.h"

#include "lotto/summary_report.h"

namespace quinova {

bool printLottoSummary(QWidget* parent, Prompts& prompts, ReportPrinter& printer, const GameProfile& profile,
                       const LottoStatistics& stats) {
  return confirmAndPrint(parent, prompts, printer, profile,
                         [&] { return WinningSummaryReport(profile, stats); });
}

}  // namespace quinova
