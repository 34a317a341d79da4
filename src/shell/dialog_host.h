#pragma once
// What a window opened from the main window needs from it: the game, the
// services, the history's folder, a parent, and the call that marks the
// history stale after a change. The lotto and digit main windows implement it;
// the dialogs (dialogs/widgets/dialog_windows.h), the History menu's windows
// and the Analysis windows take it.

#include <QString>
#include <filesystem>

#include "core/game_profile.h"
#include "shell/services.h"

class QWidget;

namespace quinova {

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

}  // namespace quinova
