// The digit main window of ternavix and tetravix, offscreen with fake
// services: start state, History and its redisplay, the stale reload, Check #
// through the prompts, the details window, Past Year and Overdue sorting only
// when needed, Escape, closing, and the history file's failures.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>
#include <fstream>
#include <memory>

#include "digit/check_number.h"
#include "digit/digit_views.h"
#include "digit/widgets/digit_list_box.h"
#include "digit/widgets/digit_main_window.h"
#include "digit/widgets/view_details.h"
#include "digit_window_harness.h"
#include "shell/window_closing.h"
#include "store/foreign_connection.h"
#include "store/history_store.h"

using namespace quinova;
using quinova::testing::addDigitPrograms;
using quinova::testing::CloseRecorder;
using quinova::testing::digitRow;
using quinova::testing::gameDigits;

namespace {

// Drives a real digit main window through clicks, keys and queued prompt answers, then compares
// its labels, list rows and model with expected values. A Harness writes its fixture rows before
// the window is opened or created, and keeps the same rows in memory so that the statistics engine
// can compute the expected ranking independently. PaintWatcher tells a fresh sort from a redisplay
// by catching the waiting message as it is painted, so its flag has to be cleared before a press
// that is judged separately. Clicks run their handlers to the end before returning, so prompt
// answers must be queued first and results can be read straight after.
const Date kToday = quinova::testing::kHarnessToday;
const char* const kSorting = " Sorting results - please wait....";

Date daysAgo(int n) {
  return kToday - std::chrono::days{n};
}

// The most drawn straight number is drawn four times (its first drawing far
// back), the next three times, and so on, so that the ranking has no ties;
// two drawings lie inside the past year, one exactly 365 days back, one a
// day further.
std::vector<DrawRecord> fixtureHistory(const GameProfile& p) {
  // Rows are written with four digits for both games and gameDigits fits them to the profile. For
  // ternavix the leading digit goes, so 0712 becomes 712 and 3901 becomes 901, which is why the
  // fixture's five numbers stay distinct in either game.
  const auto digits = [&p](std::vector<int> d) { return gameDigits(p, std::move(d)); };
  return {
      digitRow(makeDate(2019, 1, 1), digits({0, 0, 7, 0}), false),
      digitRow(daysAgo(400), digits({0, 0, 7, 0}), true),
      digitRow(makeDate(2020, 1, 1), digits({0, 0, 7, 0}), false),
      digitRow(daysAgo(300), digits({0, 0, 7, 0}), true),
      digitRow(daysAgo(365), digits({1, 2, 3, 4}), false),
      digitRow(makeDate(2018, 5, 5), digits({1, 2, 3, 4}), true),
      digitRow(daysAgo(366), digits({1, 2, 3, 4}), true),
      digitRow(daysAgo(1), digits({3, 9, 0, 1}), false),
      digitRow(kToday, digits({0, 7, 1, 2}), true),
      digitRow(makeDate(2010, 1, 1), digits({5, 5, 6, 5}), false),
      digitRow(makeDate(2011, 1, 1), digits({5, 5, 6, 5}), false),
  };
}

// Records what List1 showed each time it was painted.
class PaintWatcher : public QObject {
 public:
  explicit PaintWatcher(DigitListBox* list) : list_(list) { list->viewport()->installEventFilter(this); }
  bool sawSorting = false;
  // Optional hook that runs inside the paint event, while the window's load or sort is still on
  // the call stack. It lets a test act in the middle of that work.
  std::function<void()> onSortingPaint;
  bool eventFilter(QObject*, QEvent* event) override {
    // The row count is tested before item(1) is read, so a shorter list never yields a null item
    // here. The waiting state is recognised by exactly three rows with the message in the middle
    // one.
    if (event->type() == QEvent::Paint && list_->count() == 3 &&
        list_->item(1)->text() == QLatin1String(kSorting)) {
      sawSorting = true;
      // Calling an empty std::function throws, and most tests set no hook, hence the test first.
      if (onSortingPaint) onSortingPaint();
    }
    // Returning false lets the paint go on to the viewport, so watching does not change what is
    // drawn.
    return false;
  }

