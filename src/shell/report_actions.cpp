#include "shell/report_actions.h"

#include "digit/top_straights_report.h"
#include "lotto/summary_report.h"
#include "shell/report_printer.h"
#include "shell/services.h"

namespace quinova {

bool confirmAndPrint(QWidget* parent, Prompts& prompts, ReportPrinter& printer, const GameProfile& profile,
                     const std::function<Report()>& buildReport) {
  if (!prompts.question(parent, QString::fromLatin1(kPrintReportQuestion),
                        QString::fromStdString(profile.appTitle), PromptIcon::None))
    return false;
  printer.print(parent, buildReport());
  return true;
}

bool printLottoSummary(QWidget* parent, Prompts& prompts, ReportPrinter& printer, const GameProfile& profile,
                       const LottoStatistics& stats) {
  return confirmAndPrint(parent, prompts, printer, profile,
                         [&] { return WinningSummaryReport(profile, stats); });
}

bool printTopStraightWinners(QWidget* parent, Prompts& prompts, ReportPrinter& printer,
                             const GameProfile& profile, const DigitStatistics& stats,
                             const std::vector<OverdueEntry>& overdueList) {
  return confirmAndPrint(parent, prompts, printer, profile,
                         [&] { return TopStraightWinnersReport(profile, stats, overdueList); });
}

}  // namespace quinova
