// The lotto main window driving the simulator and the two picks, offscreen
// with fake services: the Start / Stop / Continue / Re-Start buttons in each
// state, the cap and its message, the results after Stop against the count
// shown, Quick Pick and Super Pick before, during and after a run, the
// reveal's order and pauses, and closing while a run or a reveal is under way.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <numeric>
#include <set>

#include "core/number_format.h"
#include "lotto/lotto_views.h"
#include "lotto/simulator.h"
#include "lotto_window_harness.h"
#include "shell/window_closing.h"

using namespace quinova;
using quinova::testing::addLottoPrograms;
using quinova::testing::checkButtons;
using quinova::testing::HeldSound;
using quinova::testing::kRunTimeoutMs;
using quinova::testing::LottoWindowHarness;
using quinova::testing::oneThread;

namespace {

qint64 wonNumber(const QString& won) {
  QString digits = won;
  digits.remove(QLatin1Char(','));
  return digits.toLongLong();
}

QString qtext(const std::string& s) {
  return QString::fromStdString(s);
}

// One results list against the simulated counts: every number once, from
// the most simulated down, each count written as the history list writes
// it, the history's last date beside it; the counts add up to `sum`.
void checkResultList(const LottoWindowHarness& h, const ReportListView* list,
                     const std::vector<std::int32_t>& counts, const std::vector<NumberTally>& tally,
                     qint64 sum) {
  const int n = static_cast<int>(counts.size()) - 1;
  QCOMPARE(list->rowCount(), n);
  std::set<int> seen;
  qint64 total = 0;
  qint64 previous = std::numeric_limits<qint64>::max();
  const bool plain = h.profile.id == GameId::Zentarix;
  for (int r = 0; r < n; ++r) {
    const int number = list->cellText(r, 0).toInt();
    QVERIFY(number >= 1 && number <= n);
    QVERIFY(seen.insert(number).second);
    const std::int32_t count = counts[static_cast<std::size_t>(number)];
    QCOMPARE(list->cellText(r, 1), qtext(plain ? plainDigits(count) : groupedNumber(count)));
    QCOMPARE(wonNumber(list->cellText(r, 1)), qint64{count});
    QVERIFY(count <= previous);
    previous = count;
    total += count;
    QCOMPARE(list->cellText(r, 2),
             qtext(LastDrawnText(h.profile, tally[static_cast<std::size_t>(number)].lastDrawn)));
  }
  QCOMPARE(total, sum);
}

// The results view of a settled run against the count shown.
void checkResults(const LottoWindowHarness& h) {
  LottoMainWindow& w = *h.window;
  const SimulationState& state = w.simulator()->state();
  const qint64 shown = h.shownCount();
  QVERIFY(shown > 0);
  QCOMPARE(qint64{state.simCount}, shown);
  const LottoView titles = simulationResultsView(h.profile, SimulationState(), w.model().stats);
  QCOMPARE(h.labelText(QStringLiteral("Label7")), qtext(titles.title));
  QCOMPARE(h.labelText(QStringLiteral("Label8")), qtext(titles.hint));
  checkResultList(h, w.list1(), state.simMainCount, w.model().stats.mainTally, shown * h.profile.ballCount);
  const int mainBalls = h.profile.ballCount;
  for (int i = 0; i < mainBalls; ++i) QCOMPARE(h.ball(i), w.list1()->cellText(i, 0));
  if (w.list2()) {
    checkResultList(h, w.list2(), state.simExtraCount, w.model().stats.extraTally, shown);
    QCOMPARE(h.ball(mainBalls), w.list2()->cellText(0, 0));
  }
}

const char* pickButton(bool super) {
  return super ? "SuperPick" : "QuickPick";
}

QString pickGamesText(const GameProfile& p, bool super) {
  return QString(p.id == GameId::Hexavix ? 8 : 7, QLatin1Char(' ')) +
         (super ? QStringLiteral("Super Pick") : QStringLiteral("Quick Pick"));
}

// The rows and balls of a finished pick: distinct numbers in range, the
// balls in the list's order, each row the number's history.
void checkPickShown(const LottoWindowHarness& h, bool super) {
  LottoMainWindow& w = *h.window;
  const GameProfile& p = h.profile;
  QCOMPARE(h.labelText(QStringLiteral("Label7")), super ? QStringLiteral("Here are your SuperPicks!")
                                                        : QStringLiteral("Here are your Quick Picks!"));
  const QString hint = super                      ? QStringLiteral("SuperPick Numbers History")
                       : p.id == GameId::Zentarix ? QStringLiteral("Quick Pick Numbers History")
                                                  : QStringLiteral("QuickPick Numbers History");
  QCOMPARE(h.labelText(QStringLiteral("Label8")), hint);
  QCOMPARE(h.games(), pickGamesText(p, super));
  QCOMPARE(w.list1()->rowCount(), p.ballCount);
  std::set<int> numbers;
  for (int i = 0; i < p.ballCount; ++i) {
    QVERIFY(h.label(QStringLiteral("Label1_%1").arg(i))->isVisible());
    QVERIFY(w.control(QStringLiteral("Shape1_%1").arg(i))->isVisible());
    const int n = h.ball(i).toInt();
    QVERIFY(n >= 1 && n <= p.highNumber);
    QVERIFY(numbers.insert(n).second);
    const NumberTally& t = w.model().stats.mainTally[static_cast<std::size_t>(n)];
    QCOMPARE(
        LottoWindowHarness::rowOf(w.list1(), i),
        (QStringList{h.ball(i), qtext(plainDigits(t.timesDrawn)), qtext(LastDrawnText(p, t.lastDrawn))}));
  }
  if (w.list2()) {
    const int e = h.ball(p.ballCount).toInt();
    QVERIFY(e >= 1 && e <= p.extraHigh);
    QVERIFY(h.label(QStringLiteral("Label2"))->isVisible());
    QCOMPARE(h.labelText(QStringLiteral("Label2")), QStringLiteral("ZB"));
    const NumberTally& t = w.model().stats.extraTally[static_cast<std::size_t>(e)];
    QCOMPARE(w.list2()->rowCount(), 1);
    QCOMPARE(LottoWindowHarness::rowOf(w.list2(), 0),
             (QStringList{h.ball(p.ballCount), qtext(plainDigits(t.timesDrawn)),
                          qtext(LastDrawnText(p, t.lastDrawn))}));
  }
}

void addProgramsAndPicks() {
  QTest::addColumn<GameId>("game");
  QTest::addColumn<bool>("super");
  for (const auto& [name, game] :
       {std::pair{"zentarix", GameId::Zentarix}, std::pair{"hexavix", GameId::Hexavix},
        std::pair{"pentavix", GameId::Pentavix}}) {
    QTest::newRow((std::string(name) + " Quick Pick").c_str()) << game << false;
    QTest::newRow((std::string(name) + " Super Pick").c_str()) << game << true;
  }
}

}  // namespace

class LottoSimulationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { trackWindowOrder(); }

  void startStopContinueRestart_data() { addLottoPrograms(); }
  void startStopContinueRestart() {
    QFETCH(GameId, game);
    LottoWindowHarness h(game);
    LottoMainWindow& w = h.open();
    checkButtons(h, {false, false, false, true}, "window load");
    QCOMPARE(h.button("Command1")->text(), QStringLiteral("Start"));
    h.button("History")->click();
    w.setSimulatorOptions(oneThread());
    checkButtons(h, {true, false, false, false}, "after History");

    // Start: no reset, the count grows in thousands.
    h.button("Command1")->click();
    QCOMPARE(h.button("Command1")->text(), QStringLiteral("Re-Start"));
    checkButtons(h, {false, true, false, false}, "running");
    QCOMPARE(h.focused(), static_cast<QWidget*>(h.button("Quit")));
    QVERIFY(h.waitForCount(1000));
    QCOMPARE(h.shownCount() % 1000, 0);

    // Stop: the results of exactly the count shown.
    QVERIFY(h.stopAndWait());
    checkButtons(h, {true, false, true, true}, "stopped");
    QCOMPARE(h.focused(), static_cast<QWidget*>(h.button("Continue")));
    QCOMPARE(h.shownCount() % 1000, 0);
    checkResults(h);
    QCOMPARE(h.button("History")->text(), QStringLiteral("Show History"));
    const qint64 firstStop = h.shownCount();
    const std::vector<std::int32_t> firstCounts = w.simulator()->state().simMainCount;

    // The results carry the history's dates: a double click shows the
    // drawing of the clicked row's date.
    int dated = -1;
    for (int r = 0; r < w.list1()->rowCount() && dated < 0; ++r)
      if (!w.list1()->cellText(r, 2).isEmpty() && w.list1()->cellText(r, 2) != QStringLiteral("Never"))
        dated = r;
    QVERIFY(dated >= 0);
    ReportListView* list = w.list1();
    list->scrollToItem(list->topLevelItem(dated));
    const QPoint at = list->visualItemRect(list->topLevelItem(dated)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(w.viewGame());
    QVERIFY(w.viewGame()->findChild<QLineEdit*>(QStringLiteral("Text1"))->text() != QStringLiteral("?"));
    w.viewGame()->close();

    // Continue: the same run, counts kept.
    h.button("Continue")->click();
    checkButtons(h, {false, true, false, true}, "continued");
    QCOMPARE(h.focused(), static_cast<QWidget*>(h.button("Quit")));
    QVERIFY(h.waitForCount(firstStop + 1000));
    QVERIFY(h.stopAndWait());
    checkButtons(h, {true, false, true, true}, "stopped again");
    QVERIFY(h.shownCount() > firstStop);
    checkResults(h);
    for (std::size_t n = 1; n < firstCounts.size(); ++n)
      QVERIFY(w.simulator()->state().simMainCount[n] >= firstCounts[n]);

    // Re-Start: everything from zero; zentarix and hexavix say so in Games.
    const QString before = h.games();
    h.button("Command1")->click();
    QCOMPARE(w.simulator()->state().simCount, 0);
    QVERIFY(w.simulator()->state().simRanking.empty());
    for (std::size_t n = 1; n < firstCounts.size(); ++n) QCOMPARE(w.simulator()->state().simMainCount[n], 0);
    QCOMPARE(h.games(), game == GameId::Pentavix ? before : QStringLiteral("Game #:"));
    checkButtons(h, {false, true, false, true}, "restarted");
    QVERIFY(h.waitForCount(1000));
    QVERIFY(h.stopAndWait());
    checkResults(h);
    // Stop is done once: a second press changes nothing.
    QSignalSpy again(&w, &LottoMainWindow::simulationResultsShown);
    w.QuitClick();
    QTest::qWait(20);
    QCOMPARE(again.count(), 0);
  }

  void theCapEndsTheRun_data() { addLottoPrograms(); }
  void theCapEndsTheRun() {
    QFETCH(GameId, game);
    LottoWindowHarness h(game);
    // zentarix tests its cap after every drawing: a cap off the thousands.
    const std::int64_t cap = game == GameId::Zentarix ? 40'001 : 40'000;
    LottoMainWindow& w = h.openLoaded(oneThread(cap));
    QSignalSpy shown(&w, &LottoMainWindow::simulationResultsShown);
    std::size_t messagesAtResults = 0;
    connect(&w, &LottoMainWindow::simulationResultsShown, this,
            [&] { messagesAtResults = h.fakes.prompts->shown.size(); });
    h.button("Command1")->click();
    QVERIFY(shown.wait(kRunTimeoutMs));
    QCOMPARE(h.shownCount(), qint64{cap});
    QCOMPARE(h.games(), QString::fromStdString(simulationProgressText(cap)));
    // The message first, then the results.
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    QCOMPARE(messagesAtResults, std::size_t{1});
    const auto& message = h.fakes.prompts->shown.front();
    QCOMPARE(message.text, QStringLiteral("You've reached the maximum number of simulations!"));
    QCOMPARE(message.title, QString::fromStdString(h.profile.appTitle));
    QCOMPARE(message.icon, PromptIcon::None);
    QVERIFY(!message.isQuestion);
    checkButtons(h, {true, false, false, true}, "capped");
    QCOMPARE(h.focused(), static_cast<QWidget*>(h.button("Command1")));
    QVERIFY(!w.simulator()->state().simCapReached);
    checkResults(h);

    // Continue cannot go on; Re-Start runs a new capped run from zero.
    w.ContinueClick();
    checkButtons(h, {true, false, false, true}, "Continue after the cap");
    h.button("Command1")->click();
    checkButtons(h, {false, true, false, true}, "restarted after the cap");
    QVERIFY(shown.wait(kRunTimeoutMs));
    QCOMPARE(h.shownCount(), qint64{cap});
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{2});
    checkResults(h);
  }

  // A pick during a run: everything that could start another pick, a run or
  // a history view is off while the balls come; afterwards Stop is back on,
  // Start and Continue off, and the run goes on.
  void pickDuringARunPausesAndRestores_data() { addProgramsAndPicks(); }
  void pickDuringARunPausesAndRestores() {
    QFETCH(GameId, game);
    QFETCH(bool, super);
    LottoWindowHarness h(game);
    HeldSound* sound = h.holdSound();
    LottoMainWindow& w = h.openLoaded(oneThread());
    const GameProfile& p = h.profile;
    h.button("Command1")->click();
    QVERIFY(h.waitForCount(1000));

    h.button(pickButton(super))->click();
    QVERIFY(w.pickRunning());
    for (const char* name : {"Command1", "Quit", "Continue", "QuickPick", "SuperPick", "Overdue", "History"})
      QVERIFY2(!h.enabled(name), name);
    QVERIFY(h.enabled("EnterResults"));
    QCOMPARE(h.games(), pickGamesText(p, super));
    QCOMPARE(w.list1()->rowCount(), 0);
    // The first ball is out with its sound; the others and "ZB" are hidden.
    QCOMPARE(sound->pending.size(), std::size_t{1});
    QVERIFY(h.label(QStringLiteral("Label1_0"))->isVisible());
    for (int i = 1; i < h.ballCount(); ++i) {
      QVERIFY(!h.label(QStringLiteral("Label1_%1").arg(i))->isVisible());
      QVERIFY(!w.control(QStringLiteral("Shape1_%1").arg(i))->isVisible());
    }
    if (QLabel* zb = h.label(QStringLiteral("Label2"))) QVERIFY(!zb->isVisible());
    // Nothing is polled while the pick is shown: Games keeps the pick's text.
    QTest::qWait(150);
    QCOMPARE(h.games(), pickGamesText(p, super));
    // A second press while revealing starts nothing.
    if (super)
      w.SuperPickDraw();
    else
      w.QuickPickDraw();
    QCOMPARE(sound->pending.size(), std::size_t{1});

    QSignalSpy picked(&w, &LottoMainWindow::pickShown);
    QVERIFY(h.releaseUntilShown(*sound));
    QCOMPARE(picked.count(), 1);
    const int sounds = p.ballCount + (p.hasSeparateExtraBall() ? 1 : 0);
    QCOMPARE(sound->played, QStringList(sounds, QStringLiteral("ballpop.wav")));
    checkPickShown(h, super);
    checkButtons(h, {false, true, false, true}, "after the pick during a run");
    for (const char* name : {"QuickPick", "SuperPick", "Overdue"}) QVERIFY2(h.enabled(name), name);
    QCOMPARE(h.focused(), static_cast<QWidget*>(h.button(pickButton(super))));

    // The run goes on; its next progress text replaces the pick's.
    QVERIFY(h.waitForCount(1000));
    const qint64 resumed = h.shownCount();
    QVERIFY(h.waitForCount(resumed + 1000));
    // Show History during the run keeps Start off: no second run.
    h.button("History")->click();
    checkButtons(h, {false, true, false, false}, "Show History during a run");
    QVERIFY(h.stopAndWait());
    checkResults(h);

    // After a Stop, Start and Continue were on at the press and come back so.
    h.button(pickButton(super))->click();
    checkButtons(h, {false, false, false, false}, "during a pick after Stop");
    QVERIFY(h.releaseUntilShown(*sound));
    checkButtons(h, {true, false, true, true}, "after a pick after Stop");
    checkPickShown(h, super);
  }

  void pickBeforeAnyRun_data() { addProgramsAndPicks(); }
  void pickBeforeAnyRun() {
    QFETCH(GameId, game);
    QFETCH(bool, super);
    LottoWindowHarness h(game);
    LottoMainWindow& w = h.openLoaded(oneThread());
    QSignalSpy picked(&w, &LottoMainWindow::pickShown);
    h.button(pickButton(super))->click();
    QVERIFY(picked.wait(5000));
    checkPickShown(h, super);
    checkButtons(h, {true, false, false, true}, "after a pick before any run");
    QCOMPARE(h.focused(), static_cast<QWidget*>(h.button(pickButton(super))));
    // Show History brings the history back without reading again.
    h.button("History")->click();
    QCOMPARE(h.labelText(QStringLiteral("Label7")),
             qtext(lottoHistoryView(h.profile, w.model().stats).title));
    QCOMPARE(w.list1()->rowCount(), h.profile.highNumber);
    if (QLabel* zb = h.label(QStringLiteral("Label2"))) QVERIFY(zb->isVisible());
  }

  // Each main ball waits for its sound and then the pause; zentarix's
  // extra ball comes last with "ZB", its sound and no pause.
  void revealOrderAndPauses_data() { addLottoPrograms(); }
  void revealOrderAndPauses() {
    QFETCH(GameId, game);
    LottoWindowHarness h(game);
    HeldSound* sound = h.holdSound();
    const int pauseMs = game == GameId::Zentarix ? 400 : 60;
    h.setPace(pauseMs);
    LottoMainWindow& w = h.openLoaded(oneThread());
    h.button("QuickPick")->click();
    const int steps = h.ballCount();
    for (int i = 0; i < steps; ++i) {
      QCOMPARE(sound->pending.size(), std::size_t{1});
      for (int j = 0; j < steps; ++j)
        QCOMPARE(h.label(QStringLiteral("Label1_%1").arg(j))->isVisible(), j <= i);
      const bool extra = i == w.design().extraBallIndex;
      if (QLabel* zb = h.label(QStringLiteral("Label2"))) QCOMPARE(zb->isVisible(), extra);
      QCOMPARE(w.list1()->rowCount(), 0);
      QElapsedTimer timer;
      timer.start();
      sound->release();
      QVERIFY(w.pickRunning());  // the next step comes from the event loop
      if (i + 1 < steps) {
        QTRY_COMPARE(sound->pending.size(), std::size_t{1});
        QVERIFY2(timer.elapsed() >= pauseMs, qPrintable(QString::number(timer.elapsed())));
      } else {
        QTRY_VERIFY(!w.pickRunning());
        if (extra)
          QVERIFY2(timer.elapsed() < pauseMs, qPrintable(QString::number(timer.elapsed())));
        else
          QVERIFY2(timer.elapsed() >= pauseMs, qPrintable(QString::number(timer.elapsed())));
      }
    }
    QCOMPARE(w.list1()->rowCount(), h.profile.ballCount);
  }

  void pickRightAfterStopFollowsTheResults() {
    LottoWindowHarness h(GameId::Hexavix);
    LottoMainWindow& w = h.openLoaded(oneThread());
    h.button("Command1")->click();
    QVERIFY(h.waitForCount(1000));
    QSignalSpy results(&w, &LottoMainWindow::simulationResultsShown);
    QSignalSpy picked(&w, &LottoMainWindow::pickShown);
    // Both presses before the workers have parked.
    h.button("Quit")->click();
    h.button("SuperPick")->click();
    QVERIFY(picked.wait(kRunTimeoutMs));
    QCOMPARE(results.count(), 1);
    checkPickShown(h, true);
    checkButtons(h, {true, false, true, true}, "pick after the Stop's results");
  }

  void closingEndsTheRunAndTheReveal() {
    LottoWindowHarness h(GameId::Zentarix);
    HeldSound* sound = h.holdSound();
    LottoMainWindow& w = h.openLoaded(oneThread());
    h.button("Command1")->click();
    QVERIFY(h.waitForCount(1000));
    h.button("QuickPick")->click();
    QVERIFY(w.pickRunning());
    QVERIFY(w.close());
    QVERIFY(!w.simulator());
    QVERIFY(!w.pickRunning());
    const QString ball = h.ball(1);
    const QString games = h.games();
    // The sound that was playing ends after the window closed: nothing moves.
    sound->release();
    QTest::qWait(100);
    QVERIFY(sound->pending.empty());
    QCOMPARE(h.ball(1), ball);
    QCOMPARE(h.games(), games);
    // The buttons do nothing on a closed window.
    w.Command1Click();
    w.QuickPickDraw();
    w.SuperPickDraw();
    w.QuitClick();
    w.ContinueClick();
    QVERIFY(sound->pending.empty());
    QCOMPARE(h.games(), games);
  }

  void closingDuringARunEndsIt() {
    LottoWindowHarness h(GameId::Pentavix);
    LottoMainWindow& w = h.openLoaded();  // every core
    h.button("Command1")->click();
    QVERIFY(h.waitForCount(1000));
    QVERIFY(w.close());
    QVERIFY(!w.simulator());
    const QString games = h.games();
    QTest::qWait(120);
    QCOMPARE(h.games(), games);
  }
};

QTEST_MAIN(LottoSimulationTest)
#include "lotto_simulation_uitest.moc"
