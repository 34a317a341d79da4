#pragma once
// The file dialogs of import and export through the window's FileChooser
// seam; the desktop's dialogs when the window has none.

#include <QString>
#include <optional>

#include "shell/services.h"

namespace quinova {

inline const QString kCsvFilter = QStringLiteral("CSV files (*.csv *.txt);;All files (*)");

std::optional<QString> chooseFileToRead(Services& services, QWidget* parent, const QString& caption);
std::optional<QString> chooseFileToWrite(Services& services, QWidget* parent, const QString& caption,
                                         const QString& suggested);

}  // namespace quinova
