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
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>

#include "apps/common/feature_menus.h"
#include "apps/common/run_app.h"
#include "exchange/widgets/export_dialog.h"
#include "exchange/widgets/import_dialog.h"
#include "shell/program_main_window.h"
#include "store/history_store.h"
#include "support/temp_folder.h"
#include "uisupport/fake_services.h"

using namespace quinova;

namespace {

QString fixture(const char* name) {
  return QDir(qEnvironmentVariable("QUINOVA_TEST_DATA"))
      .absoluteFilePath(QStringLiteral("../exchange/fixtures/") + QLatin1String(name));
}

void saveShot(QWidget* widget, const QString& name) {
  const QString folder = qEnvironmentVariable("QUINOVA_SHOT_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  QCoreApplication::processEvents();
  widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class FakeFiles final : public FileChooser {
 public:
  std::optional<QString> openFile(QWidget*, const QString&, const QString&) override { return toOpen; }
  std::optional<QString> saveFile(QWidget*, const QString&, const QString&, const QString&) override {
    return toSave;
  }
  std::optional<QString> toOpen;
  std::optional<QString> toSave;
};

std::size_t storedCount(const GameProfile& profile, const std::filesystem::path& folder) {
  std::size_t n = 0;
  HistoryStore(profile, folder).forEachDrawing(std::nullopt, std::nullopt, [&](const DrawRecord&) { ++n; });
  return n;
}

template <class T>
T* child(QWidget* parent, const char* name) {
  T* found = parent->findChild<T*>(QString::fromLatin1(name));
  if (!found) qWarning("no control %s", name);
  return found;
}

}  // namespace

class ImportDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void detectsPreviewsChecksAndImports() {
    const GameProfile& profile = profileFor(GameId::Tetravix);
    testing::TempFolder folder;
    testing::FakeServices fakes;
    fakes.clock->todayDate = makeDate(2025, 6, 1);
    auto files = std::make_unique<FakeFiles>();
    FakeFiles* fakeFiles = files.get();
    fakes.services->files = std::move(files);
    auto services = fakes.take();

    ImportDialog dialog(profile, folder.path(), *services, fixture("tetravix_quoted_crlf.csv"));
    dialog.show();
    QVERIFY(dialog.fileReadable());
    // The detected layout: one digit per column, the drawing in "Day/Eve".
    QCOMPARE(child<QComboBox>(&dialog, "cboImportDateColumn")->currentData().toInt(), 0);
    QCOMPARE(child<QComboBox>(&dialog, "cboImportDrawingColumn")->currentData().toInt(), 1);
    QCOMPARE(child<QLineEdit>(&dialog, "edtImportNumberColumns")->text(), QStringLiteral("3, 4, 5, 6"));
    QVERIFY(child<QCheckBox>(&dialog, "chkImportHeader")->isChecked());
    QVERIFY(child<QLabel>(&dialog, "lblImportProblem")->text().isEmpty());
    auto* preview = child<QTableWidget>(&dialog, "tblImportPreview");
    QCOMPARE(preview->rowCount(), 5);
    QVERIFY(!child<QPushButton>(&dialog, "btnImportWrite")->isEnabled());
    QCOMPARE(preview->item(0, 1)->text(), QStringLiteral("2024-01-02"));
    QCOMPARE(preview->item(0, 2)->text(), QStringLiteral("MidDay"));
    QCOMPARE(preview->item(0, 3)->text(), QStringLiteral("0174"));
    QCOMPARE(preview->item(3, 4)->text(), QStringLiteral("refused: a digit is missing"));

    // A correction shows at once: without the drawing column the layout is
    // incomplete; every row as the evening drawing completes it again.
    auto* drawing = child<QComboBox>(&dialog, "cboImportDrawingColumn");
    drawing->setCurrentIndex(drawing->findData(-1));
    QVERIFY(
        child<QLabel>(&dialog, "lblImportProblem")->text().contains(QStringLiteral("midday and evening")));
    QVERIFY(!child<QPushButton>(&dialog, "btnImportCheck")->isEnabled());
    auto* every = child<QComboBox>(&dialog, "cboImportEveryRow");
    every->setCurrentIndex(every->findData(static_cast<int>(DrawingOfDay::Evening)));
    QCOMPARE(preview->item(0, 2)->text(), QStringLiteral("Evening"));
    every->setCurrentIndex(0);
    drawing->setCurrentIndex(drawing->findData(1));
    QCOMPARE(preview->item(0, 2)->text(), QStringLiteral("MidDay"));

    // The report before anything is written.
    QSignalSpy checked(&dialog, &ImportDialog::checked);
    QTest::mouseClick(child<QPushButton>(&dialog, "btnImportCheck"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 20000);
    const QString report = child<QPlainTextEdit>(&dialog, "txtImportReport")->toPlainText();
    QVERIFY2(report.contains(QStringLiteral("3 drawings would be added.")), qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("1 row: a digit is missing")));
    QCOMPARE(storedCount(profile, folder.path()), std::size_t{0});
    QCOMPARE(child<QProgressBar>(&dialog, "prgImport")->value(), 1000);
    saveShot(&dialog, QStringLiteral("import-dialog-report"));

    // The report saved as text.
    fakeFiles->toSave = QString::fromStdString((folder.path() / "report.txt").string());
    QTest::mouseClick(child<QPushButton>(&dialog, "btnImportSaveReport"), Qt::LeftButton);
    QFile saved(*fakeFiles->toSave);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(saved.readAll()).contains(QStringLiteral("3 drawings would be added.")));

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
    QVERIFY(!importButton->isEnabled());
    saveShot(&dialog, QStringLiteral("import-dialog-done"));

    // The same file again: the chosen layout is remembered for it.
    ImportDialog again(profile, folder.path(), *services, fixture("tetravix_quoted_crlf.csv"));
    QCOMPARE(again.layout(), dialog.layout());
  }

