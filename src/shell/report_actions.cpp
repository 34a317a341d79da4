/*
 * Puts a yes-or-no question in front of printing; buildReport runs only after a Yes, and the
 * outcome of print() does not change the returned answer.
 */
#include "shell/report_actions.h"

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

}  // namespace quinova
