// The browse, correct and restore windows, offscreen: the table model over a
// 100,000-drawing history against SQL counts, and the windows driven by
// their objectNames with scripted answers.

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include "core/synthetic_history.h"
#include "dialogs/dialog_test_host.h"
#include "dialogs/widgets/dialog_parts.h"
#include "editing/edit_texts.h"
#include "editing/widgets/browse_drawings_window.h"
#include "editing/widgets/correct_drawing_dialog.h"
#include "editing/widgets/drawings_table_model.h"
#include "editing/widgets/restore_backup_window.h"
#include "rules/entry_rules.h"
#include "store/foreign_connection.h"
#include "store/history_editing.h"
#include "store/sample_history_file.h"

using namespace quinova;
using namespace quinova::testing;

namespace {

// One value of a query, asked of SQLite directly.
QString sqlValue(const std::filesystem::path& file, const QString& query) {
  // Opens a connection of its own, so the expected value doesn't pass through the store being
  // tested. A query without a value gives an empty text.
  ForeignConnection db(file, ForeignConnection::Mode::ReadOnly);
  return QString::fromStdString(db.firstValue(query.toStdString()).value_or(std::string()));
}

// Callers use the result at once without a null check, so the warning is what tells which control
// name was not found.
template <class T>
T* child(QWidget* parent, const char* name) {
  T* found = parent->findChild<T*>(QString::fromLatin1(name));
  if (!found) qWarning("no control %s", name);
  return found;
}

// Does nothing unless QUINOVA_SHOTS names a folder; the folder is created if needed.
void saveShot(QWidget* w, const QString& name) {
  const QString folder = qEnvironmentVariable("QUINOVA_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  w->grab().save(folder + "/" + name + ".png");
}

}  // namespace

// The two large histories are written once and shared by the rows of the model test. The window
// tests change their data, so each writes a small history into a folder of its own.
class BrowseDrawingsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void modelMatchesSqlCounts_data();
  void modelMatchesSqlCounts();
  void browseFiltersAndDeletesSelectedDrawings();
  void correctionChecksAndShowsOldAndNew();
  void restoreBackupAndUndo();

 private:
  TempFolder large_;
  const GameProfile& pentavix_ = profileFor(GameId::Pentavix);
  TempFolder largeDigit_;
  const GameProfile& tetravix_ = profileFor(GameId::Tetravix);
};

void BrowseDrawingsTest::initTestCase() {
  std::int64_t count = 0;
  QVERIFY(writeSyntheticHistory(pentavix_, large_.path(), makeDate(1700, 1, 1), makeDate(2024, 6, 1), 11,
                                100000, &count)
              .ok());
  // The exact size matters later: the model test expects this total whatever filter is set.
  QCOMPARE(count, 100000);
  QVERIFY(writeSyntheticHistory(tetravix_, largeDigit_.path(), makeDate(1880, 1, 1), makeDate(2024, 6, 1), 12,
                                100000, &count)
              .ok());
  QCOMPARE(count, 100000);
}

// Each row pairs a filter with a hand-written SQL condition that must pick the same drawings. A
// column left empty sets no bound, the condition 1 matches each drawing and 0 matches none.
void BrowseDrawingsTest::modelMatchesSqlCounts_data() {
  QTest::addColumn<bool>("digit");
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  QTest::addColumn<QString>("number");
  QTest::addColumn<QString>("where");
  QTest::newRow("lotto all") << false << ""
                             << ""
                             << ""
                             << "1";
  QTest::newRow("lotto number 17") << false << ""
                                   << ""
                                   << "17"
                                   << "17 IN (Ball1, Ball2, Ball3, Ball4, Ball5)";
  // The century is compared as text here, so the check doesn't repeat the date comparison that a
  // filter would use.
  QTest::newRow("lotto 1900s") << false << "1900-01-01"
                               << "1999-12-31"
                               << ""
                               << "substr(GameDate, 1, 2) = '19'";
  QTest::newRow("lotto from, number 39")
      << false << "2000-02-29"
      << ""
      << "39"
      << "GameDate >= '2000-02-29' AND 39 IN (Ball1, Ball2, Ball3, Ball4, Ball5)";
  // The same day at both ends shows that both bounds are inclusive.
  QTest::newRow("lotto one day") << false << "1801-07-04"
                                 << "1801-07-04"
                                 << ""
                                 << "GameDate = '1801-07-04'";
  QTest::newRow("lotto nothing") << false << "2030-01-01"
                                 << ""
                                 << ""
                                 << "0";
  QTest::newRow("digit all") << true << ""
                             << ""
                             << ""
                             << "1";
  // The straight is passed as text because its leading zero counts: as a number, 0734 would be
  // 734. The SQL compares ball by ball.
  QTest::newRow("digit straight 0734") << true << ""
                                       << ""
                                       << "0734"
                                       << "Ball1 = 0 AND Ball2 = 7 AND Ball3 = 3 AND Ball4 = 4";
  // The upper bound 1950-06-30 is inclusive, which the SQL writes as before the following day.
  QTest::newRow("digit to, straight 9999") << true << ""
                                           << "1950-06-30"
                                           << "9999"
                                           << "StrNum = '9999' AND GameDate < '1950-07-01'";
}

