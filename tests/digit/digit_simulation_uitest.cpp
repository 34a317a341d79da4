// The digit main window driving the simulator and the Quick Pick, offscreen
// with fake services: the Start / Stop / Continue / Re-Start buttons in each
// state, the cap, the results after Stop against the count shown, a Quick
// Pick during a run and after a Stop, the reveal's pauses, and closing while
// a run or a reveal is under way.

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <set>

#include "core/number_format.h"
#include "digit/digit_simulator.h"
#include "digit/widgets/digit_list_box.h"
#include "digit_window_harness.h"
#include "shell/window_closing.h"

using namespace quinova;
using quinova::testing::addDigitPrograms;
using quinova::testing::checkButtons;
using quinova::testing::DigitWindowHarness;
using quinova::testing::HeldSound;
using quinova::testing::kRunTimeoutMs;
using quinova::testing::oneThread;

namespace {

int numberOf(const std::string& text) {
  return std::stoi(text);
}

// Every result row names its straight number, its simulated count and the
// date text of its last real drawing; the top rows run from the most
// simulated down, the least picked from the least up; no number twice.
void checkResultRows(const DigitWindowHarness& h) {
  DigitMainWindow& w = *h.window;
  const DigitSimulationState& state = w.simulator()->state();
  const std::vector<std::string> rows = w.list1()->rows();
  QCOMPARE(rows.size(), std::size_t{50 + 3 + 10});
  QCOMPARE(rows[50], std::string(" "));
  QCOMPARE(rows[51], std::string("10 least picked Straight Wins..."));
  QCOMPARE(rows[52], std::string(" "));
  const std::string lead = h.four() ? " " : "  ";
  const std::size_t width = static_cast<std::size_t>(h.profile.ballCount);
  const std::string gap1(h.four() ? 7 : 24, ' ');
  const std::string gap2(h.four() ? 6 : 16, ' ');
  std::set<int> seen;
  std::vector<std::int32_t> counts;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i >= 50 && i < 53) continue;
    const std::string& row = rows[i];
    const std::string text = row.substr(lead.size(), width);
    const int n = numberOf(text);
    QVERIFY2(seen.insert(n).second, row.c_str());
    const std::int32_t count = state.simStraightCount[static_cast<std::size_t>(n)];
    const std::string expected =
        lead + text + gap1 + plainDigits(count) + gap2 +
        simulationDateText(w.model().stats().straightStats[static_cast<std::size_t>(n)].lastDrawn);
    QCOMPARE(row, expected);
    counts.push_back(count);
  }
  QVERIFY(std::is_sorted(counts.begin(), counts.begin() + 50, std::greater<>()));
  QVERIFY(std::is_sorted(counts.begin() + 50, counts.end()));
  QVERIFY(counts[49] >= counts[59]);
}

// The count shown, simCount and the tallies agree.
void checkCountsMatch(const DigitWindowHarness& h) {
  const DigitSimulationState& state = h.window->simulator()->state();
  const qint64 shown = h.shownCount();
  QVERIFY(shown > 0);
  QCOMPARE(qint64{state.simCount}, shown);
  const std::int64_t straights =
      std::accumulate(state.simStraightCount.begin(), state.simStraightCount.end(), std::int64_t{0});
  QCOMPARE(straights, std::int64_t{shown});
  const std::int64_t digits =
      std::accumulate(state.simDigitCount.begin(), state.simDigitCount.end(), std::int64_t{0});
  QCOMPARE(digits, std::int64_t{shown} * h.profile.ballCount);
}

}  // namespace

class DigitSimulationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { trackWindowOrder(); }

  void startStopContinueRestart_data() { addDigitPrograms(); }
  void startStopContinueRestart() {
    QFETCH(GameId, game);
    DigitWindowHarness h(game);
    h.open();
    checkButtons(h, {false, false, false, true}, "window load");
    h.button("History")->click();
    DigitMainWindow& w = *h.window;
    w.setSimulatorOptions(oneThread());
    const bool ternavix = game == GameId::Ternavix;
    checkButtons(h, {true, false, false, false}, "after History");
    QCOMPARE(h.button("Command1")->text(), QStringLiteral("Start"));

    // Start
    h.button("Command1")->click();
    QCOMPARE(h.button("Command1")->text(), QStringLiteral("Re-Start"));
    checkButtons(h, {ternavix, true, false, false}, "running");
    QCOMPARE(h.focused(), static_cast<QWidget*>(h.button("Quit")));
    QVERIFY(h.waitForCount(1000));
    QCOMPARE(h.shownCount() % 1000, 0);

    if (ternavix) {
      // A press while running goes on with the same run.
      const qint64 before = h.shownCount();
      h.button("Command1")->click();
      QVERIFY(h.shownCount() >= before);
      checkButtons(h, {true, true, false, false}, "Start pressed while running");
      QVERIFY(h.waitForCount(before + 1000));
    }

    // Stop
    QVERIFY(h.stopAndWait());
    checkButtons(h, {true, false, true, true}, "stopped");
    QCOMPARE(h.focused(), static_cast<QWidget*>(h.button("Continue")));
    QVERIFY(!w.progressBar()->isVisible());
    QCOMPARE(h.labelText("Label7"), QStringLiteral("Top Numbers in Simulations"));
    QCOMPARE(h.labelText("Label8"), ternavix ? QStringLiteral("Top Straight Winners in Simulations")
                                             : QStringLiteral("Top Straight Wins in Simulations"));
    checkCountsMatch(h);
    checkResultRows(h);
    // The big labels: the most simulated digits, most first.
    const DigitSimulationState& state = w.simulator()->state();
    std::int64_t previous = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < h.profile.ballCount; ++i) {
      const QString digit = h.labelText(kBigLabelNames[i]);
      QCOMPARE(digit.size(), 1);
      const std::int64_t count = state.simDigitCount[static_cast<std::size_t>(digit.toInt())];
      QVERIFY(count <= previous);
      previous = count;
    }
    const qint64 firstStop = h.shownCount();
    const std::vector<std::int32_t> firstCounts = state.simStraightCount;

    // Continue: the same run, its counts kept.
    h.button("Continue")->click();
    checkButtons(h, {ternavix, true, false, true}, "continued");
    QCOMPARE(h.focused(), static_cast<QWidget*>(h.button("Quit")));
    QVERIFY(h.waitForCount(firstStop + 1000));
    QVERIFY(h.stopAndWait());
    checkButtons(h, {true, false, true, true}, "stopped again");
    checkCountsMatch(h);
    checkResultRows(h);
    QVERIFY(h.shownCount() > firstStop);
    for (std::size_t n = 0; n < firstCounts.size(); ++n)
      QVERIFY(w.simulator()->state().simStraightCount[n] >= firstCounts[n]);

    // Re-Start: everything from zero.
    h.button("Command1")->click();
    QCOMPARE(h.games(), ternavix ? QStringLiteral("Game #:") : QStringLiteral("Total Games:"));
    checkButtons(h, {ternavix, true, false, true}, "restarted");
    QVERIFY(w.simulator()->state().simCount == 0);
    QVERIFY(h.stopAndWait());
    checkCountsMatch(h);
    checkResultRows(h);
    QVERIFY(h.fakes.prompts->shown.empty());
  }

  // The count at the cap fits the Games label whole (on two lines).
  void gamesHoldsTheCountAtTheCap_data() { addDigitPrograms(); }
  void gamesHoldsTheCountAtTheCap() {
    QFETCH(GameId, game);
    DigitWindowHarness h(game);
    h.open();
    QLabel* games = h.label("Games");
    const QString text = QString::fromStdString(simulationProgressText(kDigitSimulationCap));
    QCOMPARE(text, QStringLiteral("Simulations: 2,100,000,000"));
    const QRect needed = games->fontMetrics().boundingRect(games->contentsRect(), Qt::TextWordWrap, text);
    QVERIFY2(needed.width() <= games->contentsRect().width(), qPrintable(QString::number(needed.width())));
    QVERIFY2(needed.height() <= games->contentsRect().height(), qPrintable(QString::number(needed.height())));
    QVERIFY(games->wordWrap());
  }

  void escapeStopsTernavixRuns() {
    DigitWindowHarness h(GameId::Ternavix);
    DigitMainWindow& w = h.openLoaded(oneThread());
    h.button("Command1")->click();
    QVERIFY(h.waitForCount(1000));
    QSignalSpy shown(&w, &DigitMainWindow::simulationResultsShown);
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(shown.wait(kRunTimeoutMs));
    QVERIFY(h.enabled("Continue"));
  }

  void theCapEndsTheRun_data() { addDigitPrograms(); }
  void theCapEndsTheRun() {
    QFETCH(GameId, game);
    DigitWindowHarness h(game);
    // Not a multiple of the batch: the run still ends exactly there.
    const std::int64_t cap = 200'000'500;
    DigitMainWindow& w = h.openLoaded(oneThread(cap));
    QSignalSpy shown(&w, &DigitMainWindow::simulationResultsShown);
    h.button("Command1")->click();
    QVERIFY(shown.wait(kRunTimeoutMs));
    QCOMPARE(h.fakes.prompts->texts(),
             QStringList{QStringLiteral("You've reached the maximum number of simulations!")});
    QCOMPARE(h.fakes.prompts->shown.front().icon, PromptIcon::None);
    QCOMPARE(h.fakes.prompts->shown.front().title, QString::fromStdString(h.profile.appTitle));
    QCOMPARE(h.games(), QStringLiteral("Simulations: 200,000,500"));
    checkButtons(h, {true, false, false, true}, "at the cap");
    QCOMPARE(h.focused(), static_cast<QWidget*>(h.button("Command1")));
    QVERIFY(w.simulator()->state().simCapReached);
    checkCountsMatch(h);
    checkResultRows(h);

    // A Re-Start runs normally, and a Stop before the cap enables Continue.
    h.fakes.prompts->clear();
    h.button("Command1")->click();
    QCOMPARE(h.games(), h.four() ? QStringLiteral("Total Games:") : QStringLiteral("Game #:"));
    QVERIFY(h.enabled("Quit"));
    QVERIFY(h.stopAndWait());
    QVERIFY(!w.simulator()->state().simCapReached);
    QVERIFY(h.fakes.prompts->shown.empty());
    QVERIFY(h.shownCount() < cap);
    checkButtons(h, {true, false, true, true}, "stopped after a restart");
    checkCountsMatch(h);
  }

  void quickPickDuringARunPausesAndRestores_data() { addDigitPrograms(); }
  void quickPickDuringARunPausesAndRestores() {
    QFETCH(GameId, game);
    DigitWindowHarness h(game);
    HeldSound* sound = h.holdSound();
    DigitMainWindow& w = h.openLoaded(oneThread());
    const bool ternavix = game == GameId::Ternavix;
    h.button("Command1")->click();
    QVERIFY(h.waitForCount(1000));

    h.button("QuickPick")->click();
    QVERIFY(w.quickPickRunning());
    for (const char* name :
         {"Command1", "Quit", "Continue", "QuickPick", "History", "CheckEntry", h.fourthButton()})
      QVERIFY2(!h.enabled(name), name);
    QCOMPARE(h.games(), QStringLiteral("Quick Pick"));
    QCOMPARE(h.labelText("Label7"), QStringLiteral("Here is your QuickPick!"));
    QCOMPARE(h.labelText("Label8"), ternavix ? QStringLiteral("History details for your QuickPick")
                                             : QStringLiteral("Last date QuickPicks drawn"));
    QCOMPARE(w.list1()->count(), 0);
    // The run is held: nothing is polled while the pick is shown.
    QTest::qWait(150);
    QCOMPARE(h.games(), QStringLiteral("Quick Pick"));

    QSignalSpy picked(&w, &DigitMainWindow::quickPickShown);
    QVERIFY(h.releaseUntilRevealed(*sound));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(sound->played, QStringList(h.profile.ballCount, QStringLiteral("ballpop.wav")));
    checkButtons(h, {ternavix, true, false, true}, "after the pick during a run");
    for (const char* name : {"QuickPick", "CheckEntry", h.fourthButton()}) QVERIFY2(h.enabled(name), name);
    QCOMPARE(h.focused(), static_cast<QWidget*>(h.button("QuickPick")));
    QCOMPARE(w.list1()->rows().size(), std::size_t(2 + h.profile.ballCount));
    QString pick;
    for (int i = 0; i < h.profile.ballCount; ++i) pick += h.labelText(kBigLabelNames[i]);
    QVERIFY(QString::fromStdString(w.list1()->rows().front())
                .startsWith((h.four() ? QStringLiteral(" ") : QStringLiteral("  ")) + pick));

    // The run goes on from where it stood.
    QVERIFY(h.waitForCount(1000));
    const qint64 resumed = h.shownCount();
    QVERIFY(h.waitForCount(resumed + 1000));
    QVERIFY(h.stopAndWait());
    checkCountsMatch(h);
    checkResultRows(h);

    // After a Stop, Continue was enabled at the press and comes back so.
    h.button("QuickPick")->click();
    checkButtons(h, {false, false, false, false}, "during a pick after Stop");
    QVERIFY(h.releaseUntilRevealed(*sound));
    checkButtons(h, {true, false, true, true}, "after a pick after Stop");
    QCOMPARE(h.focused(), static_cast<QWidget*>(h.button("QuickPick")));
  }

  // An append from Enter Results while a pick is revealed during a run:
  // History stays off, and neither History nor the simulator's buttons run
  // inside the reveal; afterwards History is back and the run goes on.
  void appendDuringAPickRunsNothing_data() { addDigitPrograms(); }
  void appendDuringAPickRunsNothing() {
    QFETCH(GameId, game);
    DigitWindowHarness h(game);
    HeldSound* sound = h.holdSound();
    DigitMainWindow& w = h.openLoaded(oneThread());
    h.button("Command1")->click();
    QVERIFY(h.waitForCount(1000));
    h.button("QuickPick")->click();
    QVERIFY(w.quickPickRunning());
    w.markHistoryStale();  // as the entry dialog does after an append
    QVERIFY(!h.enabled("History"));
    QSignalSpy shownHistory(&w, &DigitMainWindow::historyShown);
    QSignalSpy results(&w, &DigitMainWindow::simulationResultsShown);
    w.HistoryClick();
    w.QuitClick();
    w.Command1Click();
    w.ContinueClick();
    QTest::qWait(50);
    QCOMPARE(shownHistory.count(), 0);
    QCOMPARE(results.count(), 0);
    QCOMPARE(w.simulator()->simulatorState(), SimulatorState::Running);
    QCOMPARE(h.games(), QStringLiteral("Quick Pick"));
    checkButtons(h, {false, false, false, false}, "inside the reveal");
    QVERIFY(h.releaseUntilRevealed(*sound));
    checkButtons(h, {game == GameId::Ternavix, true, false, true}, "after the reveal");
    QCOMPARE(w.list1()->rows().size(), std::size_t(2 + h.profile.ballCount));
    QVERIFY(h.waitForCount(1000));
    QVERIFY(h.stopAndWait());
    checkCountsMatch(h);
  }

  // tetravix pauses after every digit's sound, ternavix after the first two
  // only; a pause lasts at least its time on the clock; a second press
  // while revealing starts nothing.
  void revealPausesPerProgram_data() { addDigitPrograms(); }
  void revealPausesPerProgram() {
    QFETCH(GameId, game);
    DigitWindowHarness h(game);
    HeldSound* sound = h.holdSound();
    constexpr int kPauseMs = 60;
    h.setPace(kPauseMs);
    DigitMainWindow& w = h.openLoaded();
    h.button("QuickPick")->click();
    w.QuickPickClick();  // ignored while revealing
    QCOMPARE(sound->pending.size(), std::size_t{1});
    for (int i = 0; i < h.profile.ballCount; ++i) {
      QVERIFY(h.label(kBigLabelNames[i])->isVisible());
      QVERIFY(w.control(QStringLiteral("Shape1_%1").arg(i))->isVisible());
      QCOMPARE(h.labelText(kBigLabelNames[i]).size(), 1);
      for (int later = i + 1; later < h.profile.ballCount; ++later) {
        QVERIFY(!h.label(kBigLabelNames[later])->isVisible());
        QVERIFY(!w.control(QStringLiteral("Shape1_%1").arg(later))->isVisible());
      }
      QCOMPARE(sound->played.size(), i + 1);
      const bool last = i + 1 == h.profile.ballCount;
      const bool pauses = h.four() || i < 2;
      QElapsedTimer timer;
      timer.start();
      sound->release();
      if (!pauses) {
        QVERIFY(last);
        QVERIFY(!w.quickPickRunning());
        break;
      }
      // Still waiting: no next digit, no rows.
      QVERIFY(w.quickPickRunning());
      QCOMPARE(w.list1()->count(), 0);
      if (last) {
        QTRY_VERIFY(!w.quickPickRunning());
      } else {
        QTRY_COMPARE(sound->pending.size(), std::size_t{1});
      }
      QVERIFY2(timer.elapsed() >= kPauseMs, qPrintable(QString::number(timer.elapsed())));
    }
    QCOMPARE(w.list1()->rows().size(), std::size_t(2 + h.profile.ballCount));
    QVERIFY(h.enabled("QuickPick"));
  }

  void quickPickRightAfterStopFollowsTheResults() {
    DigitWindowHarness h(GameId::Tetravix);
    DigitMainWindow& w = h.openLoaded(oneThread());
    h.button("Command1")->click();
    QVERIFY(h.waitForCount(1000));
    QSignalSpy results(&w, &DigitMainWindow::simulationResultsShown);
    QSignalSpy picked(&w, &DigitMainWindow::quickPickShown);
    // Both presses before the workers have parked.
    h.button("Quit")->click();
    h.button("QuickPick")->click();
    QVERIFY(picked.wait(kRunTimeoutMs));
    QCOMPARE(results.count(), 1);
    QCOMPARE(h.labelText("Label7"), QStringLiteral("Here is your QuickPick!"));
    QCOMPARE(w.list1()->rows().size(), std::size_t{6});
    checkButtons(h, {true, false, true, true}, "pick after the Stop's results");
  }

  void closingEndsTheRunAndTheReveal() {
    DigitWindowHarness h(GameId::Tetravix);
    HeldSound* sound = h.holdSound();
    DigitMainWindow& w = h.openLoaded(oneThread());
    h.button("Command1")->click();
    QVERIFY(h.waitForCount(1000));
    h.button("QuickPick")->click();
    QVERIFY(w.quickPickRunning());
    QVERIFY(w.close());
    QVERIFY(!w.simulator());
    QVERIFY(!w.quickPickRunning());
    const QString label = h.labelText("Label1");
    // The sound that was playing ends after the window closed: nothing moves.
    sound->release();
    QTest::qWait(50);
    QVERIFY(sound->pending.empty());
    QCOMPARE(h.labelText("Label1"), label);
    QVERIFY(!h.label("Label2")->isVisible());
    // The buttons do nothing on a closed window.
    w.Command1Click();
    w.QuickPickClick();
    QVERIFY(sound->pending.empty());

    // Closing in the middle of a plain run.
    DigitWindowHarness m(GameId::Ternavix);
    DigitMainWindow& v = m.openLoaded(oneThread());
    m.button("Command1")->click();
    QVERIFY(m.waitForCount(1000));
    const QString games = m.games();
    QVERIFY(v.close());
    QVERIFY(!v.simulator());
    QTest::qWait(120);
    QCOMPARE(m.games(), games);
  }
};

QTEST_MAIN(DigitSimulationTest)
#include "digit_simulation_uitest.moc"
