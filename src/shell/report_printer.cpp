#include "shell/report_printer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cmath>

#include "shell/report_preview_dialog.h"
#include "shell/services.h"

namespace quinova {

namespace {

constexpr double kFontPoints = 10.0;
constexpr double kSmallestFontPoints = 8.0;
constexpr double kMarginMillimetres = 15.0;
// Rows a page should hold: the longest section of any report (ternavix's
// never-won page, 73 rows) then fits on one page. On small paper the font
// shrinks to make room, down to the smallest size.
constexpr int kRowsWanted = 75;

QString savePdfWithDialog(QWidget* parent, const QString& suggestedPath) {
  QString fileName = QFileDialog::getSaveFileName(parent, QStringLiteral("Save Report as PDF"), suggestedPath,
                                                  QStringLiteral("PDF files (*.pdf)"));
  if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty()) fileName += QStringLiteral(".pdf");
  return fileName;
}

}  // namespace

QFont reportFont() {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setPointSizeF(kFontPoints);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setKerning(false);
  return font;
}

namespace {

// The heading above and the page number below the page's lines, in the top
// and bottom margins, so the report's own lines and pages stay as laid out.
void paintPageMarks(QPainter& painter, const QRectF& area, const Report& report, int page, int pages) {
  QFont small = reportFont();
  small.setPointSizeF(8);
  painter.setFont(small);
  const QFontMetricsF metrics(small, painter.device());
  const double gap = metrics.height() * 0.8;
  const double top = -gap - metrics.descent();
  const double bottom = area.height() + gap + metrics.ascent();
  if (!report.pageHeading.empty())
    painter.drawText(QPointF(0, top), metrics.elidedText(QString::fromStdString(report.pageHeading),
                                                         Qt::ElideRight, area.width()));
  const QString number = QStringLiteral("Page %1 of %2").arg(page).arg(pages);
  painter.drawText(QPointF(area.width() - metrics.horizontalAdvance(number), bottom), number);
}

}  // namespace

ReportRendering paintReport(QPrinter& printer, const Report& report) {
  ReportRendering result;
  printer.setDocName(QString::fromStdString(report.documentName));
  printer.setFullPage(false);
  printer.setPageMargins(
      QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
      QPageLayout::Millimeter);

  QPainter painter;
  if (!painter.begin(&printer)) {
    result.error = QStringLiteral("The printer could not start the job.");
    return result;
  }
  const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
  QFont font = reportFont();
  const double naturalRowHeight = QFontMetricsF(font, painter.device()).lineSpacing();
  if (naturalRowHeight * kRowsWanted > area.height())
    font.setPointSizeF(
        std::max(kSmallestFontPoints, kFontPoints * area.height() / (naturalRowHeight * kRowsWanted)));
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(painter.font(), painter.device());
  // A column is one character of the fixed-pitch font; each piece is placed
  // at its own column, so the columns hold even if a substitute font is
  // narrower or wider in places.
  const double columnWidth = metrics.horizontalAdvance(QLatin1Char('0'));
  const double rowHeight = metrics.lineSpacing();
  result.rowsPerPage = std::max(1, static_cast<int>(std::floor(area.height() / rowHeight)));

  const auto pages = paginate(report, result.rowsPerPage);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0 && !printer.newPage()) {
      painter.end();
      result.error = QStringLiteral("The printer could not start a new page.");
      return result;
    }
    paintPageMarks(painter, area, report, static_cast<int>(p) + 1, static_cast<int>(pages.size()));
    painter.setFont(font);
    double baseline = metrics.ascent();
    for (const PrintedRow& row : pages[p]) {
      for (const PlacedText& piece : row.pieces)
        painter.drawText(QPointF((piece.column - 1) * columnWidth, baseline),
                         QString::fromStdString(piece.text));
      baseline += rowHeight;
    }
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    result.error = QStringLiteral("The printer reported an error.");
    return result;
  }
  result.ok = true;
  result.pages = static_cast<int>(pages.size());
  return result;
}

ReportRendering renderReportToPdf(const Report& report, const QString& fileName) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(fileName);
  printer.setCreator(QStringLiteral("RO Rozudud Quinova"));
  ReportRendering result = paintReport(printer, report);
  if (!result.ok || !QFileInfo(fileName).isFile()) {
    result.ok = false;
    result.error =
        QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(fileName));
  }
  return result;
}

DesktopReportPrinter::DesktopReportPrinter(Prompts& prompts, QString appTitle)
    : printerAvailable([] { return !QPrinterInfo::defaultPrinter().isNull(); }),
      chooseSaveFile(savePdfWithDialog),
      prompts_(prompts),
      appTitle_(std::move(appTitle)) {}

PrintOutcome DesktopReportPrinter::print(QWidget* parent, const Report& report) {
  // A default QPrinter without any printer fails quietly when painting
  // begins, so the check comes first.
  if (!printerAvailable()) {
    openPreview(parent, report,
                QStringLiteral("No printer is installed. You can save the report as a PDF file instead."));
    return PrintOutcome::Previewed;
  }
  QPrinter printer(QPrinter::HighResolution);
  const ReportRendering rendering = paintReport(printer, report);
  if (rendering.ok) return PrintOutcome::Printed;
  openPreview(parent, report,
              rendering.error +
                  QStringLiteral(" The report was not printed; you can save it as a PDF file instead."));
  return PrintOutcome::Failed;
}

ReportPreviewDialog* DesktopReportPrinter::preview() const {
  return preview_;
}

void DesktopReportPrinter::openPreview(QWidget* parent, const Report& report, const QString& reason) {
  // One preview at a time: a new request replaces the old one.
  if (preview_) preview_->close();
  auto* dialog = new ReportPreviewDialog(parent, report, reason, prompts_, appTitle_, chooseSaveFile);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  preview_ = dialog;
  dialog->show();
}

std::unique_ptr<ReportPrinter> makeDesktopReportPrinter(Prompts& prompts, const QString& appTitle) {
  return std::make_unique<DesktopReportPrinter>(prompts, appTitle);
}

}  // namespace quinova
