#pragma once
// The form that corrects one stored drawing: the stored drawing on top, the
// date and the same number boxes (and midday / evening choice) as Enter
// Results below it, filled with the stored values. Save Correction runs the
// same checks as Enter Results, shows the old and the new drawing together
// in its question, and only then changes the history.

#include <QDialog>
#include <vector>

#include "core/draw_record.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quinova {

class BallBox;
class DialogHost;
class HistoryStore;

class CorrectDrawingDialog : public QDialog {
  Q_OBJECT
 public:
  CorrectDrawingDialog(DialogHost& host, const HistoryStore& store, const DrawRecord& stored,
                       QWidget* parent);

  QDateEdit* dateEdit() const { return date_; }
  BallBox* box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
  int boxCount() const { return static_cast<int>(boxes_.size()); }
  QRadioButton* middayOption() const { return midday_; }
  QRadioButton* eveningOption() const { return evening_; }
  QPushButton* saveButton() const { return save_; }

  // Save Correction.
  void saveClick();

 signals:
  // The history holds the corrected drawing.
  void corrected(const DrawRecord& drawing);

 private:
  std::vector<std::string> boxTexts() const;
  void showNewDrawing();
  // A date after today, chosen in the calendar or typed: the entry dialog's refusal.
  void checkChosenDate();
  void showAlreadyStored(const DrawRecord& there);

  DialogHost& host_;
  const HistoryStore& store_;
  DrawRecord stored_;
  QDateEdit* date_ = nullptr;
  std::vector<BallBox*> boxes_;
  QRadioButton* midday_ = nullptr;
  QRadioButton* evening_ = nullptr;
  QLabel* newDrawing_ = nullptr;
  QPushButton* save_ = nullptr;
};

}  // namespace quinova
