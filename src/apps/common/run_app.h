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
#include "shell/splash_window.h"

namespace quinova {

// Makes a main window for the profile, on the history in `folder`.
using MainWindowFactory = std::function<std::unique_ptr<QWidget>(
    const GameProfile& profile, std::unique_ptr<Services> services, const std::filesystem::path& folder)>;

std::unique_ptr<QWidget> makeLottoMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                                             const std::filesystem::path& folder);

struct AppOptions {
  // The program opens on the splash window, which hands over to the main
  // window (pentavix).
  bool splashFirst = false;
  // How long the splash stays without a key or a click.
  int splashMs = SplashWindow::kHandOverMs;
};

// Puts the program's first window on the screen: the main window, or the
// splash window that shows the main window once at its hand-over. The
// splash (if any) is returned; keep it until the program ends.
std::unique_ptr<SplashWindow> showFirstWindow(QWidget& mainWindow, const GameProfile& profile,
                                              const AppOptions& options);

// With --paths on the command line, only reports where the program finds
// its files (installed_places.h) and ends, opening no window.
int runApp(int argc, char** argv, const GameProfile& profile, const MainWindowFactory& makeMainWindow,
           const AppOptions& options = {});

}  // namespace quinova
