#pragma once
// History > Export to CSV...: the whole history or the drawings between two
// dates, to a file the user names.

#include <QDialog>
#include <filesystem>

#include "core/game_profile.h"
#include "shell/services.h"

class QCheckBox;
class QDateEdit;
class QPushButton;

namespace quinova {

class ExportDialog final : public QDialog {
  Q_OBJECT
 public:
  ExportDialog(const GameProfile& profile, std::filesystem::path folder, Services& services,
               QWidget* parent = nullptr);

 signals:
  // The file was written.
  void exported(const QString& file);

 private:
  void exportFile();

  const GameProfile& profile_;
  std::filesystem::path folder_;
  Services& services_;
  QCheckBox* useFrom_ = nullptr;
  QDateEdit* from_ = nullptr;
  QCheckBox* useTo_ = nullptr;
  QDateEdit* to_ = nullptr;
};

}  // namespace quinova
