#pragma once
// What every program's main() does: make the application, settle in the
// working folder, open the family's main window on the game's history with
// the real services, and run until the last window closes. Each program's
// main() only names its profile and its family's window.

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/game_profile.h"
#include "shell/services.h"

namespace quinova {

// Makes a main window for the profile, on the history in `folder`.
using MainWindowFactory = std::function<std::unique_ptr<QWidget>(
    const GameProfile& profile, std::unique_ptr<Services> services, const std::filesystem::path& folder)>;

std::unique_ptr<QWidget> makeLottoMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                                             const std::filesystem::path& folder);

int runApp(int argc, char** argv, const GameProfile& profile, const MainWindowFactory& makeMainWindow);

}  // namespace quinova
