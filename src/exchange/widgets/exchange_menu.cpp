/*
 * Adds the import and export entries to a window's history menu and opens their dialogs. Import
 * asks for the file first and opens its dialog only if one was chosen, while export opens at once
 * and asks later. Both dialogs are shown without blocking the window, and a finished import is
 * passed on to it by signal.
 */
#include "exchange/widgets/exchange_menu.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "exchange/widgets/export_dialog.h"
#include "exchange/widgets/file_choice.h"
#include "exchange/widgets/import_dialog.h"
#include "shell/program_main_window.h"
#include "store/history_store.h"

namespace quinova {

void installExchangeMenu(ProgramMainWindow& window) {
  QMenu* menu = window.historyMenu();
  QAction* import = menu->addAction(QStringLiteral("&Import from CSV..."));
  import->setObjectName(QStringLiteral("mnuImportCsv"));
  import->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  QAction* exportAction = menu->addAction(QStringLiteral("&Export to CSV..."));
  exportAction->setObjectName(QStringLiteral("mnuExportCsv"));
  exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

  // The window is also the context of the connection, so the connection ends with the window that
  // the lambda refers to.
  QObject::connect(import, &QAction::triggered, &window, [&window] {
    const auto file = chooseFileToRead(window.services(), &window, QStringLiteral("Import from CSV"));
    if (!file) return;
    auto* dialog =
        new ImportDialog(window.profile(), window.history().folder(), window.services(), *file, &window);
    // The window owns the dialog as its parent, but closing frees it at once. Otherwise each
    // opening would leave a hidden dialog behind until the window goes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &ImportDialog::historyImported, &window, [&window] {
      window.historyChanged();
      // The figures follow the import at once instead of waiting for the next
      // History press (which a running simulation or pick still holds back).
      if (QPushButton* history = window.button(QStringLiteral("History")); history && history->isEnabled())
        history->click();
    });
    dialog->show();
  });
  QObject::connect(exportAction, &QAction::triggered, &window, [&window] {
    auto* dialog = new ExportDialog(window.profile(), window.history().folder(), window.services(), &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
  });
}

}  // namespace quinova
