// The import dialog offscreen: the detected layout in its controls, the live
// preview, a correction, the report, the import, and the History menu entries
// of a program's window that lead there. With QUINOVA_SHOT_DIR set, pictures
// are saved there for a look by eye.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>
#include <fstream>

#include "apps/common/feature_menus.h"
#include "apps/common/run_app.h"
#include "exchange/widgets/background_task.h"
#include "exchange/widgets/export_dialog.h"
#include "exchange/widgets/import_dialog.h"
#include "shell/program_main_window.h"
#include "shell/suite_settings.h"
#include "store/history_store.h"
#include "store/sample_history_file.h"
#include "support/temp_folder.h"
#include "uisupport/fake_services.h"

using namespace quinova;

namespace {

// The environment names the test data folder, and the exchange fixtures are reached from it by
// going up one level. With /t/data the result is /t/data/../exchange/fixtures/ followed by the
// name.
QString fixture(const char* name) {
  return QDir(qEnvironmentVariable("QUINOVA_TEST_DATA"))
      .absoluteFilePath(QStringLiteral("../exchange/fixtures/") + QLatin1String(name));
}

void saveShot(QWidget* widget, const QString& name) {
  const QString folder = qEnvironmentVariable("QUINOVA_SHOT_DIR");
  // Without the variable nothing is drawn or saved, so ordinary runs leave no pictures.
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  // Lets pending layout and paint events run first, so the picture shows the widget's present
  // state.
  QCoreApplication::processEvents();
  widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Stands in for the file dialogs, which would otherwise wait for a user. It answers at once with
// the path set beforehand; nullopt, the starting value, plays the cancelled dialog. Tests keep a
// raw pointer to it after the services take ownership, so that they can change the answer between
// clicks.
class FakeFiles final : public FileChooser {
 public:
  std::optional<QString> openFile(QWidget*, const QString&, const QString&) override { return toOpen; }
  std::optional<QString> saveFile(QWidget*, const QString&, const QString&, const QString&) override {
    return toSave;
  }
  std::optional<QString> toOpen;
  std::optional<QString> toSave;
};

// Counts the drawings on disk through a store of its own, so the figure does not depend on what a
// dialog or window believes. Both date limits are left open. Tests expect 0 for a folder where no
// history was written.
std::size_t storedCount(const GameProfile& profile, const std::filesystem::path& folder) {
  std::size_t n = 0;
  HistoryStore(profile, folder).forEachDrawing(std::nullopt, std::nullopt, [&](const DrawRecord&) { ++n; });
  return n;
}

// Finds a control by object name and class at any depth below the parent. The class counts too: a
// control of that name but another type is not found. The warning names the missing control,
// because callers use the pointer without a check and the crash alone would not tell which one it
// was.
template <class T>
T* child(QWidget* parent, const char* name) {
  T* found = parent->findChild<T*>(QString::fromLatin1(name));
  if (!found) qWarning("no control %s", name);
  return found;
}

// A pentavix file of `rows` distinct daily drawings, long enough that reading
// and writing it take a while.
QString longFile(const std::filesystem::path& folder, int rows) {
  const auto file = folder / "long.csv";
  std::ofstream out(file);
  out << "Date,Numbers\n";
  // Dates run backwards a day at a time, so they stay distinct and before the fake today; row
  // 39999 falls in 1914. The first number cycles through 1 to 30 and so never meets the fixed 31
  // to 34: row 0 starts with 1, row 29 with 30, row 30 with 1 again.
  for (int i = 0; i < rows; ++i)
    out << isoDateText(makeDate(2024, 1, 1) - std::chrono::days{i}) << "," << 1 + i % 30 << " 31 32 33 34\n";
  return QString::fromStdString(file.string());
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Every test has its own folder and fake services, but settings written by
// an import outlive the test, so a later one may find a remembered layout. Checks and imports run
// in the background; tests wait for the dialog's signals while the event loop turns.
class ImportDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the other slots and sends the QStandardPaths locations to test folders, away
  // from the user's own files.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void detectsPreviewsChecksAndImports() {
    const GameProfile& profile = profileFor(GameId::Tetravix);
    testing::TempFolder folder;
    testing::FakeServices fakes;
    // A fixed day keeps the rule about dates after today independent of when the test runs.
    fakes.clock->todayDate = makeDate(2025, 6, 1);
    auto files = std::make_unique<FakeFiles>();
    // Taken before the move, which hands over the object without relocating it, so the pointer
    // stays good while the services live.
    FakeFiles* fakeFiles = files.get();
    fakes.services->files = std::move(files);
    auto services = fakes.take();

    ImportDialog dialog(profile, folder.path(), *services, fixture("tetravix_quoted_crlf.csv"));
    dialog.show();
    QVERIFY(dialog.fileReadable());
    // The detected layout: one digit per column, the drawing in "Day/Eve".
    QCOMPARE(child<QComboBox>(&dialog, "cboImportDateColumn")->currentData().toInt(), 0);
    QCOMPARE(child<QComboBox>(&dialog, "cboImportDrawingColumn")->currentData().toInt(), 1);
    // The text counts columns from 1, as a user would, while the combo boxes above hold indexes
    // from 0. Date 0 and drawing 1 are therefore columns 1 and 2, and the digits follow in 3 to 6.
    QCOMPARE(child<QLineEdit>(&dialog, "edtImportNumberColumns")->text(), QStringLiteral("3, 4, 5, 6"));
    QVERIFY(child<QCheckBox>(&dialog, "chkImportHeader")->isChecked());
    QVERIFY(child<QLabel>(&dialog, "lblImportProblem")->text().isEmpty());
    auto* preview = child<QTableWidget>(&dialog, "tblImportPreview");
    QCOMPARE(preview->rowCount(), 5);
    // Import stays off until a check has shown what it would do.
    QVERIFY(!child<QPushButton>(&dialog, "btnImportWrite")->isEnabled());
    // An accepted row shows the values as read: the date in ISO form though the file has month
    // first, and the four digit columns joined into one number.
    QCOMPARE(preview->item(0, 1)->text(), QStringLiteral("2024-01-02"));
    QCOMPARE(preview->item(0, 2)->text(), QStringLiteral("MidDay"));
    QCOMPARE(preview->item(0, 3)->text(), QStringLiteral("0174"));
    QCOMPARE(preview->item(3, 4)->text(), QStringLiteral("refused: a digit is missing"));
    // A refused row shows what it holds, as written in the file.
    QCOMPARE(preview->item(3, 1)->text(), QStringLiteral("1/3/2024"));
    QCOMPARE(preview->item(3, 2)->text(), QStringLiteral("E"));
    QCOMPARE(preview->item(3, 3)->text(), QStringLiteral("- 1 2 3"));
    QCOMPARE(preview->item(4, 1)->text(), QStringLiteral("1/4/2024"));
    QCOMPARE(preview->item(4, 2)->text(), QStringLiteral("X"));

    // A correction shows at once: without the drawing column the layout is
    // incomplete; every row as the evening drawing completes it again.
    auto* drawing = child<QComboBox>(&dialog, "cboImportDrawingColumn");
    // The item with data -1 stands for no column. The test selects by data, not by position, so
    // the order of the list does not matter.
    drawing->setCurrentIndex(drawing->findData(-1));
    QVERIFY(
        child<QLabel>(&dialog, "lblImportProblem")->text().contains(QStringLiteral("midday and evening")));
    QVERIFY(!child<QPushButton>(&dialog, "btnImportCheck")->isEnabled());
    auto* every = child<QComboBox>(&dialog, "cboImportEveryRow");
    every->setCurrentIndex(every->findData(static_cast<int>(DrawingOfDay::Evening)));
    QCOMPARE(preview->item(0, 2)->text(), QStringLiteral("Evening"));
    // Both corrections are undone so that the check and import below run on the detected layout.
    every->setCurrentIndex(0);
    drawing->setCurrentIndex(drawing->findData(1));
    QCOMPARE(preview->item(0, 2)->text(), QStringLiteral("MidDay"));

    // The report before anything is written.
    QSignalSpy checked(&dialog, &ImportDialog::checked);
    QTest::mouseClick(child<QPushButton>(&dialog, "btnImportCheck"), Qt::LeftButton);
    // The check ends on a later turn of the event loop, which this macro keeps running while it
    // waits. The 20 seconds are only an upper limit.
    QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 20000);
    const QString report = child<QPlainTextEdit>(&dialog, "txtImportReport")->toPlainText();
    // Of the five rows, the one without a digit and the one with drawing X are refused, which
    // leaves three.
    QVERIFY2(report.contains(QStringLiteral("3 drawings would be added.")), qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("1 row: a digit is missing")));
    // Reading the plan must not store anything yet.
    QCOMPARE(storedCount(profile, folder.path()), std::size_t{0});
    QCOMPARE(child<QProgressBar>(&dialog, "prgImport")->value(), 1000);
    saveShot(&dialog, QStringLiteral("import-dialog-report"));

