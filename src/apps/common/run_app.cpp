/*
 * Takes a program from its command line to its exit code. runApp answers --paths first; otherwise
 * it prepares the shell and the data folder, has the given factory build the main window on that
 * folder, adds the feature menus, lets showFirstWindow put something on screen and enters the
 * event loop. Window and splash are locals of runApp, declared after the application object, so
 * they are destroyed before it.
 */
#include "apps/common/run_app.h"

#include <QApplication>
#include <QDir>
#include <iostream>

#include "apps/common/feature_menus.h"
#include "apps/common/installed_places.h"
#include "lotto/widgets/lotto_main_window.h"
#include "shell/artwork.h"
#include "shell/program_main_window.h"
#include "shell/shell_layout.h"
#include "shell/start_up.h"
#include "shell/window_support.h"

namespace quinova {

std::unique_ptr<QWidget> makeLottoMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                                             const std::filesystem::path& folder) {
  return std::make_unique<LottoMainWindow>(profile, std::move(services), folder);
}

std::unique_ptr<SplashWindow> showFirstWindow(QWidget& mainWindow, const GameProfile& profile,
                                              const AppOptions& options) {
  if (!options.splashFirst) {
    mainWindow.show();
    return nullptr;
  }
  // The callback keeps a plain pointer, so the main window must outlive the splash; runApp
  // declares the splash after the window and therefore destroys it first.
  QWidget* w = &mainWindow;
  return runSplash(
      profile, programIcon(profile),
      [w] {
        w->show();
        w->activateWindow();
      },
      options.splashMs);
}

int runApp(int argc, char** argv, const GameProfile& profile, const MainWindowFactory& makeMainWindow,
           const AppOptions& options) {
  // Has to come before the QApplication: a process may hold only one application object, and this
  // branch makes its own.
  if (asksForPaths(argc, argv)) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromStdString(profile.programName));
    return reportPaths(profile, std::cout);
  }
  QApplication app(argc, argv);
  // No application display name: the window system would add it to every
  // window's caption, and the captions are exactly those of the designs.
  QApplication::setApplicationName(QString::fromStdString(profile.programName));
  installDesignFontSubstitutes();
  prepareShell(profile);

  const DataFolderChoice folder = prepareDataFolder(profile);
  std::unique_ptr<Services> services = makeDesktopServices();
  // Shown now because the services are moved into the main window just below; no window exists yet
  // to be the parent.
  if (!folder.problem.isEmpty())
    services->prompts->message(nullptr, folder.problem, QString::fromStdString(profile.appTitle),
                               PromptIcon::Exclamation);

  std::unique_ptr<QWidget> window =
      makeMainWindow(profile, std::move(services), QDir(folder.folder).absolutePath().toStdString());
  // For a window that is not a ProgramMainWindow the cast gives null, and it gets no feature
  // menus.
  if (auto* programWindow = qobject_cast<ProgramMainWindow*>(window.get())) addFeatureMenus(*programWindow);
  window->adjustSize();
  centreOnScreen(window.get());
  // The splash stays (hidden) until the program ends; the main window's
  // closing closes it too.
  const std::unique_ptr<SplashWindow> splash = showFirstWindow(*window, profile, options);
  return app.exec();
}

}  // namespace quinova
