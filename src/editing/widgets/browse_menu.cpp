/*
 * Adds two entries with their names and shortcuts to the window's history menu, and each one opens
 * its window through a show function.
 */
#include "editing/widgets/browse_menu.h"

#include <QAction>
#include <QMenu>

#include "editing/widgets/browse_drawings_window.h"
#include "editing/widgets/restore_backup_window.h"
#include "shell/program_main_window.h"

namespace quinova {

void addBrowseMenuEntries(ProgramMainWindow& window) {
  QMenu* menu = window.historyMenu();
  QAction* browse = menu->addAction(QStringLiteral("&Browse Drawings..."));
  browse->setObjectName(QStringLiteral("mnuHBrowse"));
  browse->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  QAction* restore = menu->addAction(QStringLiteral("&Restore Backup..."));
  restore->setObjectName(QStringLiteral("mnuHRestore"));
  // Restore only shows the backup until asked again: a key is safe here.
  restore->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
  // The window is also the connection's context object, so the connection ends with it and the
  // captured reference is not used afterwards.
  QObject::connect(browse, &QAction::triggered, &window, [&window] { showBrowseDrawings(window); });
  QObject::connect(restore, &QAction::triggered, &window, [&window] { showRestoreBackup(window); });
}

}  // namespace quinova
