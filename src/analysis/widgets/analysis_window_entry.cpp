/*
 * Adds the menu entry and opens the analysis window behind it. The open window is looked up by
 * object name among the main window's direct children, so a second call raises it instead of
 * building another.
 */
#include "analysis/widgets/analysis_window_entry.h"

#include <QAction>
#include <QMenu>

#include "analysis/widgets/analysis_window.h"
#include "shell/program_main_window.h"

namespace quinova {

AnalysisWindow* openFrequencyAnalysis(ProgramMainWindow& window) {
  if (auto* open =
          window.findChild<AnalysisWindow*>(QStringLiteral("AnalysisWindow"), Qt::FindDirectChildrenOnly)) {
    open->show();
    open->raise();
    open->activateWindow();
    return open;
  }
  auto* analysis = new AnalysisWindow(
      window.profile(), window.historyCursor(), window.historyFolder(), *window.services().prompts,
      [&window](QWidget* parent, const Report& report) {
        return window.reportPrinter().print(parent, report);
      },
      &window);
  analysis->setAttribute(Qt::WA_DeleteOnClose);
  // The mark is refreshed before it is read, so the answer does not rest on an earlier history.
  analysis->holdsSample = [&window] {
    window.refreshHistoryMark();
    return window.showsSyntheticMark();
  };
  // WA_DeleteOnClose acts on closing, which a window never shown does not do. Left alive, it would
  // stay a child of the main window and could be found by the next lookup.
  if (!analysis->refresh()) {
    delete analysis;  // never shown
    return nullptr;
  }
  // A changed history is counted again while the window is open.
  QObject::connect(&window, &ProgramMainWindow::historyStaleMarked, analysis,
                   [analysis] { analysis->refresh(); });
  analysis->show();
  return analysis;
}

void addFrequencyAnalysisEntry(ProgramMainWindow& window) {
  QAction* entry = window.analysisMenu()->addAction(QStringLiteral("&Frequency and Fairness..."));
  entry->setObjectName(QStringLiteral("mnuAFrequency"));
  entry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  QObject::connect(entry, &QAction::triggered, &window, [&window] { openFrequencyAnalysis(window); });
}

}  // namespace quinova
