// The lotto main window of the three programs, offscreen with fake services:
// start state, Load/Show History, Overdue, the stale reload, the drawing
// lookups, Escape, closing, and the history file's failures.

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>
#include <fstream>
#include <memory>

#include "core/number_format.h"
#include "lotto/lotto_texts.h"
#include "lotto_window_harness.h"
#include "shell/window_closing.h"
#include "store/foreign_connection.h"
#include "store/history_store.h"

using namespace quinova;
using quinova::testing::addLottoPrograms;
using quinova::testing::CloseRecorder;

namespace {

const Date kFirstDate = makeDate(2004, 6, 1);

// Drawings are a week apart: drawingDate(1) is 6/8/2004 and drawingDate(5) is 7/6/2004. Tests use
// the same index for a date and for its row in the written history.
Date drawingDate(int j) {
  return kFirstDate + std::chrono::days{7 * j};
}

// K + 1 drawings in which number i (1..K) is drawn K + 2 - i times, so the
// top K numbers are 1..K in order; every other slot holds a number drawn
// once (30, 31, ...). zentarix's extra ball is 9 in all drawings but the
// first; hexavix's bonus is 59.
std::vector<DrawRecord> rankedHistory(const GameProfile& p) {
  // With K = 5 the drawings hold 1-5, 1-5, 1-4 and 30, 1-3 and 31-32, 1-2 and 33-35, then 1 and
  // 36-39. Number 1 is thus drawn six times and number 5 twice.
  const int k = p.ballCount;
  std::vector<DrawRecord> rows;
  int filler = 30;
  for (int j = 0; j <= k; ++j) {
    std::vector<int> balls;
    // The second bound shortens the run of low numbers by one per drawing from j = 2 on. At j = 0
    // it allows K + 1, so the first bound is what keeps the drawing at K balls.
    for (int i = 1; i <= k && i <= k + 1 - j; ++i) balls.push_back(i);
    while (static_cast<int>(balls.size()) < k) balls.push_back(filler++);
    // Added after the filling and left out of the reversal below, so that the bonus remains the
    // last number of the row.
    if (p.extraBall == ExtraBall::BonusFromSameDrum) balls.push_back(59);
    // Entered in another order than sorted, as players type them.
    std::reverse(balls.begin(), balls.begin() + k);
    // Number 9 is therefore the extra ball in K of the K + 1 drawings and 20 in one, which gives
    // the extra list a clear first row. Games without a separate extra ball pass 0.
    rows.push_back(
        quinova::testing::lottoRow(drawingDate(j), balls, p.hasSeparateExtraBall() ? (j == 0 ? 20 : 9) : 0));
  }
  return rows;
}

// Adds list, mouse and lookup-window helpers to the shared harness. The helpers read the window,
// so a test must have called create() or open() before using them.
struct Harness : quinova::testing::LottoHarnessBase {
  // The rows are written here, before a window exists, so the window finds a history file when it
  // opens. Pass false when the test needs a missing, foreign or specially filled file.
  explicit Harness(GameId game, bool withHistory = true) : quinova::testing::LottoHarnessBase(game) {
    if (withHistory) writeRows(rankedHistory(profile));
  }
  QStringList row(ReportListView* list, int r) const { return quinova::testing::listRow(list, r); }
  std::vector<QStringList> rowsOf(ReportListView* list) const {
    std::vector<QStringList> out;
    for (int r = 0; r < list->rowCount(); ++r) out.push_back(row(list, r));
    return out;
  }
  QStringList ballTexts() const {
    QStringList out;
    // The design's ball positions set how many labels are read, so the list has one entry per ball
    // label of this game, empty texts included.
    for (int i = 0; i < static_cast<int>(window->design().ballLefts.size()); ++i)
      out << labelText(QStringLiteral("Label1_%1").arg(i));
    return out;
  }
  // Scrolls the row into view first: a click outside the viewport hits nothing.
  QPoint rowCentre(ReportListView* list, int r) const {
    // The scroll must come first, because visualItemRect gives the position for the current scroll
    // offset.
    list->scrollToItem(list->topLevelItem(r));
    return list->visualItemRect(list->topLevelItem(r)).center();
  }
  void clickRow(ReportListView* list, int r) const {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, r));
  }
  void doubleClickRow(ReportListView* list, int r) const {
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, r));
  }
  // Where the listed date text is in a list, -1 when absent.
  int rowWithDate(ReportListView* list, const QString& date) const {
    // Returns the first match from the top; several numbers of one drawing can share a date.
    for (int r = 0; r < list->rowCount(); ++r)
      if (list->cellText(r, 2) == date) return r;
    return -1;
  }
  // Reads Text1 to Text7 and skips the boxes that a game's window doesn't have, so the length of
  // the result also shows how many boxes there are. The lookup window must be open: viewGame() is
  // null otherwise.
  QStringList viewGameBalls() const {
    QStringList out;
    for (int i = 1; i <= 7; ++i)
      if (auto* box = window->viewGame()->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i)))
        out << box->text();
    return out;
  }
  // The expected box texts, in the order the drawing was entered, not sorted. The separate extra
  // ball, where the game has one, comes after the stored balls.
  static QStringList recordBalls(const GameProfile& p, const DrawRecord& r) {
    QStringList out;
    for (int c = 1; c <= p.storedBallCount(); ++c) out << QString::number(r.ball(c));
    if (p.hasSeparateExtraBall()) out << QString::number(r.zentaraBall);
    return out;
  }
};

