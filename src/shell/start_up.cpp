#include "shell/start_up.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "store/history_store.h"
#include "shell/artwork.h"
#include "shell/window_closing.h"

namespace quinova {

QString dataFolderFor(const GameProfile& profile) {
  const QString program = QString::fromStdString(profile.programName);
  const QString base = qEnvironmentVariable("QUINOVA_DATA");
  if (!base.isEmpty()) return QDir::cleanPath(QDir(base).absoluteFilePath(program));
  return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/quinova/") + program);
}

DataFolderChoice prepareDataFolder(const GameProfile& profile) {
  const QString here = QDir::currentPath();
  std::error_code ec;
  const std::filesystem::path cwd = std::filesystem::current_path(ec);
  if (!ec && HistoryStore(profile, cwd).databaseExists()) return {here, false, {}};
  const QString folder = dataFolderFor(profile);
  if (!QDir().mkpath(folder))
    return {here, false,
            QStringLiteral("The data folder %1 could not be created.").arg(QDir::toNativeSeparators(folder))};
  if (!QDir::setCurrent(folder))
    return {here, false,
            QStringLiteral("The data folder %1 could not be entered.").arg(QDir::toNativeSeparators(folder))};
  return {QDir::currentPath(), QDir::currentPath() != here, {}};
}

void prepareShell(const GameProfile& profile) {
  QGuiApplication::setDesktopFileName(QString::fromStdString(profile.programName));
  QGuiApplication::setWindowIcon(programIcon(profile));
  trackWindowOrder();
}

}  // namespace quinova
