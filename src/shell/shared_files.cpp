/*
 * Turns a program folder and a file name into a short list of places and returns the first that
 * holds a regular file.
 */
#include "shell/shared_files.h"

#include <QDir>
#include <QFileInfo>

namespace quinova {

QStringList sharedFileCandidates(const QString& fileName, const QString& programFolder) {
  const QDir folder(programFolder);
  // With /usr/bin as the folder, cleanPath folds the second entry into /usr/share/quinova/.
  return {QDir::cleanPath(folder.filePath(fileName)),
          QDir::cleanPath(folder.filePath(QStringLiteral("../share/quinova/") + fileName))};
}

QString locateSharedFile(const QString& fileName, const QString& programFolder) {
  // A folder of that name does not count.
  for (const QString& candidate : sharedFileCandidates(fileName, programFolder))
    if (QFileInfo(candidate).isFile()) return QFileInfo(candidate).absoluteFilePath();
  return {};
}

}  // namespace quinova
