#pragma once
// History > Browse Drawings...: every stored drawing, newest first, in a
// table over the store, with filters by date range and by a number (digit
// games: a straight number), the count, and Correct and Delete for the
// selected drawings. Each change goes through the store's one write path and
// marks the main window's history stale.

#include <QDialog>
#include <QPointer>
#include <memory>
#include <optional>

#include "editing/widgets/correct_drawing_dialog.h"
#include "store/history_editing.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace quinova {

class DialogHost;
class DrawingsTableModel;

class BrowseDrawingsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit BrowseDrawingsWindow(DialogHost& host);
  ~BrowseDrawingsWindow() override;

  DrawingsTableModel* model() const { return model_; }
  QTableView* table() const { return table_; }
  QLabel* countLabel() const { return count_; }
  CorrectDrawingDialog* correctDialog() const { return correct_; }

  // Find: the filter boxes into the table.
  void findClick();
  // Show All: filters off.
  void showAllClick();
  void correctClick();
  void deleteClick();
  // Reads the history again (after a change made elsewhere too).
  void refresh();

 private:
  std::optional<DrawingFilter> filterFromBoxes();
  std::vector<DrawRecord> selectedDrawings() const;
  void showCount(const StoreStatus& status);
  void updateButtons();
  void message(const std::string& text, int icon);

  DialogHost& host_;
  HistoryStore store_;
  DrawingsTableModel* model_ = nullptr;
  QCheckBox* useFrom_ = nullptr;
  QCheckBox* useTo_ = nullptr;
  QDateEdit* from_ = nullptr;
  QDateEdit* to_ = nullptr;
  QLineEdit* number_ = nullptr;
  QTableView* table_ = nullptr;
  QLabel* count_ = nullptr;
  QPushButton* correctButton_ = nullptr;
  QPushButton* deleteButton_ = nullptr;
  QPointer<CorrectDrawingDialog> correct_;
};

// Opens the window without blocking the main window, or brings the open one forward.
BrowseDrawingsWindow* showBrowseDrawings(DialogHost& host);

}  // namespace quinova