void BrowseDrawingsTest::modelMatchesSqlCounts() {
  QFETCH(bool, digit);
  QFETCH(QString, from);
  QFETCH(QString, to);
  QFETCH(QString, number);
  QFETCH(QString, where);
  const GameProfile& profile = digit ? tetravix_ : pentavix_;
  HistoryStore store(profile, digit ? largeDigit_.path() : large_.path());
  DrawingsTableModel model(store);
  // The tester follows the model's signals and reports breaches of the item model rules as test
  // failures. It is created before setFilter so that it sees the change of rows too.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
  DrawingFilter filter;
  if (!from.isEmpty()) filter.from = parseIsoDate(from.toStdString());
  if (!to.isEmpty()) filter.to = parseIsoDate(to.toStdString());
  if (!number.isEmpty()) {
    // A digit program filters by the whole straight, a lotto program by one number that may stand
    // on any ball.
    if (digit)
      filter.straight = number.toStdString();
    else
      filter.number = number.toInt();
  }
  QVERIFY(model.setFilter(filter).ok());
  QCOMPARE(model.rowCount(),
           sqlValue(store.databasePath(), "SELECT COUNT(*) FROM GameData WHERE " + where).toInt());
  // The total ignores the filter; rowCount is the filtered figure.
  QCOMPARE(model.totalCount(), 100000);
  // Newest first.
  for (int row = 1; row < std::min(model.rowCount(), 500); ++row)
    QVERIFY(model.drawing(row - 1).gameDate >= model.drawing(row).gameDate);
  // The filter that matches nothing leaves no row 0 to look at.
  if (model.rowCount() > 0) {
    // ISO dates sort the same as text and as dates, so MAX over the text column gives the newest
    // day.
    const QString newest =
        sqlValue(store.databasePath(), "SELECT MAX(GameDate) FROM GameData WHERE " + where);
    QCOMPARE(QString::fromStdString(isoDateText(model.drawing(0).gameDate)), newest);
  }
}

