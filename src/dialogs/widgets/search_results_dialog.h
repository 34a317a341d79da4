#pragma once
// frmSearchResults: shows the stored drawing of a clicked date (digit games:
// its midday or evening drawing). It only reads, each search through a handle
// of its own, so it sees a drawing the entry dialog stored a moment earlier.
// One class for all five programs; the differences are in the tables of
// rules/dialog_texts.h and dialog_parts.h.

#include "dialogs/widgets/drawing_dialog.h"

namespace quinova {

class SearchResultsDialog : public DrawingDialog {
  Q_OBJECT
 public:
  explicit SearchResultsDialog(DialogHost& host);

  QPushButton* searchButton() const { return searchDb_; }  // SearchDB
  QLabel* headerLabel() const { return label2_; }
  // Digit games: a drawing has been found since the dialog opened.
  bool drawingShown() const { return drawingShown_; }

  void MonthView1DateClick(QDate date);
  // A click on the midday or the evening option.
  void OptionClick();
  // Get Drawing.
  void SearchDBClick();

 private:
  void buildControls();

  QPushButton* searchDb_ = nullptr;
  QLabel* label2_ = nullptr;
  bool drawingShown_ = false;
};

}  // namespace quinova
