#pragma once
// History > Restore Backup...: what the backup holds (its date range and
// count) and how it differs from the current history, drawing by drawing;
// Restore Backup puts it back after a question, keeping the current history
// as a second copy, and Undo Last Restore puts that copy back.

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace quinova {

class DialogHost;
class HistoryStore;

class RestoreBackupWindow : public QDialog {
  Q_OBJECT
 public:
  explicit RestoreBackupWindow(DialogHost& host);
  ~RestoreBackupWindow() override;

  QLabel* summaryLabel() const { return summary_; }
  QListWidget* differences() const { return differences_; }
  QPushButton* restoreButton() const { return restore_; }
  QPushButton* undoButton() const { return undo_; }

  void restoreClick();
  void undoClick();
  // Reads the backup, the kept copy and the history again.
  void refresh();

 private:
  void afterChange(const std::string& done);

  DialogHost& host_;
  std::unique_ptr<HistoryStore> store_;
  QLabel* summary_ = nullptr;
  QListWidget* differences_ = nullptr;
  QLabel* undoSummary_ = nullptr;
  QPushButton* restore_ = nullptr;
  QPushButton* undo_ = nullptr;
};

RestoreBackupWindow* showRestoreBackup(DialogHost& host);

}  // namespace quinova
