#pragma once
// The calls that open the results-entry and date-search dialogs from the
// main window (the DialogHost, shell/dialog_host.h).
//
// Map:
//   DialogHost            the main window as the dialogs see it
//   showEnterResults()    frmEnterResults (enter_results_dialog.h), the only writer
//   showSearchResults()   frmSearchResults (search_results_dialog.h), read only
//   rules and texts       src/rules (entry_rules.h, dialog_texts.h), src/dialogs (search_rules.h)
//
// A main window wires them like this:
//
//   class LottoMainWindow : public QMainWindow, public DialogHost {
//     const GameProfile& profile() const override;   // already there
//     Services& services() override;                 // already there
//     void markHistoryStale() override;              // historyStale, History enabled
//     std::filesystem::path historyFolder() const override { return folder_; }
//     QWidget* hostWindow() override { return this; }
//   };
//   connect(button("EnterResults"), &QPushButton::clicked, this, [this] { showEnterResults(*this); });
//   connect(menuAction("mnuByDate"), &QAction::triggered, this, [this] { showSearchResults(*this); });
//
// Both dialogs are modeless tool windows parented to hostWindow(): at most one
// of each exists (a second show raises it), each show after a close starts
// afresh, and they close when the main window closes.

#include "shell/dialog_host.h"

namespace quinova {

class EnterResultsDialog;
class SearchResultsDialog;

// Opens the results-entry dialog without blocking the main window, or brings
// the open one forward.
EnterResultsDialog* showEnterResults(DialogHost& host);
// Opens the date-search dialog the same way.
SearchResultsDialog* showSearchResults(DialogHost& host);

// The dialog of that kind while it is open, else nullptr.
EnterResultsDialog* openEnterResults(DialogHost& host);
SearchResultsDialog* openSearchResults(DialogHost& host);

}  // namespace quinova
