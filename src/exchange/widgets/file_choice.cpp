#include "exchange/widgets/file_choice.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "shell/suite_settings.h"

namespace quinova {

namespace {

// Where a file dialog starts: the folder of the last file chosen, else the
// user's documents (never the program's hidden data folder, the working
// folder of a program started from the desktop).
QString startFolder() {
  const QString last = SuiteSettings().lastFileFolder();
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

std::optional<QString> remembered(const QString& file) {
  if (file.isEmpty()) return std::nullopt;
  SuiteSettings().setLastFileFolder(QFileInfo(file).absolutePath());
  return file;
}

}  // namespace

std::optional<QString> chooseFileToRead(Services& services, QWidget* parent, const QString& caption) {
  if (services.files) return services.files->openFile(parent, caption, kCsvFilter);
  return remembered(QFileDialog::getOpenFileName(parent, caption, startFolder(), kCsvFilter));
}

std::optional<QString> chooseFileToWrite(Services& services, QWidget* parent, const QString& caption,
                                         const QString& suggested) {
  if (services.files) return services.files->saveFile(parent, caption, suggested, kCsvFilter);
  // A bare name is offered in the start folder; a full path (the import
  // report beside its file) stays where it is.
  const QString offered =
      QFileInfo(suggested).isAbsolute() ? suggested : QDir(startFolder()).filePath(suggested);
  return remembered(QFileDialog::getSaveFileName(parent, caption, offered, kCsvFilter));
}

}  // namespace quinova
