// Printing reports: the question before printing, what reaches the printer,
// the PDF file and the preview shown where no printer is installed.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "core/synthetic_history.h"
#include "digit/overdue_straights.h"
#include "digit/top_straights_report.h"
#include "digit/widgets/digit_report_actions.h"
#include "lotto/summary_report.h"
#include "lotto/widgets/lotto_report_actions.h"
#include "shell/report_preview_dialog.h"
#include "shell/report_printer.h"
#include "support/temp_folder.h"
#include "uisupport/fake_report_printer.h"
#include "uisupport/fake_services.h"

using namespace quinova;

namespace {

// Follows a report from the question before printing to the finished PDF. The helpers load
// synthetic drawings into statistics, with a fixed current date and random seed, and reportFor
// turns them into the report that suits the game. Some tests use a fake printer and fake prompts,
// others write real PDF files into temporary folders and compare the renderer's page count with
// the one read back from the file. The preview tests run DesktopReportPrinter with its printer
// check, and where needed its save dialog, replaced by lambdas. cleanup closes the windows a test
// leaves open.
const Date kToday = makeDate(2026, 12, 15);

// The generator passes on one record at a time, and collecting them gives VectorCursor a list to
// replay. Callers vary only the profile, the first day and the length.
std::vector<DrawRecord> synthetic(const GameProfile& p, Date from, int days) {
  std::vector<DrawRecord> rows;
  generateSyntheticDrawings(p, from, from + std::chrono::days{days}, 17, 0,
                            [&](const DrawRecord& r) { rows.push_back(r); });
  return rows;
}

// Loading fills the object it is given, so the statistics must first be created empty for this
// profile.
LottoStatistics lottoStats(const GameProfile& p) {
  VectorCursor cursor(synthetic(p, makeDate(1996, 1, 1), 400));
  RandomSource random(5);
  LottoStatistics stats = emptyLottoStatistics(p);
  LoadLottoHistory(stats, cursor, p, kToday, random);
  return stats;
}

// Keeps the overdue list with the statistics it was built from, since the report needs both and
// they must match.
struct DigitState {
  DigitStatistics stats;
  std::vector<OverdueEntry> overdue;
};

// The order matters: the overdue list is derived from the loaded statistics, so building it before
// the load would describe an empty history. Sorting comes last, on the complete list.
DigitState digitState(const GameProfile& p) {
  VectorCursor cursor(synthetic(p, makeDate(1999, 1, 1), 300));
  RandomSource random(5);
  DigitState state{emptyDigitStatistics(p), {}};
  LoadDigitHistory(state.stats, cursor, p, kToday, random);
  state.overdue = buildOverdueList(p, state.stats);
  SortOverdue(state.overdue);
  return state;
}

Report reportFor(const GameProfile& p) {
  if (p.isLotto()) return WinningSummaryReport(p, lottoStats(p));
  const DigitState state = digitState(p);
  return TopStraightWinnersReport(p, state.stats, state.overdue);
}

// The page count a PDF file declares in its page tree.
int pdfPageCount(const QString& fileName) {
  QFile file(fileName);
  // Each failure gives -1, which no real document has as its page count, so a file that is missing
  // or not a PDF fails the comparison in the test.
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray data = file.readAll();
  if (!data.startsWith("%PDF-")) return -1;
  // Matches the page tree node, not the single pages, whose type is /Page without the s. [^>]*?
  // keeps the search from running past the end of that dictionary. For "/Type /Pages /Kids [3 0 R
  // 5 0 R] /Count 2" the captured number is 2.
  const QRegularExpression pages(QStringLiteral("/Type\\s*/Pages\\b[^>]*?/Count\\s+(\\d+)"));
  // Latin-1 maps each byte to one character, so the binary streams in the file cannot upset the
  // decoding.
  const QRegularExpressionMatch match = pages.match(QString::fromLatin1(data));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Only joins the names and creates nothing. The failure tests rely on this when they pass a name
// with a subfolder that does not exist.
QString pdfPath(const testing::TempFolder& folder, const char* name) {
  return QString::fromStdString((folder.path() / name).string());
}

// Hidden dialogs are passed over, because a closed preview can stay among the top-level widgets
// until it is deleted. Returns null when no preview is visible.
ReportPreviewDialog* openPreview() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<ReportPreviewDialog*>(w); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

}  // namespace

class ReportPrinterTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    // Widgets that delete themselves on close only post that deletion. Delivering it here keeps an
    // old preview from turning up in the next test's search.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void questionComesFirst_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("yes");
    // Takes the rows from the profile list, so a newly added game gets its yes and no cases
    // without a change here.
    for (const GameProfile& p : allProfiles()) {
      const QString name = QString::fromStdString(p.programName);
      QTest::newRow(qPrintable(name + QStringLiteral(" yes"))) << name << true;
      QTest::newRow(qPrintable(name + QStringLiteral(" no"))) << name << false;
    }
  }

  void questionComesFirst() {
    QFETCH(QString, program);
    QFETCH(bool, yes);
    // The result is dereferenced at once, so a row must carry a program name that profileByName
    // knows.
    const GameProfile& p = *profileByName(program.toStdString());
    testing::FakePrompts prompts;
    // The answer has to be queued before the print call, which asks the question and reads it.
    prompts.answers.push_back(yes);
    testing::FakeReportPrinter printer;

    // Built from the same statistics that the print call receives, so a difference in the rows can
    // only come from the printing path.
    Report expected;
    bool answered = false;
    if (p.isLotto()) {
      const LottoStatistics stats = lottoStats(p);
      expected = WinningSummaryReport(p, stats);
      answered = printLottoSummary(nullptr, prompts, printer, p, stats);
    } else {
      const DigitState state = digitState(p);
      expected = TopStraightWinnersReport(p, state.stats, state.overdue);
      answered = printTopStraightWinners(nullptr, prompts, printer, p, state.stats, state.overdue);
    }
    QCOMPARE(answered, yes);
    QCOMPARE(prompts.shown.size(), std::size_t(1));
    QCOMPARE(prompts.shown[0].text, QStringLiteral("Do you want to print a Winning Number Summary?"));
    QCOMPARE(prompts.shown[0].title, QString::fromStdString(p.appTitle));
    QVERIFY(prompts.shown[0].isQuestion);
    QCOMPARE(prompts.shown[0].icon, PromptIcon::None);
    if (!yes) {
      // After a no, nothing may have reached the printer. The checks below expect one printed
      // report, so the test ends here.
      QVERIFY(printer.printed.empty());
      return;
    }
    QCOMPARE(printer.printed.size(), std::size_t(1));
    QVERIFY(printer.lastRows() == reportText(expected));
    QCOMPARE(printer.printed[0].sections.size(),
             (p.id == GameId::Zentarix || p.id == GameId::Ternavix) ? 2u : 1u);
  }

  void pdfHasTheExpectedPages_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("pages");
    // Each section fits on one page; zentarix and ternavix have two.
    QTest::newRow("zentarix") << QStringLiteral("zentarix") << 2;
    QTest::newRow("hexavix") << QStringLiteral("hexavix") << 1;
    QTest::newRow("pentavix") << QStringLiteral("pentavix") << 1;
    QTest::newRow("ternavix") << QStringLiteral("ternavix") << 2;
    QTest::newRow("tetravix") << QStringLiteral("tetravix") << 1;
  }

  void pdfHasTheExpectedPages() {
    QFETCH(QString, program);
    QFETCH(int, pages);
    const GameProfile& p = *profileByName(program.toStdString());
    testing::TempFolder folder;
    const QString file = pdfPath(folder, "report.pdf");
    const ReportRendering rendering = renderReportToPdf(reportFor(p), file);
    QVERIFY2(rendering.ok, qPrintable(rendering.error));
    QVERIFY(QFileInfo(file).isFile());
    // The first count is the renderer's own, the second is read from the written file. Checking
    // both catches a renderer that miscounts as well as a file that lacks pages.
    QCOMPARE(rendering.pages, pages);
    QCOMPARE(pdfPageCount(file), pages);
  }

  void ternavixPagesFitOnA4AndLetter_data() {
    QTest::addColumn<int>("paper");
    // The column holds a plain int, which the test casts back to a page size id.
    QTest::newRow("A4") << int(QPageSize::A4);
    QTest::newRow("Letter") << int(QPageSize::Letter);
  }

  void ternavixPagesFitOnA4AndLetter() {
    QFETCH(int, paper);
    // The never-won page is the longest section of any report: 73 rows.
    const Report report = reportFor(profileFor(GameId::Ternavix));
    // Guards the premise of this test: with a shorter second section, the page would no longer be
    // tried at its fullest.
    QCOMPARE(layoutReport(report)[1].size(), std::size_t(73));
    testing::TempFolder folder;
    const QString file = pdfPath(folder, "paper.pdf");
    // Set up by hand instead of through renderReportToPdf, so that the test can choose the paper.
    // Format, file and page size must be set before painting starts.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(paper)));
    const ReportRendering rendering = paintReport(printer, report);
    QVERIFY2(rendering.ok, qPrintable(rendering.error));
    // One page for each of the two sections; a third would mean that the 73 rows had spilled over.
    QCOMPARE(rendering.pages, 2);
    QCOMPARE(pdfPageCount(file), 2);
  }

  void longSectionsOverflowOntoFurtherPages() {
    Report report;
    ReportSection& first = report.addSection();
    // 150 rows are more than one page can take, as the limit checked below is 80.
    for (int i = 0; i < 150; ++i) first.add().text("row").tab(25).number(i);
    // This single row still needs its own page, because a section does not continue on the last
    // page of the one before.
    report.addSection().add().text("second section");
    testing::TempFolder folder;
    const QString file = pdfPath(folder, "long.pdf");
    const ReportRendering rendering = renderReportToPdf(report, file);
    QVERIFY2(rendering.ok, qPrintable(rendering.error));
    // The longest section of any report (73 rows) fits on A4 and on Letter.
    QVERIFY2(rendering.rowsPerPage >= 73 && rendering.rowsPerPage <= 80,
             qPrintable(QString::number(rendering.rowsPerPage)));
    const int expected = static_cast<int>(paginate(report, rendering.rowsPerPage).size());
    // Rounds the 150 rows up to whole pages and adds one for the second section. At 73 rows per
    // page that is (150 + 72) / 73 = 3, plus 1 = 4; at 75 it is (150 + 74) / 75 = 2, plus 1 = 3.
    QCOMPARE(expected, (150 + rendering.rowsPerPage - 1) / rendering.rowsPerPage + 1);
    QCOMPARE(rendering.pages, expected);
    QCOMPARE(pdfPageCount(file), expected);
  }

  void unwritablePdfIsReported() {
    testing::TempFolder folder;
    // The parent folder does not exist, so the file cannot be created. The renderer must report
    // this with the file name and not create the folder itself.
    const QString file = pdfPath(folder, "missing-folder/report.pdf");
    const ReportRendering rendering = renderReportToPdf(reportFor(profileFor(GameId::Pentavix)), file);
    QVERIFY(!rendering.ok);
    QVERIFY(rendering.error.contains(QStringLiteral("report.pdf")));
    QVERIFY(!QFileInfo::exists(file));
  }

  void noPrinterOpensPreviewThatSavesPdf() {
    testing::FakePrompts prompts;
    DesktopReportPrinter printer(prompts, QStringLiteral("Zentara"));
    // Forces the path without a printer, so the test behaves alike on machines that have one.
    printer.printerAvailable = [] { return false; };
    testing::TempFolder folder;
    const QString file = pdfPath(folder, "saved.pdf");
    QStringList suggestions;
    // Stands in for the save dialog, which would wait for a user. It notes the suggested path and
    // answers with a file in the temporary folder.
    printer.chooseSaveFile = [&](QWidget*, const QString& suggested) {
      suggestions << suggested;
      return file;
    };

    QCOMPARE(printer.print(nullptr, reportFor(profileFor(GameId::Zentarix))), PrintOutcome::Previewed);
    ReportPreviewDialog* preview = openPreview();
    QVERIFY(preview);
    QCOMPARE(preview, printer.preview());
    QCOMPARE(preview->pageCount(), 2);
    QCOMPARE(preview->windowTitle(), QStringLiteral("Zentara Winning Number Summary - Print Preview"));
    QVERIFY(
        preview->findChild<QLabel*>(QStringLiteral("reason"))->text().contains(QStringLiteral("No printer")));
    // Opening the preview raises no prompt, since its reason label already explains why nothing
    // was printed. The first prompt comes with the saving below.
    QVERIFY(prompts.shown.empty());

    preview->findChild<QPushButton*>(QStringLiteral("savePdf"))->click();
    QCOMPARE(suggestions.size(), 1);
    // The suggested name starts with the program name, zentarix, and not with the title Zentara
    // that the window shows.
    QVERIFY(suggestions[0].endsWith(QStringLiteral("/zentarix-winning-number-summary.pdf")));
    QCOMPARE(pdfPageCount(file), 2);
    QCOMPARE(prompts.shown.size(), std::size_t(1));
    QVERIFY(prompts.shown[0].text.contains(QStringLiteral("saved.pdf")));
    QCOMPARE(prompts.shown[0].icon, PromptIcon::Information);

    // A cancelled save dialog writes nothing and says nothing.
    printer.chooseSaveFile = [](QWidget*, const QString&) { return QString(); };
    ReportPreviewDialog* second = nullptr;
    QCOMPARE(printer.print(nullptr, reportFor(profileFor(GameId::Hexavix))), PrintOutcome::Previewed);
    second = printer.preview();
    // The second print may already have closed the first dialog, so preview is only compared as an
    // address from here on and not dereferenced.
    QVERIFY(second && second != preview);
    QCOMPARE(second->pageCount(), 1);
    second->findChild<QPushButton*>(QStringLiteral("savePdf"))->click();
    // Still the one message from the first save; the cancelled one added none.
    QCOMPARE(prompts.shown.size(), std::size_t(1));
    // Only the newest preview stays open.
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<ReportPreviewDialog*>(w) && w->isVisible()) ++open;
    QCOMPARE(open, 1);
  }

  void failedSaveIsReported() {
    testing::FakePrompts prompts;
    DesktopReportPrinter printer(prompts, QStringLiteral("VR Pentara"));
    printer.printerAvailable = [] { return false; };
    testing::TempFolder folder;
    const QString file = pdfPath(folder, "no-such-folder/x.pdf");
    printer.chooseSaveFile = [&](QWidget*, const QString&) { return file; };
    printer.print(nullptr, reportFor(profileFor(GameId::Pentavix)));
    QVERIFY(printer.preview());
    printer.preview()->findChild<QPushButton*>(QStringLiteral("savePdf"))->click();
    QCOMPARE(prompts.shown.size(), std::size_t(1));
    // A failed save differs from a successful one by its icon: Exclamation here, Information after
    // a file was written.
    QCOMPARE(prompts.shown[0].icon, PromptIcon::Exclamation);
    QCOMPARE(prompts.shown[0].title, QStringLiteral("VR Pentara"));
    QVERIFY(prompts.shown[0].text.contains(QStringLiteral("x.pdf")));
  }

  void refusedPrinterFallsBackToPreview() {
    // Only safe where nothing would really be printed.
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is installed here");
    testing::FakePrompts prompts;
    DesktopReportPrinter printer(prompts, QStringLiteral("VR Tetrava"));
    // Claims a printer: the default QPrinter then refuses the job.
    printer.printerAvailable = [] { return true; };
    // The outcome is Failed and not Previewed, although a preview opens as well, so a caller can
    // tell a refused job from a computer without a printer.
    QCOMPARE(printer.print(nullptr, reportFor(profileFor(GameId::Tetravix))), PrintOutcome::Failed);
    QVERIFY(printer.preview());
    QVERIFY(printer.preview()->isVisible());
    // The reason text differs too: "not printed" after a refused job, "No printer" where none is
    // installed.
    QVERIFY(printer.preview()
                ->findChild<QLabel*>(QStringLiteral("reason"))
                ->text()
                .contains(QStringLiteral("not printed")));
  }
};

QTEST_MAIN(ReportPrinterTest)
#include "report_printer_uitest.moc"
