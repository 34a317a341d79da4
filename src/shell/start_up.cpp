/*
 * Settles the working folder and the application-wide look before a window opens.
 * prepareDataFolder tries the current folder first and moves to the one from dataFolderFor if no
 * history is there; a failure comes back as text in the result. prepareShell works on the
 * application object, so that must exist by then.
 */
#include "shell/start_up.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "shell/artwork.h"
#include "shell/window_closing.h"
#include "store/history_store.h"

namespace quinova {

QString dataFolderFor(const GameProfile& profile) {
  const QString program = QString::fromStdString(profile.programName);
  const QString base = qEnvironmentVariable("QUINOVA_DATA");
  // A relative QUINOVA_DATA is resolved against the current folder: "data" set in /home/u gives
  // /home/u/data/zentarix. The result therefore depends on being asked before the program moves.
  if (!base.isEmpty()) return QDir::cleanPath(QDir(base).absoluteFilePath(program));
  return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/quinova/") + program);
}

DataFolderChoice prepareDataFolder(const GameProfile& profile) {
  const QString here = QDir::currentPath();
  std::error_code ec;
  const std::filesystem::path cwd = std::filesystem::current_path(ec);
  // If the current folder cannot be read, the history check is skipped and the data folder is
  // used.
  if (!ec && HistoryStore(profile, cwd).databaseExists()) return {here, false, {}};
  const QString folder = dataFolderFor(profile);
  // mkpath also succeeds when the folder already exists, so later starts pass here too.
  if (!QDir().mkpath(folder))
    return {here, false,
            QStringLiteral("The data folder %1 could not be created.").arg(QDir::toNativeSeparators(folder))};
  if (!QDir::setCurrent(folder))
    return {here, false,
            QStringLiteral("The data folder %1 could not be entered.").arg(QDir::toNativeSeparators(folder))};
  // The path is read back after the move, so a program started in its data folder reports no
  // change.
  return {QDir::currentPath(), QDir::currentPath() != here, {}};
}

void applyPaletteChoice() {
  if (qEnvironmentVariable("QUINOVA_PALETTE") == QLatin1String("dark")) {
    // Fusion draws from the palette, which a native style may partly ignore.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::ToolTipBase, QColor(0x44, 0x44, 0x44));
    dark.setColor(QPalette::ToolTipText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Highlight, QColor(0x2f, 0x65, 0xca));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x60));
    // The calls above set a role for all colour groups, so the disabled greys must come after them
    // or they would be overwritten.
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    QApplication::setPalette(dark);
  }
}

void prepareShell(const GameProfile& profile) {
  applyPaletteChoice();
  QGuiApplication::setDesktopFileName(QString::fromStdString(profile.programName));
  QGuiApplication::setWindowIcon(programIcon(profile));
  // Does nothing when the watcher is already installed.
  trackWindowOrder();
}

}  // namespace quinova
