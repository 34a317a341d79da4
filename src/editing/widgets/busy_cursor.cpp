/*
 * Shows the wait cursor while the given change runs, then hands back the change's status.
 */
#include "editing/widgets/busy_cursor.h"

#include <QApplication>

namespace quinova {

StoreStatus withBusyCursor(const std::function<StoreStatus()>& change) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  StoreStatus status = change();
  QApplication::restoreOverrideCursor();
  return status;
}

}  // namespace quinova