    // The report saved as text.
    fakeFiles->toSave = QString::fromStdString((folder.path() / "report.txt").string());
    // The click handler saves before it returns, so the file can be read straight away without
    // waiting for a signal.
    QTest::mouseClick(child<QPushButton>(&dialog, "btnImportSaveReport"), Qt::LeftButton);
    QFile saved(*fakeFiles->toSave);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(saved.readAll()).contains(QStringLiteral("3 drawings would be added.")));

    // Both spies exist before the click, so neither signal can be missed.
    QSignalSpy imported(&dialog, &ImportDialog::historyImported);
    QSignalSpy finished(&dialog, &ImportDialog::importFinished);
    auto* importButton = child<QPushButton>(&dialog, "btnImportWrite");
    QVERIFY(importButton->isEnabled());
    QTest::mouseClick(importButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(imported.count(), 1);
    QCOMPARE(storedCount(profile, folder.path()), std::size_t{3});
    QVERIFY(fakes.prompts->texts().contains(QStringLiteral("3 drawings were added to the history.")));
    QVERIFY(child<QPlainTextEdit>(&dialog, "txtImportReport")
                ->toPlainText()
                .contains(QStringLiteral("3 drawings added.")));
    // The plan has been used up: a second press must not write it again.
    QVERIFY(!importButton->isEnabled());
    saveShot(&dialog, QStringLiteral("import-dialog-done"));

    // The same file again: the chosen layout is remembered for it.
    ImportDialog again(profile, folder.path(), *services, fixture("tetravix_quoted_crlf.csv"));
    QCOMPARE(again.layout(), dialog.layout());
  }

  // A history that is the synthetic sample: the dialog offers a real history,
  // ticked; the import keeps the sample as a file it names and never mixes.
  void sampleIsSetAsideByDefault_data() {
    QTest::addColumn<bool>("startReal");
    QTest::newRow("start a real history") << true;
    QTest::newRow("add into the sample") << false;
  }
  void sampleIsSetAsideByDefault() {
    QFETCH(bool, startReal);
    const GameProfile& profile = profileFor(GameId::Pentavix);
    testing::TempFolder folder;
    std::int64_t sampleCount = 0;
    // The sample's dates have to cover those in the CSV file, otherwise the row that adds into the
    // sample would find them free. The count is kept to prove later that the sample was left as it
    // was.
    QVERIFY(writeSyntheticHistory(profile, folder.path(), makeDate(2023, 12, 1), makeDate(2024, 1, 10), 5, 0,
                                  &sampleCount)
                .ok());
    testing::FakeServices fakes;
    fakes.clock->todayDate = makeDate(2025, 6, 1);
    auto services = fakes.take();
    ImportDialog dialog(profile, folder.path(), *services, fixture("pentavix_no_header.csv"));
    dialog.show();
    auto* offer = child<QCheckBox>(&dialog, "chkImportStartReal");
    QVERIFY(offer->isVisible());
    QVERIFY(offer->isChecked());
    // The name the sample is expected to get, in the same folder as the history. The label has to
    // show it before the user agrees.
    const std::filesystem::path aside = folder.path() / "VRPENTARA-synthetic-sample.mdb";
    QVERIFY(
        child<QLabel>(&dialog, "lblImportSample")->text().contains(QString::fromStdString(aside.string())));
    // Set before the check, because the plan depends on it: the same file gives two new drawings
    // beside the sample and none within it.
    offer->setChecked(startReal);

    QSignalSpy checked(&dialog, &ImportDialog::checked);
    QTest::mouseClick(child<QPushButton>(&dialog, "btnImportCheck"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 20000);
    const QString report = child<QPlainTextEdit>(&dialog, "txtImportReport")->toPlainText();
    QVERIFY2(
        report.startsWith(startReal ? QStringLiteral("The history holds the SYNTHETIC sample")
                                    : QStringLiteral("The drawings will be added into the SYNTHETIC sample")),
        qPrintable(report));
    // Beside the sample the file's dates are free; into it they are taken by invented drawings.
    QVERIFY2(report.contains(startReal ? QStringLiteral("2 drawings would be added.")
                                       : QStringLiteral("0 drawings would be added.")),
             qPrintable(report));
    saveShot(&dialog, QStringLiteral("import-dialog-sample"));
    if (!startReal) {
      // A check that finds nothing to add leaves Import off, so this case ends with the sample
      // unchanged.
      QVERIFY(!child<QPushButton>(&dialog, "btnImportWrite")->isEnabled());
      QCOMPARE(storedCount(profile, folder.path()), std::size_t(sampleCount));
      return;
    }
    QSignalSpy finished(&dialog, &ImportDialog::importFinished);
    QSignalSpy imported(&dialog, &ImportDialog::historyImported);
    QTest::mouseClick(child<QPushButton>(&dialog, "btnImportWrite"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QVERIFY(imported.count() >= 1);
    // Only the two drawings of the file: none of the sample's came along.
    QCOMPARE(storedCount(profile, folder.path()), std::size_t{2});
    QVERIFY(std::filesystem::is_regular_file(aside));
    const QString done = fakes.prompts->texts().last();
    QVERIFY2(done.startsWith(QStringLiteral("2 drawings were added to the history.")) &&
                 done.contains(QString::fromStdString(aside.string())),
             qPrintable(done));
    // The store's own answer, not just the count, must say that the history is no longer a sample.
    // The value is read only after ok().
    auto invented = HistoryStore(profile, folder.path()).holdsInventedDrawings();
    QVERIFY(invented.ok() && !invented.value());
    // With a real history in place there is nothing left to offer.
    QVERIFY(!offer->isVisible());
  }

  void exitDuringCheckOrImportKeepsTheHistoryWhole_data() {
    QTest::addColumn<bool>("duringImport");
    QTest::newRow("check") << false;
    QTest::newRow("import") << true;
  }

  void exitDuringCheckOrImportKeepsTheHistoryWhole() {
    // File > Exit while the worker still reads the plan: the window and its
    // dialog go while the work runs, and the work must end before the plan does.
    QFETCH(bool, duringImport);
    const GameProfile& profile = profileFor(GameId::Pentavix);
    testing::TempFolder folder;
    // Enough rows that the worker is still busy when Exit is triggered a moment after the click.
    constexpr int kRows = 40000;
    testing::FakeServices fakes;
    fakes.clock->todayDate = makeDate(2025, 6, 1);
    auto files = std::make_unique<FakeFiles>();
    // Set in advance, since the menu entry asks for the file as soon as it is triggered.
    files->toOpen = longFile(folder.path(), kRows);
    fakes.services->files = std::move(files);
    auto window = makeLottoMainWindow(profile, fakes.take(), folder.path());
    auto* main = qobject_cast<ProgramMainWindow*>(window.get());
    QVERIFY(main);
    // Adds the History menu entries; without this call there would be no mnuImportCsv to find
    // below.
    addFeatureMenus(*main);
    window->show();
    main->findChild<QAction*>(QStringLiteral("mnuImportCsv"))->trigger();
    auto* dialog = main->findChild<ImportDialog*>();
    QVERIFY(dialog);
    auto* task = dialog->findChild<BackgroundTask*>();
    QVERIFY(task);
    if (duringImport) {
      // The check has to be waited out first, as Import is off until it is done. The limit is
      // longer here because of the 40000 rows.
      QSignalSpy checked(dialog, &ImportDialog::checked);
      QTest::mouseClick(child<QPushButton>(dialog, "btnImportCheck"), Qt::LeftButton);
      QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 60000);
      QTest::mouseClick(child<QPushButton>(dialog, "btnImportWrite"), Qt::LeftButton);
    } else {
      QTest::mouseClick(child<QPushButton>(dialog, "btnImportCheck"), Qt::LeftButton);
    }
    // Guards the test itself: had the work already ended, leaving now would prove nothing about
    // stopping in the middle.
    QVERIFY(task->running());
    main->findChild<QAction*>(QStringLiteral("mnuFExit"))->trigger();
    // Destroys the window together with the dialog and its task, so main, dialog and task must not
    // be used from here on. The worker has to be finished by the time this returns, or the count
    // below could catch a write half done.
    window.reset();
    // A write under way was finished, never cut: all or nothing is stored.
    const std::size_t stored = storedCount(profile, folder.path());
    // A check writes nothing however it ends, so its row expects 0; an import that had begun must
    // have stored all 40000.
    if (duringImport)
      QCOMPARE(stored, std::size_t{kRows});
    else
      QCOMPARE(stored, std::size_t{0});
  }

  void rememberedLayoutIsOfferedForTheSameColumnsOnly() {
    // A correction the user made is offered again for a file of the same
    // columns, once an import with it went through; another file gets its
    // own detected layout.
    const GameProfile& profile = profileFor(GameId::Tetravix);
    testing::TempFolder folder;
    testing::FakeServices fakes;
    fakes.clock->todayDate = makeDate(2025, 6, 1);
    auto services = fakes.take();
    const QString file = fixture("tetravix_quoted_crlf.csv");
    {
      // Nothing remembered from earlier runs.
      QSettings settings(SuiteSettings().fileName(), QSettings::IniFormat);
      // An earlier test imports the same file for this game and leaves its layout in the settings,
      // which would hide the detected one. The keys come out as Import/tetravixLayout and
      // Import/tetravixHeader.
      for (const char* key : {"Layout", "Header"})
        settings.remove(QStringLiteral("Import/tetravix") + QLatin1String(key));
    }
    ImportLayout corrected;
    {
      ImportDialog dialog(profile, folder.path(), *services, file);
      QCOMPARE(dialog.layout().dateForm, DateForm::MonthDayYear);
      auto* form = child<QComboBox>(&dialog, "cboImportDateForm");
      // Automatic reads this file's month-first dates just as well, so the import still goes
      // through, yet it differs from the detected form. That difference is what shows later
      // whether the layout was remembered.
      form->setCurrentIndex(form->findData(static_cast<int>(DateForm::Automatic)));
      corrected = dialog.layout();
      QCOMPARE(corrected.dateForm, DateForm::Automatic);
      // Checked but not imported: nothing is remembered yet.
      QSignalSpy checked(&dialog, &ImportDialog::checked);
      QTest::mouseClick(child<QPushButton>(&dialog, "btnImportCheck"), Qt::LeftButton);
      QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 20000);
      // A second dialog on the same file, opened between check and import, still gets the detected
      // form.
      ImportDialog notYet(profile, folder.path(), *services, file);
      QCOMPARE(notYet.layout().dateForm, DateForm::MonthDayYear);
      QSignalSpy finished(&dialog, &ImportDialog::importFinished);
      QTest::mouseClick(child<QPushButton>(&dialog, "btnImportWrite"), Qt::LeftButton);
      QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    }
    // The first dialog is gone by now, so the corrected layout can only come from what was saved.
    ImportDialog again(profile, folder.path(), *services, file);
    QCOMPARE(again.layout(), corrected);
    QCOMPARE(child<QComboBox>(&again, "cboImportDateForm")->currentData().toInt(),
             static_cast<int>(DateForm::Automatic));

    // The same rows under other column names: detected afresh.
    QFile source(file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray contents = source.readAll();
    // Changes one column name in the header and leaves the layout of the file alone, so only the
    // names can tell the two files apart.
    contents.replace("\"Sum\"", "\"Total\"");
    const QString renamed = QString::fromStdString((folder.path() / "renamed.csv").string());
    QFile out(renamed);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(contents);
    // Closing flushes the contents to disk before the dialog opens the file by its path.
    out.close();
    ImportDialog other(profile, folder.path(), *services, renamed);
    QCOMPARE(other.layout().dateForm, DateForm::MonthDayYear);
  }

  void unreadableFileSaysSo() {
    testing::TempFolder folder;
    testing::FakeServices fakes;
    auto services = fakes.take();
    ImportDialog dialog(profileFor(GameId::Pentavix), folder.path(), *services, fixture("binary.csv"));
    // The dialog still opens for such a file: it explains the problem in its label and keeps Check
    // off instead of failing to appear.
    QVERIFY(!dialog.fileReadable());
    QVERIFY(child<QLabel>(&dialog, "lblImportProblem")
                ->text()
                .contains(QStringLiteral("is not a CSV text file")));
    QVERIFY(!child<QPushButton>(&dialog, "btnImportCheck")->isEnabled());
  }

  void historyMenuOpensImportAndExport() {
    const GameProfile& profile = profileFor(GameId::Zentarix);
    testing::TempFolder folder;
    // One stored drawing, dated before the newest in the file, so both the count and the window
    // title have to change with the import.
    testing::writeHistory(profile, folder.path(),
                          {testing::lottoRow(makeDate(2024, 1, 2), {1, 2, 3, 4, 5}, 6)});
    testing::FakeServices fakes;
    auto files = std::make_unique<FakeFiles>();
    FakeFiles* fakeFiles = files.get();
    fakes.services->files = std::move(files);
    auto window = makeLottoMainWindow(profile, fakes.take(), folder.path());
    auto* main = qobject_cast<ProgramMainWindow*>(window.get());
    QVERIFY(main);
    addFeatureMenus(*main);
    window->show();
    // The history on screen before the import: one drawing.
    main->button(QStringLiteral("History"))->click();
    // The control's text ends with the number of drawings; its last character is enough while that
    // number has one digit.
    QCOMPARE(main->control(QStringLiteral("Games"))->property("text").toString().right(1),
             QStringLiteral("1"));
    auto* import = main->findChild<QAction*>(QStringLiteral("mnuImportCsv"));
    auto* exportAction = main->findChild<QAction*>(QStringLiteral("mnuExportCsv"));
    QVERIFY(import && exportAction);
    QCOMPARE(import->text(), QStringLiteral("&Import from CSV..."));
    QVERIFY(main->findChild<QMenu*>(QStringLiteral("mnuHistory"))->actions().contains(import));

    // Cancelling the file dialog opens nothing.
    import->trigger();
    QVERIFY(!main->findChild<ImportDialog*>());
    // The same menu entry now gets a file, and the dialog opens.
    fakeFiles->toOpen = fixture("zentarix_space_list.csv");
    import->trigger();
    auto* dialog = main->findChild<ImportDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    saveShot(dialog, QStringLiteral("import-dialog-zentarix"));
    QSignalSpy stale(main, &ProgramMainWindow::historyStaleMarked);
    QSignalSpy checked(dialog, &ImportDialog::checked);
    QTest::mouseClick(child<QPushButton>(dialog, "btnImportCheck"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 20000);
    QSignalSpy finished(dialog, &ImportDialog::importFinished);
    QTest::mouseClick(child<QPushButton>(dialog, "btnImportWrite"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    // Exactly one mark for one import: the dialog's news has to reach the window, but not twice.
    QCOMPARE(stale.count(), 1);
    // The drawing already stored and three from the file.
    QCOMPARE(storedCount(profile, folder.path()), std::size_t{4});
    // The main window shows the new figures at once, as a History press would.
    QVERIFY2(
        main->control(QStringLiteral("Games"))->property("text").toString().endsWith(QStringLiteral("4")),
        qPrintable(main->control(QStringLiteral("Games"))->property("text").toString()));
    // The title follows the newest drawing, which now comes from the imported file and not from
    // the 1/2/2024 one stored before.
    QCOMPARE(main->windowTitle(), QStringLiteral("Zentara - Results thru 1/19/2024"));
    dialog->close();

    exportAction->trigger();
    auto* exporter = main->findChild<ExportDialog*>();
    QVERIFY(exporter && exporter->isVisible());
    // Can be set this late because the export dialog asks for the target only when its button is
    // pressed.
    fakeFiles->toSave = QString::fromStdString((folder.path() / "out.csv").string());
    QTest::mouseClick(child<QPushButton>(exporter, "btnExportWrite"), Qt::LeftButton);
    QFile out(*fakeFiles->toSave);
    QVERIFY(out.open(QIODevice::ReadOnly));
    // Four drawings and one line besides, each ended by a newline.
    QCOMPARE(out.readAll().count('\n'), 5);
    QVERIFY(fakes.prompts->texts().contains(
        QStringLiteral("4 drawings were written to \"%1\".").arg(*fakeFiles->toSave)));
  }
};

// Supplies main with a QApplication, which widgets need, and runs the slots. The moc include after
// it is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(ImportDialogTest)
#include "import_dialog_uitest.moc"
