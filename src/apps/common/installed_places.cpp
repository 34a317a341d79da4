#include "apps/common/installed_places.h"

#include <QCoreApplication>
#include <QDir>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "shell/shared_files.h"
#include "shell/start_up.h"
#include "shell/suite_settings.h"
#include "store/history_store.h"

namespace quinova {

namespace {

std::string local(const QString& path) {
  return QDir::toNativeSeparators(path).toStdString();
}

// One line for a shared file; false when it is missing.
bool reportSharedFile(std::ostream& out, const char* what, const std::string& fileName) {
  const QString name = QString::fromStdString(fileName);
  const QString found = locateSharedFile(name);
  if (!found.isEmpty()) {
    out << what << ": " << local(found) << '\n';
    return true;
  }
  out << what << ": NOT FOUND (looked for "
      << local(
             sharedFileCandidates(name, QCoreApplication::applicationDirPath()).join(QStringLiteral(" and ")))
      << ")\n";
  return false;
}

}  // namespace

bool asksForPaths(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--paths") == 0) return true;
  return false;
}

int reportPaths(const GameProfile& profile, std::ostream& out) {
  out << "program: " << local(QCoreApplication::applicationFilePath()) << '\n';
  const bool sound = reportSharedFile(out, "ball sound", profile.soundFile);
  const bool help = reportSharedFile(out, "help page", profile.helpPage);
  // The same choice the program makes at start: a working folder that holds
  // the game's history is kept, otherwise the data folder is used.
  std::error_code ec;
  const std::filesystem::path cwd = std::filesystem::current_path(ec);
  if (!ec && HistoryStore(profile, cwd).databaseExists())
    out << "history folder: " << local(QDir::currentPath()) << " (the working folder holds a history)\n";
  else
    out << "history folder: " << local(dataFolderFor(profile)) << '\n';
  out << "settings file: " << local(SuiteSettings().fileName()) << '\n';
  return sound && help ? 0 : 1;
}

}  // namespace quinova
