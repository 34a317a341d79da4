#pragma once
// The print preview shown when a report cannot go to a printer: the pages as
// they would print, a line saying why, and a button that saves them as PDF.

#include <QDialog>

#include "core/report_layout.h"
#include "shell/report_printer.h"

class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace quinova {

class ReportPreviewDialog final : public QDialog {
  Q_OBJECT
 public:
  ReportPreviewDialog(QWidget* parent, Report report, const QString& reason, Prompts& prompts,
                      QString appTitle, SaveFileChooser chooseSaveFile);
  ~ReportPreviewDialog() override;

  int pageCount() const;
  // Saves to `fileName` and tells the user how it went; true when saved.
  bool saveAsPdf(const QString& fileName);

 private:
  void askAndSave();

  Report report_;
  Prompts& prompts_;
  QString appTitle_;
  SaveFileChooser chooseSaveFile_;
  std::unique_ptr<QPrinter> printer_;
  QLabel* reason_;
  QPrintPreviewWidget* preview_;
  QPushButton* save_;
  QPushButton* close_;
};

}  // namespace quinova