  void unreadableFileSaysSo() {
    testing::TempFolder folder;
    testing::FakeServices fakes;
    auto services = fakes.take();
    ImportDialog dialog(profileFor(GameId::Pentavix), folder.path(), *services, fixture("binary.csv"));
    QVERIFY(!dialog.fileReadable());
    QVERIFY(child<QLabel>(&dialog, "lblImportProblem")
                ->text()
                .contains(QStringLiteral("is not a CSV text file")));
    QVERIFY(!child<QPushButton>(&dialog, "btnImportCheck")->isEnabled());
  }

  void historyMenuOpensImportAndExport() {
    const GameProfile& profile = profileFor(GameId::Zentarix);
    testing::TempFolder folder;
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
    auto* import = main->findChild<QAction*>(QStringLiteral("mnuImportCsv"));
    auto* exportAction = main->findChild<QAction*>(QStringLiteral("mnuExportCsv"));
    QVERIFY(import && exportAction);
    QCOMPARE(import->text(), QStringLiteral("&Import from CSV..."));
    QVERIFY(main->findChild<QMenu*>(QStringLiteral("mnuHistory"))->actions().contains(import));

    // Cancelling the file dialog opens nothing.
    import->trigger();
    QVERIFY(!main->findChild<ImportDialog*>());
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
    QCOMPARE(stale.count(), 1);
    QCOMPARE(storedCount(profile, folder.path()), std::size_t{4});
    dialog->close();

    exportAction->trigger();
    auto* exporter = main->findChild<ExportDialog*>();
    QVERIFY(exporter && exporter->isVisible());
    fakeFiles->toSave = QString::fromStdString((folder.path() / "out.csv").string());
    QTest::mouseClick(child<QPushButton>(exporter, "btnExportWrite"), Qt::LeftButton);
    QFile out(*fakeFiles->toSave);
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll().count('\n'), 5);
    QVERIFY(fakes.prompts->texts().contains(
        QStringLiteral("4 drawings were written to \"%1\".").arg(*fakeFiles->toSave)));
  }
};

QTEST_MAIN(ImportDialogTest)
#include "import_dialog_uitest.moc"