 private:
  DigitListBox* list_;
};

struct Harness : quinova::testing::DigitHarnessBase {
  // The base is constructed first, so the profile is ready when the fixture is built from it. With
  // withHistory false no rows are written, and the test supplies its own database file or leaves
  // it missing.
  explicit Harness(GameId game, bool withHistory = true) : quinova::testing::DigitHarnessBase(game) {
    if (withHistory) writeRows(fixtureHistory(profile));
  }
  QStringList bigLabels() const {
    QStringList out;
    for (int i = 0; i < profile.ballCount; ++i) out << labelText(kBigLabelNames[i]);
    return out;
  }
  std::vector<std::string> listRows() const { return window->list1()->rows(); }
  // Finds the first row with the given prefix, since rfind with position 0 can match at the start
  // of the text and nowhere else. Returns -1 when there is none, which callers must rule out
  // before using the result as a row.
  int rowStartingWith(const std::string& start) const {
    const auto all = listRows();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].rfind(start, 0) == 0) return static_cast<int>(i);
    return -1;
  }
  int rowEqualTo(const std::string& text) const {
    const auto all = listRows();
    const auto it = std::find(all.begin(), all.end(), text);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
  }
  void select(int row) const { window->list1()->setCurrentRow(row); }
  // The row must exist, as its item is used unchecked. Scrolling comes first because
  // visualItemRect is in viewport coordinates: for a row out of view the centre would lie outside
  // the viewport and the click would miss it.
  void doubleClickRow(int row) const {
    DigitListBox* list = window->list1();
    list->scrollToItem(list->item(row));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  // The history view the engine computes from the fixture, with the first
  // draws of the same seeded random source as the window's.
  DigitView expectedHistory() const {
    VectorCursor cursor(rows);
    RandomSource random(12345);
    DigitStatistics stats = emptyDigitStatistics(profile);
    // QVERIFY can't be used here because on failure it returns without a value, and this function
    // must return a view. qFatal ends the run instead.
    if (!LoadDigitHistory(stats, cursor, profile, kToday, random).ok())
      qFatal("the fixture history did not load");
    return digitHistoryView(profile, stats, true);
  }
  // Ranking rows start with one space for four digits and two for three, giving " 0070" and "
  // 070". Prefix searches need this padding to match.
  std::string lead() const { return profile.ballCount == 4 ? " " : "  "; }
  // Turns a four digit literal into the game's own number by skipping its first character, so
  // "0070" gives "070" for ternavix. The literal must be four characters long for the result to
  // have the right width.
  std::string straight(const char* fourDigits) const {
    return profile.ballCount == 4 ? fourDigits : std::string(fourDigits + 1);
  }
  // Stores a drawing through a second HistoryStore on the same folder, so the window gets no
  // notice of it; a test that wants it read calls markHistoryStale itself. A failing QVERIFY
  // leaves just this helper: the row is then not added to the in-memory list, and the calling test
  // carries on although it is marked as failed.
  void append(const DrawRecord& record) {
    HistoryStore entry(profile, folder.path());
    QVERIFY(entry.append(record).ok());
    rows.push_back(record);
  }
};

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with the same name plus _data supplies its
// rows. Tests that must hold in both programs take the game from such a row and build a new
// Harness for it, so no window or file is carried over from one row to the next.
class DigitMainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { trackWindowOrder(); }

  void startState_data() { addDigitPrograms(); }
  void startState() {
    QFETCH(GameId, game);
    Harness h(game);
    DigitMainWindow& w = h.open();
    const bool tetra = game == GameId::Tetravix;
    QCOMPARE(w.objectName(), tetra ? QStringLiteral("VRP4Main") : QStringLiteral("VRP3"));
    QCOMPARE(w.windowTitle(), tetra ? QStringLiteral("VR TETRAVA Lottery") : QStringLiteral("VR Numbers"));
    // The two programs share most button names but differ in this one: tetravix has Pastyear and
    // ternavix has Overdue. Both need loaded statistics, so the button starts disabled.
    const char* fourth = tetra ? "Pastyear" : "Overdue";
    for (const char* name : {"Command1", "Quit", "Continue", "QuickPick", "CheckEntry", fourth})
      QVERIFY2(!h.button(name)->isEnabled(), name);
    for (const char* name : {"History", tetra ? "EnterResults" : "Command3", "Command2"})
      QVERIFY2(h.button(name)->isEnabled(), name);
    // The other program's button must not exist at all, rather than be present and disabled.
    QVERIFY(!h.button(tetra ? "Overdue" : "Pastyear"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(h.button("History")));
    QCOMPARE(h.button(fourth)->text(), tetra ? QStringLiteral("Past Year") : QStringLiteral("Overdue"));
    QCOMPARE(h.button("CheckEntry")->text(), QStringLiteral("Check #"));
    QCOMPARE(h.button("Command1")->toolTip(),
             tetra ? QStringLiteral("Start Drawing Simulations") : QStringLiteral("Start New Drawings"));
    QCOMPARE(h.button("History")->toolTip(), tetra ? QStringLiteral("Load past winning numbers") : QString());
    QCOMPARE(h.button("QuickPick")->parentWidget(), w.centralWidget());
    QCOMPARE(h.button("Continue")->parentWidget()->objectName(), QStringLiteral("Frame1"));

    QVERIFY(!w.menuAction(QStringLiteral("mnuFPrint"))->isEnabled());
    QCOMPARE(w.menuAction(QStringLiteral("mnuFPrint"))->text(),
             tetra ? QStringLiteral("Print Top 50 Straight Winners")
                   : QStringLiteral("Print Winning Number Summary"));
    QCOMPARE(w.menuAction(QStringLiteral("mnuFPrint"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(w.menuAction(QStringLiteral("mnuFExit"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    QCOMPARE(w.menuAction(QStringLiteral("mnuByDate"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(w.menuAction(QStringLiteral("mnuByDate"))->text(),
             tetra ? QStringLiteral("Get results for a specific date")
                   : QStringLiteral("Get Results for a specific date"));
    QCOMPARE(w.menuAction(QStringLiteral("mnuHPB"))->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(w.menuAction(QStringLiteral("mnuHAbout"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    QCOMPARE(w.menuAction(QStringLiteral("mnuHAbout"))->text(),
             QStringLiteral("About the RO Rozudud Quinova"));
    QVERIFY(w.findChild<QMenu*>(tetra ? QStringLiteral("mnuFile") : QStringLiteral("File")));

    QCOMPARE(h.labelText("Label7"), QStringLiteral("Top Winning Numbers"));
    QCOMPARE(h.labelText("Label8"), QStringLiteral("Click History button to get started"));
    QCOMPARE(h.labelText("Games"), tetra ? QStringLiteral("Total Games:") : QStringLiteral("Game #:"));
    for (const QString& label : h.bigLabels()) QVERIFY(label.isEmpty());
    // Comparing existence with tetra checks both directions at once: these controls are present in
    // tetravix and absent in ternavix. Shape1_2 below exists in both, in keeping with one shape
    // fewer for the three digit game.
    QCOMPARE(w.control(QStringLiteral("Label3_1")) != nullptr, tetra);
    QCOMPARE(w.control(QStringLiteral("Shape1_3")) != nullptr, tetra);
    QVERIFY(w.control(QStringLiteral("Shape1_2")));
    QVERIFY(w.control(tetra ? QStringLiteral("Image2") : QStringLiteral("Image1")));
    QCOMPARE(w.control(tetra ? QStringLiteral("Image2") : QStringLiteral("Image1"))->toolTip(),
             QStringLiteral("Click here to go to Official RO Rozudud Home Page"));
    if (tetra) {
      QCOMPARE(h.labelText("Label6_0"), QStringLiteral(" # of times won"));
      QCOMPARE(h.labelText("DateLbl_1"), QStringLiteral(" Last Date Drawn"));
      QVERIFY(QFontInfo(w.list1()->font()).fixedPitch());
    } else {
      QCOMPARE(h.labelText("Label5_0"),
               QStringLiteral("Number Drawn          times won           Last Date"));
      QVERIFY(!w.control(QStringLiteral("Label6_0")));
    }
    QCOMPARE(w.list1()->objectName(), QStringLiteral("List1"));
    QCOMPARE(w.list1()->count(), 0);
    QCOMPARE(w.list1()->toolTip(), tetra ? QStringLiteral("DoubleClick on a number for more details")
                                         : QStringLiteral("DoubleClick a number for more details"));
    QCOMPARE(w.progressBar()->objectName(), QStringLiteral("ProgressBar1"));
    QVERIFY(!w.progressBar()->isVisible());
    QCOMPARE(w.progressBar()->minimum(), 0);
    // The maximum is the highest straight number of the game, 9999 or 999, not the number of
    // drawings.
    QCOMPARE(w.progressBar()->maximum(), tetra ? 9999 : 999);
    QCOMPARE(w.control(QStringLiteral("StatusBar1")), static_cast<QWidget*>(w.statusBar()));
    QCOMPARE(w.statusPanel(1)->text(), QStringLiteral("First Game in History:"));
    QCOMPARE(w.statusPanel(2)->text(), QString());
    QCOMPARE(w.statusPanel(3)->text(), QStringLiteral("Last Game in History:"));
    QVERIFY(h.fakes.prompts->shown.empty());
    // The window holds a read view of the database from the start, before History is pressed.
    // closingClosesTheDetailsWindow checks that closing releases it.
    QVERIFY(w.datGameData().readViewOpen());
  }

  void historyShowsTheRankingAndRedisplaysWithoutReading_data() { addDigitPrograms(); }
  void historyShowsTheRankingAndRedisplaysWithoutReading() {
    QFETCH(GameId, game);
    Harness h(game);
    DigitMainWindow& w = h.open();
    const bool tetra = game == GameId::Tetravix;
    QSignalSpy shown(&w, &DigitMainWindow::historyShown);
    PaintWatcher watcher(w.list1());
    h.button("History")->click();

    QVERIFY(watcher.sawSorting);
    // The expectation is computed before the extra drawing is appended further down, so it stays
    // the eleven-row view and can serve for the redisplay too.
    const DigitView expected = h.expectedHistory();
    QCOMPARE(h.listRows(), rowTexts(expected.rows));
    // Spells out one row by hand, so that an error shared by the window and the engine's own view
    // would still show. 0070 was drawn four times, and the date is its latest drawing, 300 days
    // back. For tetravix the row is a space, 0070, nine spaces, 4, six spaces and the date.
    QCOMPARE(h.listRows().front(),
             h.lead() + h.straight("0070") + (tetra ? std::string(9, ' ') : std::string(24, ' ')) + "4" +
                 (tetra ? std::string(6, ' ') : std::string(22, ' ')) + dateText(daysAgo(300)));
    // 0 is the digit drawn most in the fixture: for tetravix twelve times in the four 0070
    // drawings and once each in 3901 and 0712, fourteen in all.
    QCOMPARE(h.bigLabels().front(), QStringLiteral("0"));
    QStringList expectedLabels;
    for (const std::string& l : expected.bigLabels) expectedLabels << q(l);
    QCOMPARE(h.bigLabels(), expectedLabels);
    QCOMPARE(h.labelText("Label7"), QStringLiteral("Top Past Individual Numbers"));
    QCOMPARE(h.labelText("Label8"), QStringLiteral("Top Previous Straight Winners"));
    QCOMPARE(h.labelText("Games"), QStringLiteral("History Games: 11"));
    QCOMPARE(w.windowTitle(), (tetra ? QStringLiteral("VR TETRAVA - Results thru ")
                                     : QStringLiteral("VR Numbers (Varu3) - Results thru ")) +
                                  q(dateText(kToday)));
    // The earliest drawing is the tenth entry of the fixture and the latest is the ninth, so
    // taking the first and last entries as listed would give the wrong dates.
    QCOMPARE(w.statusPanel(1)->text(), QStringLiteral("First Game in History: 1/1/2010 "));
    QCOMPARE(w.statusPanel(3)->text(), QStringLiteral("Last Game in History: 12/15/2026 "));
    QVERIFY(!w.progressBar()->isVisible());
    // History is disabled while its own view is up to date on screen. Another view, or marking the
    // history stale, enables it again.
    QVERIFY(!h.button("History")->isEnabled());
    for (const char* name : {"Command1", "QuickPick", "CheckEntry", tetra ? "Pastyear" : "Overdue"})
      QVERIFY2(h.button(name)->isEnabled(), name);
    QVERIFY(!h.button("Quit")->isEnabled());
    QVERIFY(!h.button("Continue")->isEnabled());
    // In tetravix printing becomes available with the history itself. In ternavix it stays
    // disabled here and is enabled by the Overdue view, as overdueSortsOnlyWhenNeeded checks.
    QCOMPARE(w.menuAction(QStringLiteral("mnuFPrint"))->isEnabled(), tetra);
    QCOMPARE(shown.count(), 1);
    QVERIFY(w.model().historyLoaded);

    // Another view, then History again: a drawing stored behind the window's
    // back (not marked stale) is not read; the same list comes back.
    h.button(tetra ? "Pastyear" : "Overdue")->click();
    // Kept because the tetravix redisplay must leave this text as the Past Year view wrote it,
    // while ternavix replaces it with the history count.
    const QString gamesAfterView = h.labelText("Games");
    QVERIFY(h.button("History")->isEnabled());
    h.append(digitRow(kToday, tetra ? std::vector<int>{9, 9, 9, 9} : std::vector<int>{9, 9, 9}, false));
    // The first load has already set the flag. Without this reset the check after the next press
    // could not tell a redisplay from a new sort.
    watcher.sawSorting = false;
    h.button("History")->click();
    QVERIFY(!watcher.sawSorting);
    QCOMPARE(h.listRows(), rowTexts(expected.rows));
    QCOMPARE(h.bigLabels(), expectedLabels);
    // Still 11 although the file now holds twelve drawings, which shows that the statistics in
    // memory were reused.
    QCOMPARE(w.model().stats().historyGameCount, 11);
    // tetravix writes Games only when it reads; ternavix on every press.
    QCOMPARE(h.labelText("Games"), tetra ? gamesAfterView : QStringLiteral("History Games: 11"));
    QCOMPARE(shown.count(), 2);
    QVERIFY(h.fakes.prompts->shown.empty());
  }

  void staleHistoryIsReadAgain_data() { addDigitPrograms(); }
  void staleHistoryIsReadAgain() {
    QFETCH(GameId, game);
    Harness h(game);
    DigitMainWindow& w = h.open();
    const bool tetra = game == GameId::Tetravix;
    h.button("History")->click();
    h.button(tetra ? "Pastyear" : "Overdue")->click();

    h.append(digitRow(kToday, tetra ? std::vector<int>{8, 8, 8, 8} : std::vector<int>{8, 8, 8}, false));
    QSignalSpy stale(&w, &DigitMainWindow::historyStaleMarked);
    // The append alone changes nothing: this press redisplays the stored history and disables the
    // button again. That gives the next lines a disabled button on which to see the effect of
    // markHistoryStale.
    h.button("History")->click();  // still showing the stored history
    QVERIFY(!h.button("History")->isEnabled());
    w.markHistoryStale();
    QCOMPARE(stale.count(), 1);
    QVERIFY(h.button("History")->isEnabled());
    // The past year flag is set in tetravix alone, the program that has that list.
    QCOMPARE(w.model().pastYearStale, tetra);

    // Created after the first load, so sawSorting can come only from the reading that follows.
    PaintWatcher watcher(w.list1());
    h.button("History")->click();
    QVERIFY(watcher.sawSorting);
    QCOMPARE(w.model().stats().historyGameCount, 12);
    QCOMPARE(h.labelText("Games"), QStringLiteral("History Games: 12"));
    // ternavix's ties (three numbers drawn once) come in the order of this
    // run's pivot draws.
    if (tetra) QCOMPARE(h.listRows(), rowTexts(h.expectedHistory().rows));
    // The 6 is the five distinct numbers of the fixture plus the one just appended. The total
    // doesn't depend on the order of ties, so it can be checked for both games.
    QCOMPARE(h.listRows().size(), std::size_t{6 + 3 + 10});
    QVERIFY(h.rowStartingWith(h.lead() + h.straight("8888")) >= 0);
    QVERIFY(!w.model().historyStale);
    QVERIFY(!h.button("History")->isEnabled());

    // The list view of the fourth button is built again with the new drawing.
    watcher.sawSorting = false;
    h.button(tetra ? "Pastyear" : "Overdue")->click();
    QVERIFY(watcher.sawSorting);
    if (tetra) {
      // Today's two drawings first, in the order the exchange sort leaves them.
      QCOMPARE(h.listRows().at(0).substr(0, 9), std::string(" 0712 (E)"));
      QCOMPARE(h.listRows().at(1).substr(0, 9), std::string(" 8888 (M)"));
      // Four fixture drawings lie within the past year, and today's added one makes five.
      QCOMPARE(h.labelText("Games"), QStringLiteral("Total Games: 5"));
    } else {
      // 888 and 712 were both last drawn today, so they take the last two of the 1000 rows, 998
      // and 999. Their order between themselves is left open.
      QVERIFY(h.rowStartingWith("  888") >= 998);
    }
  }

  void checkNumberAsksUntilValid_data() {
    QTest::addColumn<GameId>("game");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("checked");
    const QString notNumeric = QStringLiteral("Only valid numbers can be checked!");
    const QString range4 = QStringLiteral("Please enter a number between 0000 and 9999");
    const QString range3 = QStringLiteral("Please enter a number between 000 and 999");
    // Five answers give four messages, as the last is accepted. 70 is numeric and within the range
    // but lacks its leading zeros, so it is refused with the range message: the number must be
    // typed in full width. 12.5 counts as not numeric, whatever its length.
    QTest::newRow("tetravix") << GameId::Tetravix
                              << QStringList{QStringLiteral("abc"), QStringLiteral("70"),
                                             QStringLiteral("12345"), QStringLiteral("12.5"),
                                             QStringLiteral("0070")}
                              << QStringList{notNumeric, range4, range4, notNumeric}
                              << QStringLiteral("0070");
    // -12 is three characters long and numeric, so it gets the range message, while 1e3 is refused
    // as not numeric. The spaces around 070 are dropped before it is judged, and the number is
    // shown without them.
    QTest::newRow("ternavix") << GameId::Ternavix
                              << QStringList{QStringLiteral("-12"), QStringLiteral("1e3"),
                                             QStringLiteral(" 070 ")}
                              << QStringList{range3, notNumeric} << QStringLiteral("070");
  }
  void checkNumberAsksUntilValid() {
    QFETCH(GameId, game);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, messages);
    QFETCH(QString, checked);
    Harness h(game);
    h.open();
    const bool tetra = game == GameId::Tetravix;
    h.button("History")->click();
    // The answers are queued before the click because the whole asking loop runs inside it. An
    // empty queue would count as a cancel.
    for (const QString& a : answers) h.fakes.prompts->inputs.push_back(a);
    h.button("CheckEntry")->click();

    QCOMPARE(h.fakes.prompts->texts(), messages);
    for (const auto& m : h.fakes.prompts->shown) {
      QCOMPARE(m.icon, PromptIcon::None);
      QCOMPARE(m.title, q(h.profile.appTitle));
    }
    // As many prompts as answers means that each refusal asked again and that the asking stopped
    // at the first valid number.
    QCOMPARE(h.fakes.prompts->inputPrompts.size(), answers.size());
    QCOMPARE(h.fakes.prompts->inputPrompts.front(),
             tetra ? QStringLiteral("Enter the number you'd like to check")
                   : QStringLiteral("Enter the number you'd like to check?"));
    QStringList digits;
    for (QChar c : checked) digits << QString(c);
    QCOMPARE(h.bigLabels(), digits);
    QCOMPARE(h.labelText("Label7"), QStringLiteral("Number You Are Checking"));
    QCOMPARE(h.labelText("Label8"), QStringLiteral("Winning History Data for ") + checked);
    // The ternavix row has 23 spaces between count and date here, against 22 in the history
    // ranking, so the two texts can't share one expected string.
    const std::string row =
        tetra ? " 0070" + std::string(9, ' ') + "4" + std::string(6, ' ') + dateText(daysAgo(300))
              : "  070" + std::string(24, ' ') + "4" + std::string(23, ' ') + dateText(daysAgo(300));
    QCOMPARE(h.listRows(), (std::vector<std::string>{row, " "}));
    QVERIFY(h.button("History")->isEnabled());
  }

  void checkNumberCancelOnlyEnablesHistory() {
    Harness h(GameId::Tetravix);
    DigitMainWindow& w = h.open();
    h.button("History")->click();
    const auto before = h.listRows();
    const QStringList labels = h.bigLabels();
    h.button("CheckEntry")->click();  // no answer queued: cancelled
    // One prompt and no message: a cancel ends the asking at once and is not treated as invalid
    // input.
    QCOMPARE(h.fakes.prompts->inputPrompts.size(), 1);
    QVERIFY(h.fakes.prompts->shown.empty());
    QCOMPARE(h.listRows(), before);
    QCOMPARE(h.bigLabels(), labels);
    QCOMPARE(h.labelText("Label7"), QStringLiteral("Top Past Individual Numbers"));
    // The history view is still on screen, yet the button is enabled. Opening the prompt is enough
    // for that, even when nothing comes of it.
    QVERIFY(h.button("History")->isEnabled());
    QVERIFY(w.model().historyLoaded);
  }

  void detailsWindowListsEveryDrawingOldestFirst_data() { addDigitPrograms(); }
  void detailsWindowListsEveryDrawingOldestFirst() {
    QFETCH(GameId, game);
    Harness h(game);
    DigitMainWindow& w = h.open();
    h.button("History")->click();
    const std::string top = h.straight("0070");
    h.doubleClickRow(0);
    QVERIFY(h.fakes.prompts->shown.empty());
    // A QPointer turns null when the window is deleted, which the closing step below relies on. A
    // plain pointer would be left dangling.
    QPointer<ViewDetails> view = w.viewDetails();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QCOMPARE(view->objectName(), QStringLiteral("ViewDetails"));
    QCOMPARE(view->windowTitle(), QStringLiteral("View Details"));
    QCOMPARE(view->title(), q("Winning History Details for: " + top));
    // The fixture lists the drawing of 400 days back before the one of 1/1/2020, so this order
    // shows that the details are sorted by date and not taken as stored. A false flag in a fixture
    // row appears as MidDay and a true one as Evening.
    QCOMPARE(view->shownRows(), (std::vector<DetailsRow>{{top, "1/1/2019", "MidDay"},
                                                         {top, "1/1/2020", "MidDay"},
                                                         {top, dateText(daysAgo(400)), "Evening"},
                                                         {top, dateText(daysAgo(300)), "Evening"}}));

    // Enter on another row refills the same window.
    const int row = h.rowStartingWith(h.lead() + h.straight("1234"));
    QVERIFY(row > 0);
    h.select(row);
    w.list1()->setFocus();
    QTest::keyClick(w.list1(), Qt::Key_Return);
    // The same pointer means that the open window was refilled, not replaced. Its three rows are
    // the drawings of 1234, whose earliest is the second of the three in the fixture.
    QCOMPARE(w.viewDetails(), view.data());
    QCOMPARE(view->shownRows().size(), std::size_t{3});
    QCOMPARE(view->shownRows().front().date, std::string("5/5/2018"));

    // Rows without a straight number do nothing.
    const auto all = h.listRows();
    for (int r : {h.rowEqualTo(" "), h.rowStartingWith(tetra() ? "Top Picked" : "Numbers Sorted"),
                  static_cast<int>(all.size()) - 1}) {
      // A search that found nothing gives -1, and doubleClickRow would then work on a null item,
      // so the row is checked before it is used.
      QVERIFY(r >= 0);
      h.doubleClickRow(r);
    }
    // Still the three rows from before: a row without a straight number neither empties nor
    // refills the open details window.
    QCOMPARE(view->shownRows().size(), std::size_t{3});
    QVERIFY(h.fakes.prompts->shown.empty());

    // Close; the next request opens a fresh window.
    view->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // A delete requested with deleteLater is carried out when its event is delivered, and no event
    // loop returns control during the test. Sending the deferred deletes by hand makes the check
    // on the pointer below meaningful.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!view);
    h.doubleClickRow(0);
    QVERIFY(w.viewDetails());
    QCOMPARE(w.viewDetails()->shownRows().size(), std::size_t{4});
  }

  void neverWonRowsAndEmptySelection_data() {
    QTest::addColumn<GameId>("game");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("message");
    // The two programs word the message differently, and the tetravix text ends with a space that
    // belongs to the comparison. Neither 4444 nor 444 occurs in the fixture.
    QTest::newRow("tetravix") << GameId::Tetravix << QStringLiteral("4444")
                              << QStringLiteral("No history info - that Straight number has never won ");
    QTest::newRow("ternavix") << GameId::Ternavix << QStringLiteral("444")
                              << QStringLiteral("No history info - that number has never won");
  }
  void neverWonRowsAndEmptySelection() {
    QFETCH(GameId, game);
    QFETCH(QString, asked);
    QFETCH(QString, message);
    Harness h(game);
    DigitMainWindow& w = h.open();
    h.button("History")->click();
    // Nothing selected: Enter and a double click on the empty part do nothing.
    w.list1()->clearSelection();
    w.list1()->setFocus();
    QTest::keyClick(w.list1(), Qt::Key_Enter);
    QVERIFY(!w.viewDetails());
    QVERIFY(h.fakes.prompts->shown.empty());

    h.fakes.prompts->inputs.push_back(asked);
    h.button("CheckEntry")->click();
    // A valid number that was never drawn still gets a row, with Never in place of the date.
    // Asking for its details is what brings up the message.
    QVERIFY(q(h.listRows().front()).endsWith(QStringLiteral("Never")));
    h.doubleClickRow(0);
    QCOMPARE(h.fakes.prompts->texts(), QStringList{message});
    QCOMPARE(h.fakes.prompts->shown.front().icon, PromptIcon::Information);
    QVERIFY(!w.viewDetails());
  }

  void pastYearSortsOnlyWhenNeeded() {
    Harness h(GameId::Tetravix);
    DigitMainWindow& w = h.open();
    h.button("History")->click();
    PaintWatcher watcher(w.list1());
    h.button("Pastyear")->click();
    QVERIFY(watcher.sawSorting);
    QVERIFY(!w.progressBar()->isVisible());
    // Newest first; 365 days back is in, 366 is not.
    QCOMPARE(h.listRows(), (std::vector<std::string>{
                               " 0712 (E)     1      " + dateText(kToday),
                               " 3901 (M)     1      " + dateText(daysAgo(1)),
                               " 0070 (E)     4      " + dateText(daysAgo(300)),
                               " 1234 (M)     1      " + dateText(daysAgo(365)),
                           }));
    QCOMPARE(h.labelText("Label7"), QStringLiteral("See Past Year Info Below"));
    QCOMPARE(h.labelText("Label8"), QStringLiteral("Winning Numbers for Past Year"));
    QCOMPARE(h.labelText("Games"), QStringLiteral("Total Games: 4"));
    // Four empty labels: this view has no single number to show in large digits, so those of the
    // history view are cleared.
    QCOMPARE(h.bigLabels(), QStringList(4, QString()));
    QVERIFY(h.button("History")->isEnabled());
    QVERIFY(w.menuAction(QStringLiteral("mnuFPrint"))->isEnabled());

    watcher.sawSorting = false;
    const auto rows = h.listRows();
    h.button("Pastyear")->click();
    QVERIFY(!watcher.sawSorting);
    QCOMPARE(h.listRows(), rows);

    // An append marks the list stale: the next press sorts again (the list it
    // holds until History reads the new drawing).
    w.markHistoryStale();
    h.button("Pastyear")->click();
    QVERIFY(watcher.sawSorting);
    QCOMPARE(h.listRows(), rows);
  }

  void overdueSortsOnlyWhenNeeded() {
    Harness h(GameId::Ternavix);
    DigitMainWindow& w = h.open();
    h.button("History")->click();
    QVERIFY(!w.menuAction(QStringLiteral("mnuFPrint"))->isEnabled());
    PaintWatcher watcher(w.list1());
    h.button("Overdue")->click();
    QVERIFY(watcher.sawSorting);
    QVERIFY(!w.progressBar()->isVisible());
    const auto rows = h.listRows();
    // The list covers all numbers from 000 to 999, drawn or not. The fixture draws five distinct
    // ones, so 995 rows are of numbers never drawn.
    QCOMPARE(rows.size(), std::size_t{1000});
    // Numbers never drawn come first with a count of 0 and Never for the date, starting at 000.
    // The most recently drawn are at the end: 712 from today is last and 901 from yesterday is
    // just before it.
    QCOMPARE(rows.front(), "  000" + std::string(25, ' ') + "0" + std::string(23, ' ') + "Never");
    QCOMPARE(rows.back(), "  712" + std::string(25, ' ') + "1" + std::string(23, ' ') + dateText(kToday));
    QCOMPARE(rows[998].substr(0, 5), std::string("  901"));
    QCOMPARE(h.labelText("Label7"), QStringLiteral("See Overdue Numbers below"));
    QCOMPARE(h.labelText("Label8"), QStringLiteral("Most Overdue Straight Picks"));
    QCOMPARE(h.labelText("Games"), QStringLiteral("History Games: 11"));
    QCOMPARE(h.bigLabels(), QStringList(3, QString()));
    QVERIFY(h.button("History")->isEnabled());
    QVERIFY(w.menuAction(QStringLiteral("mnuFPrint"))->isEnabled());

    watcher.sawSorting = false;
    h.button("Overdue")->click();
    QVERIFY(!watcher.sawSorting);
    QCOMPARE(h.listRows(), rows);
    // Never-drawn rows give the never-won message.
    h.doubleClickRow(0);
    QCOMPARE(h.fakes.prompts->texts(),
             QStringList{QStringLiteral("No history info - that number has never won")});
  }

  void escapePressesTheCancelButton() {
    {
      // The block closes this window before the ternavix one opens, so the two don't compete for
      // the keyboard.
      Harness h(GameId::Tetravix);
      DigitMainWindow& w = h.open();
      QSignalSpy entry(h.button("EnterResults"), &QPushButton::clicked);
      w.list1()->setFocus();
      // The key is sent to the list first and then to the window itself, so the list must not
      // swallow Escape when it has the focus.
      QTest::keyClick(w.list1(), Qt::Key_Escape);
      QCOMPARE(entry.count(), 1);
      QTest::keyClick(&w, Qt::Key_Escape);
      QCOMPARE(entry.count(), 2);
    }
    {
      Harness h(GameId::Ternavix);
      DigitMainWindow& w = h.open();
      QSignalSpy stop(h.button("Quit"), &QPushButton::clicked);
      QSignalSpy entry(h.button("Command3"), &QPushButton::clicked);
      QTest::keyClick(&w, Qt::Key_Escape);
      QCOMPARE(stop.count(), 0);           // Stop disabled: Escape does nothing
      h.button("Quit")->setEnabled(true);  // as a running simulation leaves it
      QTest::keyClick(&w, Qt::Key_Escape);
      QCOMPARE(stop.count(), 1);
      // Escape belongs to Quit in ternavix. The entry button, which Escape presses in tetravix,
      // must stay untouched whether Quit is enabled or not.
      QCOMPARE(entry.count(), 0);
    }
  }

  void aPressDuringTheLoadStartsNoSecondLoad() {
    Harness h(GameId::Ternavix);
    DigitMainWindow& w = h.open();
    QSignalSpy shown(&w, &DigitMainWindow::historyShown);
    PaintWatcher watcher(w.list1());
    int nested = 0;
    // The History button is still enabled while the sort is announced; a
    // press arriving then must not load over the tables being filled.
    watcher.onSortingPaint = [&] {
      // Only the first paint makes the nested call. If that call led to another paint of the
      // message, an unguarded hook would call itself again without end.
      if (nested++ == 0) w.HistoryClick();
    };
    h.button("History")->click();
    // Makes sure that the hook ran. Without it the checks below would also pass if no press had
    // arrived during the load.
    QVERIFY(nested >= 1);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(w.model().stats().historyGameCount, 11);
    QCOMPARE(h.listRows(), rowTexts(h.expectedHistory().rows));
  }

  void closingClosesTheDetailsWindow() {
    Harness h(GameId::Tetravix);
    DigitMainWindow& w = h.open();
    h.button("History")->click();
    h.doubleClickRow(0);
    QPointer<ViewDetails> view = w.viewDetails();
    QVERIFY(view && view->isVisible());
    // A child of the main window that is still a window of its own, opened after the details
    // window. That gives the closing two windows whose order can be told apart.
    QPointer<QWidget> dialog = new QWidget(&w, Qt::Window);
    dialog->setObjectName(QStringLiteral("frmAbout"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    CloseRecorder recorder;
    view->installEventFilter(&recorder);
    dialog->installEventFilter(&recorder);
    QVERIFY(w.close());
    // The windows close in the reverse of the order in which they were opened.
    QCOMPARE(recorder.order, (QStringList{QStringLiteral("frmAbout"), QStringLiteral("ViewDetails")}));
    QVERIFY(!w.datGameData().readViewOpen());
    // Closing the window does not by itself report the end of the program. The Exit button and the
    // Exit menu item do, once each, in exitEndsTheProgram.
    QCOMPARE(h.ended, 0);
  }

  void exitEndsTheProgram() {
    Harness h(GameId::Ternavix);
    DigitMainWindow& w = h.open();
    // Exit is reached through the button in ternavix and through the menu in tetravix, so between
    // them both ways are covered.
    h.button("Command2")->click();
    QCOMPARE(h.ended, 1);
    QVERIFY(!w.isVisible());
    Harness m(GameId::Tetravix);
    DigitMainWindow& v = m.open();
    v.menuAction(QStringLiteral("mnuFExit"))->trigger();
    QCOMPARE(m.ended, 1);
  }

  void missingFileOffersANewHistory() {
    Harness h(GameId::Ternavix, false);
    // The question comes up while the window is being created, so the refusal has to be queued
    // before create.
    h.fakes.prompts->answers = {false};
    DigitMainWindow& w = h.create();
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    QVERIFY(h.fakes.prompts->shown.front().isQuestion);
    QVERIFY(h.fakes.prompts->shown.front().text.contains(QStringLiteral("VRP3-combined.mdb")));
    QCOMPARE(h.fakes.prompts->shown.front().title, QStringLiteral("VR Varu3"));
    h.fakes.prompts->answers = {false};
    h.button("History")->click();
    // The refusal is not remembered: History asks again and stays enabled, so the user can change
    // the answer later.
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{2});
    QVERIFY(h.button("History")->isEnabled());
    QVERIFY(!h.button("CheckEntry")->isEnabled());
    QVERIFY(!w.model().historyLoaded);

    // Yes: an empty history, shown without dates.
    h.fakes.prompts->answers = {true};
    h.button("History")->click();
    QVERIFY(HistoryStore(h.profile, h.folder.path()).databaseExists());
    // With no drawings there is no count after the text, but its trailing space remains. The title
    // and the status panel likewise keep their starting texts, as there is no date to add.
    QCOMPARE(h.labelText("Games"), QStringLiteral("History Games: "));
    QCOMPARE(h.bigLabels(), QStringList(3, QString()));
    QCOMPARE(w.windowTitle(), QStringLiteral("VR Numbers"));
    QCOMPARE(w.statusPanel(1)->text(), QStringLiteral("First Game in History:"));
    // No ranking of numbers never drawn: the window says the history is empty and where drawings come from.
    QCOMPARE(h.listRows().size(), std::size_t{0});
    QCOMPARE(h.labelText("Label7"), QStringLiteral("The history is empty"));
    QVERIFY(h.labelText("Label8").contains(QStringLiteral("History > Import")));
    QVERIFY(h.button("Overdue")->isEnabled());
  }

  void unopenableFileIsToldAgainOnHistory() {
    // The stream lives in its own block so that the text is flushed and the file closed before the
    // window tries to open it.
    Harness h(GameId::Tetravix, false);
    {
      std::ofstream junk(h.folder.path() / h.profile.databaseFile);
      junk << "Not a history at all.\n";
    }
    DigitMainWindow& w = h.create();
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    const auto first = h.fakes.prompts->shown.front();
    // A file that exists but can't be read is reported and not offered for creation, unlike a
    // missing one. The same text must come back on each attempt.
    QVERIFY(!first.isQuestion);
    QVERIFY(first.text.contains(QStringLiteral("VRP4.mdb")));
    h.button("History")->click();
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{2});
    QCOMPARE(h.fakes.prompts->shown.back().text, first.text);
    QVERIFY(h.button("History")->isEnabled());
    QVERIFY(!h.button("Pastyear")->isEnabled());
    QVERIFY(!w.model().historyLoaded);
  }

  void aFailedReloadKeepsTheLastGoodStatistics_data() { addDigitPrograms(); }
  void aFailedReloadKeepsTheLastGoodStatistics() {
    QFETCH(GameId, game);
    Harness h(game);
    DigitMainWindow& w = h.open();
    h.button("History")->click();
    const QStringList labels = h.bigLabels();
    const auto rows = h.listRows();
    // A copy, not a reference: a reference would follow the window's statistics, and the
    // comparison after the failed load would hold whatever had happened to them.
    const DigitStatistics before = w.model().stats();
    w.markHistoryStale();
    // Drops what earlier steps may have recorded, so the single message counted below belongs to
    // the failed reload.
    h.fakes.prompts->clear();
    {
      // Another program holds the file while History reads it again.
      ForeignConnection other(h.folder.path() / h.profile.databaseFile, ForeignConnection::Mode::ReadWrite,
                              0);
      // The exclusive transaction is held for the whole press. Leaving the block destroys the
      // connection, and SQLite then rolls the transaction back, which frees the file for the
      // second press.
      QVERIFY(other.exec("BEGIN EXCLUSIVE"));
      h.button("History")->click();
    }
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    QVERIFY2(h.fakes.prompts->shown.front().text.contains(QStringLiteral("in use by another program")),
             qPrintable(h.fakes.prompts->shown.front().text));
    // A failed read must not leave half-filled statistics. The model, the labels and the rows are
    // all as before, and the button stays enabled because the history is still stale.
    QVERIFY(w.model().stats() == before);
    QCOMPARE(h.bigLabels(), labels);
    QCOMPARE(h.listRows(), rows);
    QVERIFY(h.button("History")->isEnabled());
    // Once the other program lets go, the next press reads the history.
    h.button("History")->click();
    QVERIFY(!h.button("History")->isEnabled());
    QCOMPARE(w.model().stats().historyGameCount, before.historyGameCount);
  }

  void windowKeepsItsDesignSize_data() { addDigitPrograms(); }
  void windowKeepsItsDesignSize() {
    QFETCH(GameId, game);
    Harness h(game);
    DigitMainWindow& w = h.open();
    const QSize design = w.size();
    // Equal minimum and maximum sizes fix the window. The resize below asks for 200 by 150 more,
    // and Qt must bring it back to the design size.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    w.resize(design + QSize(200, 150));
    QCoreApplication::processEvents();
    QCOMPARE(w.size(), design);
  }

  void skippedDrawingsAreReportedOnce() {
    Harness h(GameId::Ternavix, false);
    {
      ForeignConnection db(h.folder.path() / h.profile.databaseFile, ForeignConnection::Mode::Create);
      // Written with plain SQL so that the table can hold a damaged drawing. The second row has a
      // letter in its number and 12 as a ball, more than a single digit, while the rows around it
      // are good.
      QVERIFY(
          db.exec("CREATE TABLE GameData (GameDate TEXT, StrNum TEXT, Instance TEXT, Ball1 INTEGER, "
                  "Ball2 INTEGER, Ball3 INTEGER);"
                  "INSERT INTO GameData VALUES ('2004-06-01', '123', 'MidDay', 1, 2, 3);"
                  "INSERT INTO GameData VALUES ('2004-06-02', '1A3', 'MidDay', 1, 12, 3);"
                  "INSERT INTO GameData VALUES ('2004-06-03', '777', 'Evening', 7, 7, 7);"));
    }
    DigitMainWindow& w = h.create();
    // Creating the window does not look at the drawings, so the damaged one is not noticed until
    // History reads them.
    QVERIFY(h.fakes.prompts->shown.empty());
    h.button("History")->click();
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    QVERIFY(h.fakes.prompts->shown.front().text.contains(QStringLiteral("6/2/2004")));
    QCOMPARE(h.labelText("Games"), QStringLiteral("History Games: 2"));
    // Going to another view and back redisplays the statistics without reading, so the message is
    // not repeated, while the skipped count stays in the model.
    h.button("Overdue")->click();
    h.button("History")->click();
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    QCOMPARE(w.model().stats().skippedCount, 1);
  }

  void syntheticHistoryIsMarked() {
    Harness h(GameId::Tetravix);
    // The mark is stored before the window is created, because the panel is checked without
    // pressing History. For ordinary data the same panel is empty, as startState checks.
    QVERIFY(HistoryStore(h.profile, h.folder.path()).markSynthetic().ok());
    DigitMainWindow& w = h.create();
    QVERIFY(w.statusPanel(2)->text().contains(QStringLiteral("SYNTHETIC")));
  }

 private:
  // Reads the game from the name of the current data row, so it works just in tests whose rows are
  // named after the programs. In a test without rows the tag is null, the byte array is empty and
  // the result is false. Where a test has a local variable called tetra, that hides this function.
  static bool tetra() { return QByteArray(QTest::currentDataTag()) == "tetravix"; }
};

// The class is declared in a .cpp file, so its generated meta-object code has to be included here,
// after the declaration. Without it the test would not link.
QTEST_MAIN(DigitMainWindowTest)
#include "digit_main_window_uitest.moc"
