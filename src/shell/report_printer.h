#pragma once
// Printing reports. Windows hand a Report (core/report_layout.h) to a
// ReportPrinter; the desktop one sends it to the default printer in a
// fixed-pitch font, so that the character columns line up. Where no printer
// is installed, or the printer refuses the job, it opens a preview of the
// report from which the user can save it as a PDF file: the report is never
// dropped without a word. Window tests use a fake that records the reports.

#include <QFont>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "core/report_layout.h"

class QPrinter;
class QWidget;

namespace quinova {

class Prompts;
class ReportPreviewDialog;

enum class PrintOutcome {
  Printed,    // the job went to the default printer
  Previewed,  // no printer: the preview is open
  Failed,     // the printer refused the job: the preview is open
};

class ReportPrinter {
 public:
  virtual ~ReportPrinter() = default;
  virtual PrintOutcome print(QWidget* parent, const Report& report) = 0;
};

// The font on paper: "DejaVu Sans Mono" asked for by name, since the
// system's fixed-pitch font may not be one; 10 points, or smaller where the
// paper would not hold a whole section on one page.
QFont reportFont();

struct ReportRendering {
  bool ok = false;
  int pages = 0;
  int rowsPerPage = 0;
  QString error;
};

// Paints the report on a printer that has not begun a job (a real printer,
// a PDF file or a preview): a new page for each section, and rows that do not
// fit on a page go on to the next. Margins of 15 mm.
ReportRendering paintReport(QPrinter& printer, const Report& report);

// Writes the report to a PDF file (A4 or the locale's paper size).
ReportRendering renderReportToPdf(const Report& report, const QString& fileName);

// Asks for the file to save a PDF to; empty when cancelled.
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& suggestedPath)>;

class DesktopReportPrinter final : public ReportPrinter {
 public:
  // Messages about saving go through `prompts` with `appTitle` as title.
  DesktopReportPrinter(Prompts& prompts, QString appTitle);
  PrintOutcome print(QWidget* parent, const Report& report) override;

  // Replaceable for tests: whether a default printer exists, and the save
  // dialog.
  std::function<bool()> printerAvailable;
  SaveFileChooser chooseSaveFile;

  // The preview on screen, if any.
  ReportPreviewDialog* preview() const;

 private:
  void openPreview(QWidget* parent, const Report& report, const QString& reason);

  Prompts& prompts_;
  QString appTitle_;
  QPointer<ReportPreviewDialog> preview_;
};

std::unique_ptr<ReportPrinter> makeDesktopReportPrinter(Prompts& prompts, const QString& appTitle);

}  // namespace quinova
