/*
 * Shows a report page by page and can write it to a PDF file. The preview widget asks for its
 * pages through paintRequested, answered by paintReport() on the dialog's own copy of the report.
 * Saving renders that same copy again through renderReportToPdf(), so it does not depend on the
 * preview's printer.
 */
#include "shell/report_preview_dialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "shell/services.h"

namespace quinova {

// The report is held by value because the dialog can stay open after the call that made it has
// returned; the prompts are held by reference and must outlive it.
ReportPreviewDialog::ReportPreviewDialog(QWidget* parent, Report report, const QString& reason,
                                         Prompts& prompts, QString appTitle, SaveFileChooser chooseSaveFile)
    : QDialog(parent),
      report_(std::move(report)),
      prompts_(prompts),
      appTitle_(std::move(appTitle)),
      chooseSaveFile_(std::move(chooseSaveFile)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName(QStringLiteral("ReportPreview"));
  setWindowTitle(QString::fromStdString(report_.documentName) + QStringLiteral(" - Print Preview"));
  // The preview lays the pages out as a PDF would be: the same paper.
  printer_->setOutputFormat(QPrinter::PdfFormat);

  reason_ = new QLabel(reason, this);
  reason_->setObjectName(QStringLiteral("reason"));
  reason_->setWordWrap(true);

  preview_ = new QPrintPreviewWidget(printer_.get(), this);
  preview_->setObjectName(QStringLiteral("preview"));
  preview_->setZoomMode(QPrintPreviewWidget::FitToWidth);
  connect(preview_, &QPrintPreviewWidget::paintRequested, this,
          [this](QPrinter* printer) { paintReport(*printer, report_); });

  save_ = new QPushButton(QStringLiteral("&Save as PDF..."), this);
  save_->setObjectName(QStringLiteral("savePdf"));
  save_->setDefault(true);
  close_ = new QPushButton(QStringLiteral("&Close"), this);
  close_->setObjectName(QStringLiteral("close"));
  connect(save_, &QPushButton::clicked, this, &ReportPreviewDialog::askAndSave);
  connect(close_, &QPushButton::clicked, this, &QDialog::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(reason_);
  layout->addWidget(preview_, 1);
  layout->addLayout(buttons);
  resize(720, 820);
  // This makes the widget emit paintRequested, so it has to follow the connection above.
  preview_->updatePreview();
}

// QPrinter is only declared in the header, and unique_ptr needs its full type here.
ReportPreviewDialog::~ReportPreviewDialog() = default;

int ReportPreviewDialog::pageCount() const {
  return preview_->pageCount();
}

void ReportPreviewDialog::askAndSave() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The documents folder may be unknown or not exist on disk; the home folder then takes its
  // place.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  const QString suggested =
      folder + QLatin1Char('/') + QString::fromStdString(report_.fileBaseName) + QStringLiteral(".pdf");
  const QString fileName = chooseSaveFile_(this, suggested);
  // An empty name means no file was chosen, so nothing is written or reported.
  if (fileName.isEmpty()) return;
  saveAsPdf(fileName);
}

bool ReportPreviewDialog::saveAsPdf(const QString& fileName) {
  const ReportRendering rendering = renderReportToPdf(report_, fileName);
  // After a failure the dialog stays open, so another file name can be tried.
  if (!rendering.ok) {
    prompts_.message(this, rendering.error, appTitle_, PromptIcon::Exclamation);
    return false;
  }
  prompts_.message(this,
                   QStringLiteral("The report was saved as %1.").arg(QDir::toNativeSeparators(fileName)),
                   appTitle_, PromptIcon::Information);
  return true;
}

}  // namespace quinova
