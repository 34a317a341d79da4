#pragma once
// A report printer for window tests: keeps every report it is given and
// answers with a chosen outcome, at once.

#include <string>
#include <vector>

#include "shell/report_printer.h"

namespace quinova::testing {

class FakeReportPrinter final : public ReportPrinter {
 public:
  PrintOutcome print(QWidget* parent, const Report& report) override;

  std::vector<Report> printed;
  PrintOutcome outcome = PrintOutcome::Printed;

  // The rows of the last report as printed, "\f" between sections; empty
  // when nothing was printed.
  std::vector<std::string> lastRows() const;
};

}  // namespace quinova::testing