void BrowseDrawingsTest::browseFiltersAndDeletesSelectedDrawings() {
  const GameProfile& profile = profileFor(GameId::Zentarix);
  TempFolder folder;
  std::vector<DrawRecord> rows;
  // The code below relies on the rows being in date order: the first match of the search is the
  // first February drawing, and rows.back() is the newest one.
  generateSyntheticDrawings(profile, makeDate(2024, 1, 1), makeDate(2024, 3, 31), 5, 0,
                            [&](const DrawRecord& r) { rows.push_back(r); });
  writeHistory(profile, folder.path(), rows);
  TestHost host(profile, folder.path());
  host.show();
  BrowseDrawingsWindow* window = showBrowseDrawings(host);
  QCOMPARE(showBrowseDrawings(host), window);  // one window, brought forward
  QTableView* table = child<QTableView>(window, "tblDrawings");
  QLabel* count = child<QLabel>(window, "lblCount");
  QCOMPARE(table->model()->rowCount(), int(rows.size()));
  QCOMPARE(count->text(), QStringLiteral("%1 drawings").arg(rows.size()));
  // Nothing is selected yet, so there is nothing to delete.
  QVERIFY(!child<QPushButton>(window, "cmdDelete")->isEnabled());

  // February only, holding the number of the first February drawing.
  child<QCheckBox>(window, "chkFrom")->setChecked(true);
  child<QDateEdit>(window, "dteFrom")->setDate(QDate(2024, 2, 1));
  child<QCheckBox>(window, "chkTo")->setChecked(true);
  child<QDateEdit>(window, "dteTo")->setDate(QDate(2024, 2, 29));
  const auto firstFeb = std::find_if(rows.begin(), rows.end(),
                                     [](const DrawRecord& r) { return r.gameDate >= makeDate(2024, 2, 1); });
  const int number = firstFeb->ball(1);
  child<QLineEdit>(window, "txtNumber")->setText(QString::number(number));
  QTest::mouseClick(child<QPushButton>(window, "cmdFind"), Qt::LeftButton);
  // Counts the expected drawings from the generated rows, without the store. A number matches on
  // one of the first five balls or on zentaraBall, and both end days are included.
  const auto expected = std::count_if(rows.begin(), rows.end(), [&](const DrawRecord& r) {
    const bool holds = std::find(r.balls.begin(), r.balls.begin() + 5, number) != r.balls.begin() + 5 ||
                       r.zentaraBall == number;
    return holds && r.gameDate >= makeDate(2024, 2, 1) && r.gameDate <= makeDate(2024, 2, 29);
  });
  QCOMPARE(table->model()->rowCount(), int(expected));
  QCOMPARE(count->text(), QStringLiteral("%1 of %2 drawings shown").arg(expected).arg(rows.size()));

  // A number out of range is refused with the game's range.
  child<QLineEdit>(window, "txtNumber")->setText(QStringLiteral("53"));
  QTest::mouseClick(child<QPushButton>(window, "cmdFind"), Qt::LeftButton);
  QCOMPARE(host.prompts().texts().last(), QStringLiteral("Only Numbers from 1 - 52 are allowed!"));
  // The refused search leaves the earlier result in place and doesn't empty the table.
  QCOMPARE(table->model()->rowCount(), int(expected));

  // Two drawings selected and deleted with one question that counts them.
  QTest::mouseClick(child<QPushButton>(window, "cmdShowAll"), Qt::LeftButton);
  QCOMPARE(table->model()->rowCount(), int(rows.size()));
  // Select without Clear adds to the selection, so this call and the next leave rows 0 and 2
  // selected together. They are not neighbours, so a delete that assumed one block would fail.
  table->selectionModel()->select(table->model()->index(0, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  table->selectionModel()->select(table->model()->index(2, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QVERIFY(child<QPushButton>(window, "cmdDelete")->isEnabled());
  // A correction works on a single drawing, so two selected rows switch the button off while
  // Delete stays on.
  QVERIFY(!child<QPushButton>(window, "cmdCorrect")->isEnabled());
  saveShot(window, "browse_drawings_selected");
  // One No is queued for the first press. The second press finds the list used up and is expected
  // to go through, so the scripted prompts must then answer Yes.
  host.prompts().answers = {false};
  QTest::mouseClick(child<QPushButton>(window, "cmdDelete"), Qt::LeftButton);
  QCOMPARE(table->model()->rowCount(), int(rows.size()));
  // Declining must not make the host read its history again.
  QVERIFY(!host.historyStale);
  QTest::mouseClick(child<QPushButton>(window, "cmdDelete"), Qt::LeftButton);
  const QString question = host.prompts().texts().last();
  QVERIFY2(question.startsWith(QStringLiteral("Delete these 2 drawings from the history?")),
           qPrintable(question));
  // The table shows the newest drawing first, so row 0 is the last generated one and the question
  // has to name its date.
  QVERIFY(question.contains(QString::fromStdString(dateText(rows.back().gameDate))));
  QCOMPARE(table->model()->rowCount(), int(rows.size()) - 2);
  QVERIFY(host.historyStale);
  // Read back from the store, so the drawings are gone from the file and not just from the table.
  QCOMPARE(host.storedRows().size(), rows.size() - 2);
  window->close();
}

void BrowseDrawingsTest::correctionChecksAndShowsOldAndNew() {
  const GameProfile& profile = profileFor(GameId::Ternavix);
  TempFolder folder;
  const Date monday = makeDate(2024, 6, 10);
  // The midday drawing 123 is the one to correct. The evening drawing 456 of the same day is there
  // to block a move to the evening.
  writeHistory(profile, folder.path(),
               {digitRow(monday, {1, 2, 3}, false), digitRow(monday, {4, 5, 6}, true),
                digitRow(makeDate(2024, 6, 11), {7, 8, 9}, true)});
  TestHost host(profile, folder.path());
  host.show();
  BrowseDrawingsWindow* window = showBrowseDrawings(host);
  QTableView* table = child<QTableView>(window, "tblDrawings");
  // Rows: 6/11 Evening, 6/10 Evening, 6/10 MidDay.
  QCOMPARE(table->model()->data(table->model()->index(2, 2)).toString(), QStringLiteral("MidDay"));
  // Row 2 is the midday drawing of 6/10: the newest day comes first, and within a day Evening
  // stands above MidDay.
  table->selectRow(2);
  QTest::mouseClick(child<QPushButton>(window, "cmdCorrect"), Qt::LeftButton);
  CorrectDrawingDialog* form = window->correctDialog();
  QVERIFY(form);
  QCOMPARE(child<QLabel>(form, "lblStoredDrawing")->text(),
           QStringLiteral("Stored:  Monday 6/10/2024, MidDay: 123"));
  QCOMPARE(form->box(0)->text(), QStringLiteral("1"));
  QVERIFY(child<QRadioButton>(form, "optMidDay")->isChecked());

  // One refused entry: the text for the first box, the date, the drawing time, and the exact
  // message expected.
  struct Step {
    const char* name;
    QString box1;
    QDate date;
    bool evening;
    QString message;
  };
  // 6/15/2024 is itself a Saturday with midday chosen, so the second step breaks two rules at
  // once. The future date message is the one expected, which fixes the order of the checks.
  const Step refused[] = {
      {"digit out of range", "x", QDate(2024, 6, 10), false,
       QString::fromStdString(entryDialogTexts(profile.id).rangeMessages[0])},
      {"future", "9", QDate(2024, 6, 15), false, kFutureDateMessage},
      {"midday on a Saturday", "9", QDate(2024, 6, 8), false,
       QString::fromStdString(noMiddayDrawingMessage(makeDate(2024, 6, 8)))},
      {"second evening drawing", "9", QDate(2024, 6, 10), true,
       "The Evening drawing for 6/10/2024 is already in the history: 456\nNothing was changed."},
  };
  for (const Step& step : refused) {
    // The form keeps what the previous step entered, so each step sets the box, the date and the
    // time anew.
    form->box(0)->setText(step.box1);
    // A date after today stays as chosen (it is refused, not quietly shown as today).
    form->dateEdit()->setDate(step.date);
    QCOMPARE(form->dateEdit()->date(), step.date);
    (step.evening ? form->eveningOption() : form->middayOption())->setChecked(true);
    // The prompts pile up over the steps, so the number before the click is kept to show that the
    // click adds exactly one.
    const std::size_t before = host.prompts().shown.size();
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(host.prompts().texts().last(), step.message);
    // Refused without first asking "Replace the stored drawing ...?".
    QCOMPARE(host.prompts().shown.size(), before + 1);
    QVERIFY2(!host.prompts().shown.back().isQuestion, step.name);
    QVERIFY2(!host.historyStale, step.name);
  }
  // Typing or picking a date after today is refused with the entry dialog's message at once.
  form->dateEdit()->setDate(QDate(2024, 6, 15));
  // setDate doesn't emit editingFinished, so the signal is emitted by hand to stand for the end of
  // typing.
  emit form->dateEdit()->editingFinished();
  QCOMPARE(host.prompts().texts().last(), kFutureDateMessage);
  QCOMPARE(form->dateEdit()->date(), QDate(2024, 6, 15));
  // After the refusals, the first stored row is still the original 123.
  QCOMPARE(host.storedRows().front(), digitRow(monday, {1, 2, 3}, false));

  // A valid correction: the question shows the old and the new drawing.
  form->box(0)->setText(QStringLiteral("9"));
  // The day and time are those of the stored drawing itself. Saving must not treat the drawing
  // under correction as a second midday drawing of that day.
  form->dateEdit()->setDate(QDate(2024, 6, 10));
  form->middayOption()->setChecked(true);
  QCOMPARE(child<QLabel>(form, "lblCorrectedDrawing")->text(),
           QStringLiteral("Corrected:  Monday 6/10/2024, MidDay: 923"));
  saveShot(form, "correct_drawing");
  QTest::mouseClick(form->saveButton(), Qt::LeftButton);
  const QString question = host.prompts().texts().last();
  QVERIFY2(question.contains("Monday 6/10/2024, MidDay: 123") &&
               question.contains("Monday 6/10/2024, MidDay: 923"),
           qPrintable(question));
  QVERIFY(host.historyStale);
  // The dialog may go away only when events are processed, so this check is repeated for a while
  // instead of being made once.
  QTRY_VERIFY(!window->correctDialog());
  // Day and time didn't change, so the corrected drawing keeps row 2; column 3 shows its number.
  QCOMPARE(table->model()->data(table->model()->index(2, 3)).toString(), QStringLiteral("923"));
  window->close();
}

void BrowseDrawingsTest::restoreBackupAndUndo() {
  const GameProfile& profile = profileFor(GameId::Hexavix);
  TempFolder folder;
  std::vector<DrawRecord> rows;
  generateSyntheticDrawings(profile, makeDate(2024, 1, 1), makeDate(2024, 2, 29), 9, 0,
                            [&](const DrawRecord& r) { rows.push_back(r); });
  writeHistory(profile, folder.path(), rows);
  TestHost host(profile, folder.path());
  host.show();
  RestoreBackupWindow* window = showRestoreBackup(host);
  // No backup yet.
  QVERIFY(!window->restoreButton()->isEnabled());
  QVERIFY(window->summaryLabel()->text().contains("was not found"));
  QVERIFY(!window->undoButton()->isEnabled());

  // The deletion goes through a separate store, behind the window's back. It leaves a backup of
  // the history as it was before, and the window shows that only after refresh().
  HistoryStore store(profile, folder.path());
  const std::vector<DrawRecord> gone = {rows[0], rows[4]};
  QVERIFY(deleteDrawings(store, gone).ok());
  window->refresh();
  QVERIFY(window->restoreButton()->isEnabled());
  // The backup has the full history and the current file two drawings less, so restoring adds 2
  // and removes or changes none.
  QCOMPARE(window->summaryLabel()->text(),
           QStringLiteral("The backup \"vrlotto.bak\" holds %1 drawings from 1/3/2024 to 2/28/2024.\n"
                          "The current history holds %2 drawings.\n"
                          "Putting it back adds 2 drawings, removes 0 and changes 0.")
               .arg(rows.size())
               .arg(rows.size() - 2));
  QCOMPARE(window->differences()->count(), 2);
  // The first drawing of the history, from 1/3/2024, was one of the two deleted and leads the list
  // of differences.
  QVERIFY(window->differences()->item(0)->text().startsWith("Added: Wednesday 1/3/2024: "));
  saveShot(window, "restore_backup");

  QTest::mouseClick(window->restoreButton(), Qt::LeftButton);
  // The question is the last but one prompt, because another message follows it once the backup
  // has been put back.
  QVERIFY(host.prompts().texts().at(host.prompts().texts().size() - 2).startsWith("Put the backup back"));
  QCOMPARE(host.storedRows().size(), rows.size());
  QVERIFY(host.historyStale);
  QVERIFY(window->undoButton()->isEnabled());
  // The history and the backup are now the same, so nothing is left to list.
  QCOMPARE(window->differences()->count(), 0);

  // Cleared so that the check below shows the undo setting the flag itself, not what the restore
  // left behind.
  host.historyStale = false;
  QTest::mouseClick(window->undoButton(), Qt::LeftButton);
  // Undo goes back to the state just before the restore, with the two drawings missing again, and
  // can't be pressed a second time.
  QCOMPARE(host.storedRows().size(), rows.size() - 2);
  QVERIFY(host.historyStale);
  QVERIFY(!window->undoButton()->isEnabled());
  window->close();
}

QTEST_MAIN(BrowseDrawingsTest)
#include "browse_drawings_uitest.moc"
