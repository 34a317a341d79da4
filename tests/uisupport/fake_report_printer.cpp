/*
 * Copies each report into printed and hands back outcome, so a window's print path runs without a
 * printer.
 */
#include "uisupport/fake_report_printer.h"

namespace quinova::testing {

PrintOutcome FakeReportPrinter::print(QWidget*, const Report& report) {
  printed.push_back(report);
  return outcome;
}

std::vector<std::string> FakeReportPrinter::lastRows() const {
  if (printed.empty()) return {};
  return reportText(printed.back());
}

}  // namespace quinova::testing
