#pragma once
// History > Import from CSV...: the detected layout of the chosen file, which
// the user can correct column by column, a preview of the first rows as they
// would be stored, the checked report, and the import itself, with a
// progress bar while a large file is read or written. Nothing is written
// before the user has read the report and pressed Import.

#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_profile.h"
#include "exchange/import_plan.h"
#include "shell/services.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace quinova {

class BackgroundTask;

class ImportDialog final : public QDialog {
  Q_OBJECT
 public:
  // `folder` holds the history; `file` is the CSV file chosen.
  ImportDialog(const GameProfile& profile, std::filesystem::path folder, Services& services,
               const QString& file, QWidget* parent = nullptr);
  ~ImportDialog() override;

  // False (with the message shown) when the file cannot be read at all.
  bool fileReadable() const { return !records_.empty(); }
  const ImportLayout& layout() const { return layout_; }

 signals:
  // The report is on screen.
  void checked();
  // Drawings were written: the window's history is stale.
  void historyImported();
  // An import ended, written or refused.
  void importFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void buildControls();
  void loadFile();
  void showLayout();
  void readControls();
  void refreshPreview();
  void check();
  void runImport();
  void saveReport();
  void setBusy(bool busy);
  // The system refused the work's thread: `what` was not done.
  void threadRefused(const std::string& what);
  void invalidateReport();
  void message(const std::string& text, PromptIcon icon);
  QComboBox* columnBox(const char* name, bool withNone);
  void fillColumnBox(QComboBox* box, bool withNone);
  void offerRealHistory();
  bool startsRealHistory() const;
  void rememberLayout() const;
  std::optional<ImportLayout> rememberedLayout() const;

  const GameProfile& profile_;
  std::filesystem::path folder_;
  Services& services_;
  QString file_;
  std::vector<std::vector<std::string>> records_;
  ImportLayout layout_;
  std::unique_ptr<ImportPlan> plan_;
  bool showing_ = false;  // controls being filled from the layout
  BackgroundTask* task_ = nullptr;

  QLabel* fileLabel_ = nullptr;
  QCheckBox* header_ = nullptr;
  QComboBox* dateColumn_ = nullptr;
  QComboBox* dateForm_ = nullptr;
  QComboBox* listColumn_ = nullptr;
  QLineEdit* numberColumns_ = nullptr;
  QComboBox* extraColumn_ = nullptr;
  QComboBox* drawingColumn_ = nullptr;
  QComboBox* everyRow_ = nullptr;
  QComboBox* middayColumn_ = nullptr;
  QComboBox* eveningColumn_ = nullptr;
  QCheckBox* useFrom_ = nullptr;
  QDateEdit* from_ = nullptr;
  QCheckBox* useTo_ = nullptr;
  QDateEdit* to_ = nullptr;
  // The history holds the synthetic sample: the offer to start a real one.
  bool sample_ = false;
  QCheckBox* startReal_ = nullptr;
  QLabel* sampleNote_ = nullptr;
  QLabel* problem_ = nullptr;
  QTableWidget* preview_ = nullptr;
  QPlainTextEdit* report_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* progressLabel_ = nullptr;
  QPushButton* checkButton_ = nullptr;
  QPushButton* importButton_ = nullptr;
  QPushButton* saveReportButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace quinova
