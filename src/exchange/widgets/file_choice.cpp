#include "exchange/widgets/file_choice.h"

#include <QFileDialog>

namespace quinova {

std::optional<QString> chooseFileToRead(Services& services, QWidget* parent, const QString& caption) {
  if (services.files) return services.files->openFile(parent, caption, kCsvFilter);
  const QString file = QFileDialog::getOpenFileName(parent, caption, {}, kCsvFilter);
  if (file.isEmpty()) return std::nullopt;
  return file;
}

std::optional<QString> chooseFileToWrite(Services& services, QWidget* parent, const QString& caption,
                                         const QString& suggested) {
  if (services.files) return services.files->saveFile(parent, caption, suggested, kCsvFilter);
  const QString file = QFileDialog::getSaveFileName(parent, caption, suggested, kCsvFilter);
  if (file.isEmpty()) return std::nullopt;
  return file;
}

}  // namespace quinova