QString dateQ(Date d) {
  return QString::fromStdString(dateText(d));
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot named with _data fills the table for the
// slot without that ending. Each test builds its own Harness, so no window or history passes from
// one test to the next.
class LottoMainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once before the first test, so tracking is on before any window is made.
  // The closing test below depends on the order in which windows were opened.
  void initTestCase() { trackWindowOrder(); }

  void startState_data() { addLottoPrograms(); }
  void startState() {
    QFETCH(GameId, game);
    Harness h(game);
    LottoMainWindow& w = h.create();
    const LottoWindowDesign& d = w.design();
    QCOMPARE(w.objectName(), QString::fromLatin1(d.formName));
    QCOMPARE(w.windowTitle(), QString::fromStdString(h.profile.mainCaption));
    // These need a loaded history or a running action, so none may be pressed yet; entering
    // results, loading and leaving are possible from the start.
    for (const char* name : {"Command1", "Quit", "Continue", "QuickPick", "SuperPick", "Overdue"})
      QVERIFY2(!h.button(name)->isEnabled(), name);
    for (const char* name : {"History", "EnterResults", "Command2"})
      QVERIFY2(h.button(name)->isEnabled(), name);
    QVERIFY(!w.menuAction(QStringLiteral("mnuFPrint"))->isEnabled());
    for (const char* name : {"mnuFExit", "mnuByDate", "mnuHPB", "mnuHAbout"})
      QVERIFY2(w.menuAction(QString::fromLatin1(name))->isEnabled(), name);
    QCOMPARE(w.menuAction(QStringLiteral("mnuFPrint"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(w.menuAction(QStringLiteral("mnuFExit"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    QCOMPARE(w.menuAction(QStringLiteral("mnuByDate"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(w.menuAction(QStringLiteral("mnuHPB"))->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(w.menuAction(QStringLiteral("mnuHAbout"))->text(),
             QStringLiteral("About the RO Rozudud Quinova"));
    QCOMPARE(h.button("History")->text(), QStringLiteral("Load History"));
    QCOMPARE(h.labelText(QStringLiteral("Label8")), QStringLiteral("Click Load History to get started"));
    QCOMPARE(h.labelText(QStringLiteral("Label7")), QString::fromLatin1(d.initialTitle));
    QCOMPARE(h.labelText(QStringLiteral("Games")), QString::fromLatin1(d.gamesInitial));
    QCOMPARE(w.statusPanel(1)->text(), QStringLiteral("First Game in History:"));
    QCOMPARE(w.statusPanel(3)->text(), QStringLiteral("Last Game in History:"));
    for (const QString& ball : h.ballTexts()) QVERIFY(ball.isEmpty());
    QCOMPARE(w.list1()->rowCount(), 0);
    QCOMPARE(w.list1()->toolTip(), QStringLiteral("DoubleClick a number for more details"));
    QCOMPARE(w.list1()->headerItem()->text(0), QStringLiteral("Number"));
    QCOMPARE(w.list1()->headerItem()->text(2), QStringLiteral("Last Date"));
    // Controls that only some programs have.
    const bool zentarix = game == GameId::Zentarix;
    // List 2 and its heading belong to the separate extra ball, so code shared by the three
    // programs must expect list2() to be null.
    QCOMPARE(w.list2() != nullptr, zentarix);
    QCOMPARE(w.control(QStringLiteral("Label2")) != nullptr, zentarix);
    // Zentarix and hexavix have six ball labels, Label1_0 to Label1_5, and pentavix has five. No
    // program has a seventh, although hexavix stores seven numbers.
    QCOMPARE(w.control(QStringLiteral("Label1_5")) != nullptr, game != GameId::Pentavix);
    QVERIFY(w.control(QStringLiteral("Label1_6")) == nullptr);
    for (const char* name : {"Image1", "Frame1", "Frame2", "Frame3", "Shape1_0", "ListView1", "Games"})
      QVERIFY2(w.control(QString::fromLatin1(name)), name);
    QCOMPARE(w.control(QStringLiteral("StatusBar1")), static_cast<QWidget*>(w.statusBar()));
    // The left-column buttons sit in their frames.
    QCOMPARE(h.button("QuickPick")->parentWidget()->objectName(), QStringLiteral("Frame2"));
    // The file is opened while the window is created, yet an existing history raises no question
    // or message. The read view is open before Load History is pressed.
    QVERIFY(h.fakes.prompts->shown.empty());
    QVERIFY(!w.datGameData().isSynthetic());
    QVERIFY(w.datGameData().readViewOpen());
    QCOMPARE(w.historyFolder(), h.folder.path());
  }

  void loadShowsTopNumbersRowsAndStatus_data() {
    QTest::addColumn<GameId>("game");
    // The expected counts follow from rankedHistory's K + 1 drawings: six where five main balls
    // are drawn, seven for hexavix with six. Hexavix also uses the word "Drawings".
    QTest::addColumn<QString>("games");
    QTest::newRow("zentarix") << GameId::Zentarix << QStringLiteral("History Games: 6");
    QTest::newRow("hexavix") << GameId::Hexavix << QStringLiteral("History Drawings: 7");
    QTest::newRow("pentavix") << GameId::Pentavix << QStringLiteral("History Games: 6");
  }
  void loadShowsTopNumbersRowsAndStatus() {
    QFETCH(GameId, game);
    QFETCH(QString, games);
    Harness h(game);
    LottoMainWindow& w = h.create();
    // The spy must be connected before the click, or the signal sent during loading would be
    // missed.
    QSignalSpy shown(&w, &LottoMainWindow::historyShown);
    h.button("History")->click();

    const int k = h.profile.ballCount;
    const Date last = drawingDate(k);
    QStringList expectedBalls;
    for (int i = 1; i <= k; ++i) expectedBalls << QString::number(i);
    // The sixth zentarix label shows the most drawn extra ball, which is 9 in this history.
    if (game == GameId::Zentarix) expectedBalls << QStringLiteral("9");
    QCOMPARE(h.ballTexts(), expectedBalls);
    QCOMPARE(h.labelText(QStringLiteral("Games")), games);
    // Every number of the game has a row, drawn or not, so the length is the highest number and
    // not the count of numbers seen.
    QCOMPARE(w.list1()->rowCount(), h.profile.highNumber);
    // Most drawn first; number i was last drawn in drawing K + 1 - i.
    for (int i = 1; i <= k; ++i) {
      // With K = 5, number 1 was last drawn in drawing 5 and number 5 in drawing 1. Row 0 must
      // therefore read 1, 6, 7/6/2004.
      const Date lastOfI = drawingDate(std::min(k, k + 1 - i));
      QCOMPARE(h.row(w.list1(), i - 1),
               (QStringList{QString::number(i), QString::number(k + 2 - i), dateQ(lastOfI)}));
    }
    // A number never drawn: "Never" in zentarix, an empty cell elsewhere.
    const QString never = game == GameId::Zentarix ? QStringLiteral("Never") : QString();
    QCOMPARE(w.list1()->cellText(w.list1()->rowCount() - 1, 1),
             game == GameId::Zentarix ? QStringLiteral("0") : QString());
    QCOMPARE(w.list1()->cellText(w.list1()->rowCount() - 1, 2), never);
    if (w.list2()) {
      QCOMPARE(w.list2()->rowCount(), 52);
      // Extra ball 9 was drawn in all drawings but the first, so its count is K and its last date
      // is that of the last drawing.
      QCOMPARE(h.row(w.list2(), 0), (QStringList{QStringLiteral("9"), QString::number(k), dateQ(last)}));
    }
    // The space after the date is part of the text once a history is loaded; the start state's
    // panel text has neither date nor space.
    QCOMPARE(w.statusPanel(1)->text(), QStringLiteral("First Game in History: 6/1/2004 "));
    QCOMPARE(w.statusPanel(3)->text(),
             QStringLiteral("Last Game in History: ") + dateQ(last) + QLatin1Char(' '));
    QCOMPARE(w.windowTitle(), QString::fromStdString(h.profile.resultsCaptionPrefix) + dateQ(last));
    QCOMPARE(h.button("History")->text(), QStringLiteral("Show History"));
    // The history is already on show, so the button stays disabled until another view replaces it
    // or the history is marked stale.
    QVERIFY(!h.button("History")->isEnabled());
    for (const char* name : {"Command1", "QuickPick", "Overdue", "SuperPick"})
      QVERIFY2(h.button(name)->isEnabled(), name);
    QVERIFY(!h.button("Quit")->isEnabled());
    QVERIFY(!h.button("Continue")->isEnabled());
    QVERIFY(w.menuAction(QStringLiteral("mnuFPrint"))->isEnabled());
    QVERIFY(w.model().historyLoaded());
    QVERIFY(!w.model().historyStale());
    QCOMPARE(shown.count(), 1);
    QVERIFY(h.fakes.prompts->shown.empty());
  }

  // Checks the thousands separator in both places that show a count, the Games label and the Won
  // column.
  void pentavixGroupsLargeCounts() {
    Harness h(GameId::Pentavix, false);
    std::vector<DrawRecord> rows;
    // 1 + j % 35 runs through 1 to 35 and never meets 36 to 39, so each drawing has five different
    // numbers. Those last four are in all 1,234 drawings.
    for (int j = 0; j < 1234; ++j)
      rows.push_back(
          quinova::testing::lottoRow(kFirstDate + std::chrono::days{j}, {1 + j % 35, 36, 37, 38, 39}));
    quinova::testing::writeHistory(h.profile, h.folder.path(), rows);
    LottoMainWindow& w = h.create();
    h.button("History")->click();
    QCOMPARE(h.labelText(QStringLiteral("Games")), QStringLiteral("History Games: 1,234"));
    // Numbers 36 to 39 tie for the first row, so the check looks at the count and leaves the
    // number open.
    QCOMPARE(h.row(w.list1(), 0).at(1), QStringLiteral("1,234"));
  }

  void overdueThenShowHistoryReadsNothing_data() { addLottoPrograms(); }
  void overdueThenShowHistoryReadsNothing() {
    QFETCH(GameId, game);
    Harness h(game);
    LottoMainWindow& w = h.create();
    h.button("History")->click();
    // Everything the history view shows is copied before the switch to Overdue, to be compared
    // after the return.
    const std::vector<QStringList> historyRows1 = h.rowsOf(w.list1());
    const std::vector<QStringList> historyRows2 =
        w.list2() ? h.rowsOf(w.list2()) : std::vector<QStringList>{};
    const QStringList historyBalls = h.ballTexts();
    const QString title = h.labelText(QStringLiteral("Label7"));
    const QString games = h.labelText(QStringLiteral("Games"));

    h.button("Overdue")->click();
    QVERIFY(h.button("History")->isEnabled());
    QCOMPARE(h.button("History")->text(), QStringLiteral("Show History"));
    QCOMPARE(h.labelText(QStringLiteral("Label8")), QStringLiteral("Overdue Numbers History"));
    QVERIFY(h.labelText(QStringLiteral("Label7")).contains(QStringLiteral("Most Overdue")));
    QCOMPARE(h.labelText(QStringLiteral("Games")), games);
    QCOMPARE(w.list1()->rowCount(), h.profile.highNumber);
    // The overdue order is the reverse of recency: numbers never drawn lead, and those of the
    // latest drawing close the list. Here the never drawn count is "0" in all three programs,
    // unlike in the history view.
    QCOMPARE(w.list1()->cellText(0, 1), QStringLiteral("0"));  // never drawn comes first, Won "0"
    QCOMPARE(w.list1()->cellText(w.list1()->rowCount() - 1, 2), dateQ(drawingDate(h.profile.ballCount)));
    QCOMPARE(h.ballTexts().at(0), w.list1()->cellText(0, 0));
    // Pentavix disables Overdue while the overdue view is shown, and the other two leave it
    // enabled. That is why the second press below is tried with those two only.
    QCOMPARE(h.button("Overdue")->isEnabled(), game != GameId::Pentavix);
    if (game != GameId::Pentavix) {
      // A second press shows the same rows once, not twice.
      const std::vector<QStringList> overdueRows = h.rowsOf(w.list1());
      h.button("Overdue")->click();
      QCOMPARE(h.rowsOf(w.list1()), overdueRows);
    }

    // A drawing appended behind the window's back (not marked stale) must
    // not appear: Show History shows the stored statistics again.
    HistoryStore other(h.profile, h.folder.path());
    // The date is later than all others and 20 to 25 were never main balls before, so a reload
    // would change the rows, the count and the last date at once.
    QVERIFY(other.append(quinova::testing::lottoRow(makeDate(2005, 1, 4), {20, 21, 22, 23, 24, 25, 26}, 21))
                .ok());
    h.button("History")->click();
    QCOMPARE(h.rowsOf(w.list1()), historyRows1);
    if (w.list2()) QCOMPARE(h.rowsOf(w.list2()), historyRows2);
    QCOMPARE(h.ballTexts(), historyBalls);
    QCOMPARE(h.labelText(QStringLiteral("Label7")), title);
    QCOMPARE(h.labelText(QStringLiteral("Games")), games);
    QVERIFY(h.button("Overdue")->isEnabled());
    // Back in the history view the two buttons have changed places again: Overdue can be pressed
    // and Show History can't.
    QVERIFY(!h.button("History")->isEnabled());
  }

  void staleReloadCountsFromZero_data() { addLottoPrograms(); }
  // Loading again must rebuild the statistics from nothing. Zentarix goes from 6 drawings to 7;
  // adding the new pass to the old counts would give 13.
  void staleReloadCountsFromZero() {
    QFETCH(GameId, game);
    Harness h(game);
    LottoMainWindow& w = h.create();
    h.button("History")->click();
    const int before = w.model().stats().historyGameCount;

    const Date added = makeDate(2005, 1, 4);
    HistoryStore entry(h.profile, h.folder.path());
    QVERIFY(entry.append(quinova::testing::lottoRow(added, {20, 21, 22, 23, 24, 25, 26}, 21)).ok());
    QSignalSpy stale(&w, &LottoMainWindow::historyStaleMarked);
    // Appending to the file through another store doesn't tell the window anything. This call
    // does, and it enables the button that the first load had disabled.
    w.markHistoryStale();
    QCOMPARE(stale.count(), 1);
    QVERIFY(h.button("History")->isEnabled());
    h.button("History")->click();

    QCOMPARE(w.model().stats().historyGameCount, before + 1);
    QVERIFY(h.labelText(QStringLiteral("Games")).endsWith(QString::number(before + 1)));
    QCOMPARE(w.statusPanel(3)->text(), QStringLiteral("Last Game in History: 1/4/2005 "));
    QVERIFY(w.windowTitle().endsWith(QStringLiteral("1/4/2005")));
    // Finds the first number of the added drawing. The ranked history has no main ball between 20
    // and 29, so its count must be exactly 1.
    const int row = h.rowWithDate(w.list1(), QStringLiteral("1/4/2005"));
    QVERIFY(row >= 0);
    QCOMPARE(w.list1()->cellText(row, 1), QStringLiteral("1"));
    QVERIFY(!w.model().historyStale());
    QVERIFY(!h.button("History")->isEnabled());
  }

  void doubleClickShowsTheDrawing_data() { addLottoPrograms(); }
  void doubleClickShowsTheDrawing() {
    QFETCH(GameId, game);
    Harness h(game);
    LottoMainWindow& w = h.open();

    // Before any load the list is empty: no date, no query.
    QTest::mouseDClick(w.list1()->viewport(), Qt::LeftButton, {}, QPoint(20, 40));
    // The lookup must stop at the missing date, show one message without an icon, and open no
    // window.
    QCOMPARE(h.fakes.prompts->texts(), QStringList{QStringLiteral("Game date not found!")});
    QCOMPARE(h.fakes.prompts->shown.back().icon, PromptIcon::None);
    QCOMPARE(h.fakes.prompts->shown.back().title, QString::fromStdString(h.profile.appTitle));
    QVERIFY(!w.viewGame());
    h.fakes.prompts->clear();

    h.button("History")->click();
    const int k = h.profile.ballCount;
    // The first row is the most drawn number: its latest drawing is the last.
    h.doubleClickRow(w.list1(), 0);
    QVERIFY(h.fakes.prompts->shown.empty());
    // A QPointer becomes null when its window is deleted, which lets the test tell a window that
    // was deleted from one that was merely hidden.
    QPointer<ViewGame> view = w.viewGame();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QCOMPARE(view->objectName(), QStringLiteral("ViewGame"));
    QCOMPARE(view->windowTitle(), QStringLiteral("Drawing Results"));
    QCOMPARE(view->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Winning Results for: ") + dateQ(drawingDate(k)));
    QCOMPARE(h.viewGameBalls(), Harness::recordBalls(h.profile, h.rows[static_cast<std::size_t>(k)]));

    // Click one row, double-click another: the second row's date counts.
    h.clickRow(w.list1(), 3);
    h.doubleClickRow(w.list1(), 1);       // number 2, last drawn in drawing K - 1
    QCOMPARE(w.viewGame(), view.data());  // the same window, refilled
    QCOMPARE(h.viewGameBalls(), Harness::recordBalls(h.profile, h.rows[static_cast<std::size_t>(k - 1)]));
    QVERIFY(view->findChild<QLabel*>(QStringLiteral("Label1"))->text().endsWith(dateQ(drawingDate(k - 1))));
    QCOMPARE(w.model().selectedDate(), std::optional<Date>(drawingDate(k - 1)));

    // After Close the next lookup opens a fresh window.
    view->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // A deletion posted for later waits for the event loop, which this test doesn't return to.
    // Sending it here makes the two null checks below meaningful.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!view);
    QVERIFY(!w.viewGame());

    // From the overdue view: the most recently drawn number (last row)
    // shows the latest drawing.
    h.button("Overdue")->click();
    // Number 1 and the fillers of the last drawing share the latest date, so whichever of them is
    // in the last row leads to the same drawing.
    h.doubleClickRow(w.list1(), w.list1()->rowCount() - 1);
    QVERIFY(w.viewGame());
    QCOMPARE(h.viewGameBalls(), Harness::recordBalls(h.profile, h.rows[static_cast<std::size_t>(k)]));
    QVERIFY(h.fakes.prompts->shown.empty());
  }

  // The list decides the message: only zentarix's extra list has its own text and the exclamation
  // icon, and a number never drawn in a main list is reported as a date not found.
  void neverDrawnRows_data() {
    QTest::addColumn<GameId>("game");
    QTest::addColumn<bool>("extraList");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("exclamation");
    QTest::newRow("zentarix main") << GameId::Zentarix << false << QStringLiteral("Game date not found!")
                                   << false;
    QTest::newRow("zentarix extra") << GameId::Zentarix << true
                                    << QStringLiteral("That ZentaraBall has never won!  ") << true;
    QTest::newRow("hexavix") << GameId::Hexavix << false << QStringLiteral("Game date not found!") << false;
    QTest::newRow("pentavix") << GameId::Pentavix << false << QStringLiteral("Game date not found!") << false;
  }
  void neverDrawnRows() {
    QFETCH(GameId, game);
    QFETCH(bool, extraList);
    QFETCH(QString, message);
    QFETCH(bool, exclamation);
    Harness h(game);
    LottoMainWindow& w = h.open();
    h.button("History")->click();
    ReportListView* list = extraList ? w.list2() : w.list1();
    // Both lists are ranked from most to least drawn, and this history leaves numbers undrawn in
    // each, so the last row is one of those.
    h.doubleClickRow(list, list->rowCount() - 1);  // least drawn: never
    QCOMPARE(h.fakes.prompts->texts(), QStringList{message});
    QCOMPARE(h.fakes.prompts->shown.back().icon, exclamation ? PromptIcon::Exclamation : PromptIcon::None);
    QVERIFY(!w.viewGame());
  }

  void dateWithoutDrawingSaysNotFound() {
    Harness h(GameId::Hexavix);
    LottoMainWindow& w = h.create();
    h.button("History")->click();
    // No row carries this date, so it is put into the model directly. It is a real date before the
    // first drawing, which tests the search in the history and not the check for an empty
    // selection.
    w.model().selectDate(makeDate(2001, 1, 1));
    w.ShowDrawingOfDate(DetailList::Main);
    QCOMPARE(h.fakes.prompts->texts(), QStringList{QStringLiteral("Game date not found!")});
    QVERIFY(!w.viewGame());
  }

  // The lookup takes the row's date, not its text: a Last Date cell written
  // in another layout still finds its drawing.
  void lookupTakesTheRowsDateNotItsText() {
    Harness h(GameId::Pentavix);
    LottoMainWindow& w = h.open();
    h.button("History")->click();
    const Date last = drawingDate(h.profile.ballCount);
    // The cell's text isn't a date in the program's layout, so only the date stored with the row,
    // its last value, can lead to the drawing.
    w.list1()->showRows({{"1", "1", "last drawn on " + dateText(last), 1, last}});
    h.doubleClickRow(w.list1(), 0);
    QVERIFY(h.fakes.prompts->shown.empty());
    QVERIFY(w.viewGame());
    QCOMPARE(w.viewGame()->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Winning Results for: ") + dateQ(last));
  }

  void zentarixList2ColumnsFollowList1() {
    Harness h(GameId::Zentarix);
    LottoMainWindow& w = h.create();
    const double w1 = w.list1()->width();
    // At 15 twips to the pixel, 2955 / 15 = 197 and 3015 / 15 = 201.
    QCOMPARE(w1, 197.0);                // 2955 twips
    QCOMPARE(w.list2()->width(), 201);  // 3015 twips
    // Both sets divide the width of list 1, even for list 2. List 2's design widths are 197 / 3.5
    // = 56, 197 / 4.3 = 46 and 197 / 2.6 = 76 pixels.
    const double divisors2[] = {3.5, 4.3, 2.6};
    const double divisors1[] = {3.7, 3.8, 2.8};
    // "Number" fits its design width give or take the local font: list 1
    // keeps the design's shares.
    for (int c = 0; c < 3; ++c) QVERIFY(qAbs(w.list1()->columnWidth(c) - qRound(w1 / divisors1[c])) <= 3);
    // "Zentaraball" needs more than its design width: it takes what the list
    // leaves free; the other two keep theirs.
    QCOMPARE(w.list2()->headerItem()->text(0), QStringLiteral("Zentaraball"));
    // Makes sure the case is real: if the heading fitted its 56 pixels, the next check would pass
    // without any widening.
    QVERIFY(qRound(w1 / divisors2[0]) < w.list2()->header()->sectionSizeHint(0));
    QVERIFY(w.list2()->columnWidth(0) >= w.list2()->header()->sectionSizeHint(0));
    for (int c = 1; c < 3; ++c) QCOMPARE(w.list2()->columnWidth(c), qRound(w1 / divisors2[c]));
  }

  // A desktop font wider than the stand-ins: at the cap the counts need more
  // than the list has, and the list scrolls sideways rather than cut digits.
  void simulatedCountsAreNeverCut() {
    Harness h(GameId::Zentarix);
    LottoMainWindow& w = h.open();
    for (ReportListView* list : {w.list1(), w.list2()}) {
      QFont wide = list->font();
      // QFontInfo gives the pixel size actually in use; QFont::pixelSize() is -1 for a font that
      // was set in points.
      wide.setPixelSize(QFontInfo(wide).pixelSize() * 2);
      list->setFont(wide);
    }
    SimulationState state = emptySimulationState(h.profile);
    // The simulator's cap, which still fits a signed 32-bit count (at most 2,147,483,647).
    state.simCount = 2'100'000'000;
    // Number n is counted at index n, so slot 0 is skipped. Each main number gets about
    // 2,100,000,000 * 5 / 52 = 201,923,076; adding n keeps the counts different and the ranking
    // free of ties.
    for (std::size_t n = 1; n < state.simMainCount.size(); ++n)
      state.simMainCount[n] = 201'923'000 + static_cast<std::int32_t>(n);
    // One extra ball in 52 gives about 2,100,000,000 / 52 = 40,384,615 for each number.
    for (std::size_t e = 1; e < state.simExtraCount.size(); ++e)
      state.simExtraCount[e] = 40'384'000 + static_cast<std::int32_t>(e);
    // A fixed seed keeps the run repeatable.
    RandomSource random(3);
    RankSimulation(state, h.profile, random);
    w.showView(simulationResultsView(h.profile, state, w.model().stats()));
    QCOMPARE(w.list2()->rowCount(), 52);
    // Measured with the list's own, now doubled, font. A column narrower than any of its texts
    // would hide digits and make a count look smaller.
    for (ReportListView* list : {w.list1(), w.list2()}) {
      const QFontMetrics metrics(list->font());
      for (int c = 0; c < list->columnCount(); ++c)
        for (int r = 0; r < list->rowCount(); ++r)
          QVERIFY2(list->columnWidth(c) >= metrics.horizontalAdvance(list->cellText(r, c)),
                   qPrintable(list->cellText(r, c)));
    }
  }

  // From an empty history to counts at the simulator's cap, every heading and
  // every text fits; with the history's counts no horizontal scroll bar takes
  // a row's place (at the cap the texts may need more than the list: it then
  // scrolls rather than cut a count).
  void listsFitTheirTextsWithoutHorizontalScrolling_data() { addLottoPrograms(); }
  void listsFitTheirTextsWithoutHorizontalScrolling() {
    QFETCH(GameId, game);
    // The stand-in fonts the programs install for the design's fonts.
    installDesignFontSubstitutes();
    Harness h(game);
    LottoMainWindow& w = h.open();
    // Checks one list in its current state. A failed check returns from this lambda alone, so the
    // test goes on, but Qt Test has recorded the failure; `when` tells which state it was.
    const auto fits = [](ReportListView* list, const char* when, bool mayScroll = false) {
      // Lets pending layout and resize events take effect before widths are read.
      QCoreApplication::processEvents();
      int total = 0;
      for (int c = 0; c < list->columnCount(); ++c) {
        total += list->columnWidth(c);
        QVERIFY2(list->columnWidth(c) >= list->header()->sectionSizeHint(c), when);
        const QFontMetrics metrics(list->font());
        for (int r = 0; r < list->rowCount(); ++r)
          QVERIFY2(list->columnWidth(c) >= metrics.horizontalAdvance(list->cellText(r, c)), when);
      }
      // At the cap the columns may together be wider than the list. The checks above still hold
      // then, but not the limit on the total width or the absence of scrolling.
      if (mayScroll) return;
      QVERIFY2(total <= list->viewport()->width(), when);
      QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    };
    for (ReportListView* list : {w.list1(), w.list2()})
      if (list) fits(list, "empty");
    h.button("History")->click();
    for (ReportListView* list : {w.list1(), w.list2()})
      if (list) fits(list, "history");
    // At the simulator's cap: a main number is counted in k of every N
    // drawings, the extra ball in one of 52 (with room to spare), written as
    // the program writes counts.
    const double cap = 2'100'000'000.0;
    // The share of the cap plus a tenth. Zentarix's main count is 2,100,000,000 * 5 / 52 * 1.1 =
    // 222,115,384, written with or without separators as the program's texts say.
    const auto count = [&](double share) {
      const auto n = static_cast<std::int32_t>(cap * share * 1.1);
      return QString::fromStdString(lottoTexts(h.profile).plainRankingCounts ? plainDigits(n)
                                                                             : groupedNumber(n));
    };
    // The cast comes before the division; two integers would give a share of 0 and a text one
    // character wide.
    const QString mainCount = count(double(h.profile.ballCount) / h.profile.highNumber);
    const QString extraCount = count(1.0 / 52);
    // Calls the handler directly, because the button is disabled once the history is shown and
    // click() on a disabled button does nothing.
    w.HistoryClick();
    for (ReportListView* list : {w.list1(), w.list2()}) {
      if (!list) continue;
      std::vector<QStringList> rows;
      // The date has two-digit months and days, the longest form in the Last Date column, so all
      // three columns are tested with wide texts.
      for (int n = 1; n <= 52; ++n)
        rows.push_back(
            {QString::number(n), list == w.list1() ? mainCount : extraCount, QStringLiteral("12/31/2026")});
      list->setRows(rows);
      // The columns are fitted again after the rows have changed, each list from its own design
      // widths, as the new counts are wider than the history's.
      list->fitColumns(list == w.list1() ? w.designWidths1() : w.designWidths2());
      fits(list, "simulated", true);
    }
  }

  void escapePressesTheCancelButton_data() {
    QTest::addColumn<GameId>("game");
    QTest::addColumn<QString>("cancel");
    // How many presses Escape makes before loading. SuperPick is disabled then, so 0; pentavix's
    // EnterResults is enabled from the start, so 1.
    QTest::addColumn<int>("beforeLoad");
    QTest::newRow("zentarix") << GameId::Zentarix << QStringLiteral("SuperPick") << 0;
    QTest::newRow("hexavix") << GameId::Hexavix << QStringLiteral("SuperPick") << 0;
    QTest::newRow("pentavix") << GameId::Pentavix << QStringLiteral("EnterResults") << 1;
  }
  void escapePressesTheCancelButton() {
    QFETCH(GameId, game);
    QFETCH(QString, cancel);
    QFETCH(int, beforeLoad);
    Harness h(game);
    LottoMainWindow& w = h.open();
    // Key handling for a window's shortcuts depends on the window being active, so the test waits
    // for that before the first key.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QSignalSpy pressed(w.button(cancel), &QPushButton::clicked);
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(pressed.count(), beforeLoad);
    h.button("History")->click();
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(pressed.count(), beforeLoad + 1);
    // A Super Pick takes its button away until its balls are out.
    QTRY_VERIFY(!w.pickRunning());
    // Also while a list has the focus.
    w.list1()->setFocus();
    // The key goes to the list itself here. The press must still reach the cancel button instead
    // of being used up by the list.
    QTest::keyClick(w.list1(), Qt::Key_Escape);
    QCOMPARE(pressed.count(), beforeLoad + 2);
    // The other buttons are not pressed by Escape.
    QVERIFY(h.fakes.prompts->shown.empty());
  }

  void closingClosesOtherWindowsNewestFirst() {
    Harness h(GameId::Zentarix);
    LottoMainWindow& w = h.open();
    h.button("History")->click();
    h.doubleClickRow(w.list1(), 0);
    QPointer<ViewGame> view = w.viewGame();
    QVERIFY(view && view->isVisible());
    // A dialog opened later, as the entry dialog would be.
    QPointer<QWidget> dialog = new QWidget(&w, Qt::Window);
    dialog->setObjectName(QStringLiteral("frmEnterResults"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Records the order of closing in one list shared by both windows; the filters must be
    // installed before the main window is closed.
    CloseRecorder recorder;
    view->installEventFilter(&recorder);
    dialog->installEventFilter(&recorder);

    QVERIFY(w.close());  // the close box
    // The dialog was opened after ViewGame and so has to close first.
    QCOMPARE(recorder.order, (QStringList{QStringLiteral("frmEnterResults"), QStringLiteral("ViewGame")}));
    QVERIFY(!dialog->isVisible());
    QVERIFY(!w.isVisible());
    // Closing the main window also ends its hold on the history file.
    QVERIFY(!w.datGameData().readViewOpen());
    QCOMPARE(h.ended, 0);  // the close box leaves the ending to the last window
  }

  void exitEndsTheProgram_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Exit button") << false;
    QTest::newRow("File > Exit") << true;
  }
  void exitEndsTheProgram() {
    QFETCH(bool, fromMenu);
    Harness h(GameId::Hexavix);
    LottoMainWindow& w = h.open();
    h.button("History")->click();
    h.doubleClickRow(w.list1(), 0);
    QPointer<ViewGame> view = w.viewGame();
    QVERIFY(view);
    if (fromMenu)
      w.menuAction(QStringLiteral("mnuFExit"))->trigger();
    else
      h.button("Command2")->click();
    // Exactly one request to end, from either way out. The close box in the test above makes none.
    QCOMPARE(h.ended, 1);
    QVERIFY(!w.isVisible());
    // The lookup window may be deleted or just hidden. The null test comes first, so a deleted
    // window is never asked whether it is visible.
    QVERIFY(!view || !view->isVisible());
  }

  void missingFileOffersANewHistory() {
    Harness h(GameId::Zentarix, false);
    // The answer must be ready before create(), because the question is asked while the window is
    // being made.
    h.fakes.prompts->answers = {false};
    LottoMainWindow& w = h.create();
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    const auto& question = h.fakes.prompts->shown.front();
    QVERIFY(question.isQuestion);
    QVERIFY(question.text.contains(QStringLiteral("VR-Zentara.mdb")));
    QVERIFY(question.text.contains(QString::fromStdString(h.folder.path().string())));
    QCOMPARE(question.title, QStringLiteral("Zentara"));
    // After No the folder is left as it was, without an empty file, and the window stays open with
    // no read view.
    QVERIFY(!HistoryStore(h.profile, h.folder.path()).databaseExists());
    QVERIFY(!w.datGameData().readViewOpen());

    // Load History asks again; Yes makes an empty history and loads it.
    h.fakes.prompts->answers = {true};
    h.button("History")->click();
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{2});
    QVERIFY(h.fakes.prompts->shown.back().isQuestion);
    QVERIFY(HistoryStore(h.profile, h.folder.path()).databaseExists());
    QCOMPARE(h.labelText(QStringLiteral("Games")), QStringLiteral("History Games: 0"));
    // An empty history says so, without a ranking of numbers never drawn and without dates.
    QCOMPARE(w.list1()->rowCount(), 0);
    QCOMPARE(h.labelText(QStringLiteral("Label7")), QStringLiteral("The history is empty"));
    QVERIFY(h.labelText(QStringLiteral("Label8")).contains(QStringLiteral("Enter Results")));
    QCOMPARE(w.statusPanel(1)->text(), QStringLiteral("First Game in History:"));
    QCOMPARE(w.statusPanel(3)->text(), QStringLiteral("Last Game in History:"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Zentara"));
    // An empty history counts as loaded, so Overdue is enabled even with no rows to show.
    QVERIFY(h.button("Overdue")->isEnabled());
  }

  void unopenableFileIsToldAgainOnLoad() {
    Harness h(GameId::Pentavix, false);
    {
      // The inner block closes the stream, so the text is written to disk before the window tries
      // to open the file.
      std::ofstream junk(h.folder.path() / h.profile.databaseFile);
      junk << "This is a text file, not a history.\n";
    }
    LottoMainWindow& w = h.create();
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    const auto first = h.fakes.prompts->shown.front();
    // A file is there, so the user is told about it and is not offered a new history that would
    // take its place.
    QVERIFY(!first.isQuestion);
    QVERIFY(first.text.contains(QStringLiteral("VRPENTARA.mdb")));
    h.button("History")->click();
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{2});
    // Load History tries the file again and gives the same message, and a failed load leaves the
    // buttons and the model in their start state.
    QCOMPARE(h.fakes.prompts->shown.back().text, first.text);
    QCOMPARE(h.button("History")->text(), QStringLiteral("Load History"));
    QVERIFY(h.button("History")->isEnabled());
    QVERIFY(!h.button("Overdue")->isEnabled());
    QVERIFY(!w.model().historyLoaded());
  }

  void skippedDrawingsAreReportedOnce() {
    Harness h(GameId::Zentarix, false);
    // A history written elsewhere, without the range checks, holding one
    // drawing with a number outside 1..52.
    {
      // The block ends the foreign connection before the window opens the same file. The table has
      // no range checks, so the 60 in the second drawing can be stored.
      ForeignConnection db(h.folder.path() / h.profile.databaseFile, ForeignConnection::Mode::Create);
      QVERIFY(
          db.exec("CREATE TABLE GameData (GameDate TEXT, Ball1 INTEGER, Ball2 INTEGER, Ball3 INTEGER, "
                  "Ball4 INTEGER, Ball5 INTEGER, ZentaraBall INTEGER);"
                  "INSERT INTO GameData VALUES ('2004-06-01', 1, 2, 3, 4, 5, 6);"
                  "INSERT INTO GameData VALUES ('2004-06-04', 1, 2, 3, 4, 60, 6);"
                  "INSERT INTO GameData VALUES ('2004-06-08', 7, 8, 9, 10, 11, 12);"));
    }
    LottoMainWindow& w = h.create();
    // Opening the file doesn't look at the drawings; the bad one is found and reported when the
    // history is loaded.
    QVERIFY(h.fakes.prompts->shown.empty());
    h.button("History")->click();
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    QVERIFY(h.fakes.prompts->shown.front().text.startsWith(QStringLiteral("1 drawing was left out")));
    QVERIFY(h.fakes.prompts->shown.front().text.contains(QStringLiteral("6/4/2004")));
    // Two of the three drawings count. The one of 6/4/2004 is left out whole, including its four
    // valid numbers.
    QCOMPARE(h.labelText(QStringLiteral("Games")), QStringLiteral("History Games: 2"));
    // Switching to Overdue is what enables Show History again, so that the second showing can be
    // tried.
    h.button("Overdue")->click();
    h.button("History")->click();  // shows again without loading: no second report
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    QCOMPARE(w.model().stats().skippedCount, 1);
  }

  void syntheticHistoryIsMarked() {
    Harness h(GameId::Hexavix);
    // The mark is stored in the history file, so it has to be set before the window opens that
    // file.
    QVERIFY(HistoryStore(h.profile, h.folder.path()).markSynthetic().ok());
    LottoMainWindow& w = h.create();
    QVERIFY(w.statusPanel(2)->text().contains(QStringLiteral("SYNTHETIC")));
  }
};

QTEST_MAIN(LottoMainWindowTest)
#include "lotto_main_window_uitest.moc"
