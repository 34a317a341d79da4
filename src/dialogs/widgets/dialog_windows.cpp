#include "dialogs/widgets/dialog_windows.h"

#include <QPushButton>
#include <QWidget>

#include "dialogs/widgets/enter_results_dialog.h"
#include "dialogs/widgets/search_results_dialog.h"

namespace quinova {

namespace {

// The one dialog of its kind under the host window. A closed dialog deletes
// itself, so a later show builds a fresh one in its opening state.
template <typename D>
D* openDialog(DialogHost& host) {
  QWidget* owner = host.hostWindow();
  if (!owner) return nullptr;
  for (D* dialog : owner->findChildren<D*>(QString(), Qt::FindDirectChildrenOnly))
    if (!dialog->testAttribute(Qt::WA_DeleteOnClose) || dialog->isVisible()) return dialog;
  return nullptr;
}

template <typename D>
D* showDialog(DialogHost& host) {
  D* dialog = openDialog<D>(host);
  if (!dialog) {
    dialog = new D(host);
    dialog->show();
    dialog->cancelButton()->setFocus();
  } else {
    dialog->show();
  }
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}

}  // namespace

EnterResultsDialog* openEnterResults(DialogHost& host) {
  return openDialog<EnterResultsDialog>(host);
}
SearchResultsDialog* openSearchResults(DialogHost& host) {
  return openDialog<SearchResultsDialog>(host);
}
EnterResultsDialog* showEnterResults(DialogHost& host) {
  return showDialog<EnterResultsDialog>(host);
}
SearchResultsDialog* showSearchResults(DialogHost& host) {
  return showDialog<SearchResultsDialog>(host);
}

}  // namespace quinova
