#pragma once
// What the results-entry and date-search dialogs need from the main window
// that opens them, and the calls that open them.
//
// Map:
//   DialogHost            the main window as the dialogs see it
//   showEnterResults()    frmEnterResults (enter_results_dialog.h), the only writer
//   showSearchResults()   frmSearchResults (search_results_dialog.h), read only
//   rules and texts       src/dialogs (entry_rules.h, search_rules.h, dialog_texts.h)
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

#include <QString>
#include <filesystem>

#include "core/game_profile.h"
#include "shell/services.h"

class QWidget;

namespace quinova {

class EnterResultsDialog;
class SearchResultsDialog;

class DialogHost {
 public:
  virtual ~DialogHost() = default;

  virtual const GameProfile& profile() const = 0;
  // Message boxes, the clock and the browser; must outlive the dialogs.
  virtual Services& services() = 0;
  // The working folder that holds the game's history file. The dialogs open
  // their own short-lived handles on it; the main window's read view stays open.
  virtual std::filesystem::path historyFolder() const = 0;
  // The main window: parent of the dialogs, which close with it.
  virtual QWidget* hostWindow() = 0;
  // After a drawing was appended: set historyStale (tetravix also
  // pastYearStale) and enable the History button, so that its next press
  // reloads the history.
  virtual void markHistoryStale() = 0;
};

// Opens the results-entry dialog without blocking the main window, or brings
// the open one forward.
EnterResultsDialog* showEnterResults(DialogHost& host);
// Opens the date-search dialog the same way.
SearchResultsDialog* showSearchResults(DialogHost& host);

// The dialog of that kind while it is open, else nullptr.
EnterResultsDialog* openEnterResults(DialogHost& host);
SearchResultsDialog* openSearchResults(DialogHost& host);

}  // namespace quinova
