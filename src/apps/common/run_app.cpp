#include "apps/common/run_app.h"

#include <QApplication>
#include <QDir>

#include "lotto/widgets/lotto_main_window.h"
#include "shell/shell_layout.h"
#include "shell/start_up.h"
#include "shell/window_support.h"

namespace quinova {

std::unique_ptr<QWidget> makeLottoMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                                             const std::filesystem::path& folder) {
  return std::make_unique<LottoMainWindow>(profile, std::move(services), folder);
}

int runApp(int argc, char** argv, const GameProfile& profile, const MainWindowFactory& makeMainWindow) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromStdString(profile.programName));
  QApplication::setApplicationDisplayName(QString::fromStdString(profile.appTitle));
  installDesignFontSubstitutes();
  prepareShell(profile);

  const DataFolderChoice folder = prepareDataFolder(profile);
  std::unique_ptr<Services> services = makeDesktopServices();
  if (!folder.problem.isEmpty())
    services->prompts->message(nullptr, folder.problem, QString::fromStdString(profile.appTitle),
                               PromptIcon::Exclamation);

  std::unique_ptr<QWidget> window =
      makeMainWindow(profile, std::move(services), QDir(folder.folder).absolutePath().toStdString());
  window->adjustSize();
  centreOnScreen(window.get());
  window->show();
  return app.exec();
}

}  // namespace quinova
