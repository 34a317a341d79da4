// Both families' main windows driving the simulator and the picks, offscreen
// with fake services, as one table over the five programs: the Start / Stop
// / Continue / Re-Start buttons in each state with their focus, the cap and
// its message, the results after Stop against the count shown, a pick
// before, during and after a run (everything it locks, the run held and
// resumed), an append during a pick, a pick pressed while stopping, the
// reveal's order and pauses, and closing while a run or a reveal is under
// way. What differs between the families (their results, their picks) is
// checked through each family's traits below.

#include <QElapsedTimer>
#include <QLineEdit>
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
#include "digit/digit_window_harness.h"
#include "digit/widgets/digit_list_box.h"
#include "digit/widgets/digit_main_window.h"
#include "lotto/lotto_views.h"
#include "lotto/lotto_window_harness.h"
#include "lotto/simulator.h"
#include "lotto/widgets/lotto_main_window.h"
#include "shell/window_closing.h"

using namespace quinova;
using quinova::testing::ButtonStates;
using quinova::testing::checkButtons;
using quinova::testing::DigitWindowHarness;
using quinova::testing::HeldSound;
using quinova::testing::kRunTimeoutMs;
using quinova::testing::LottoWindowHarness;
using quinova::testing::oneThreadOptions;

// A helper's failed check ends the test function too.
#define CHECKED(call)                       \
  do {                                      \
    call;                                   \
    if (QTest::currentTestFailed()) return; \
  } while (false)

namespace {

QString qtext(const std::string& s) {
  return QString::fromStdString(s);
}

bool isLotto(GameId game) {
  return game == GameId::Zentarix || game == GameId::Hexavix || game == GameId::Pentavix;
}

// --- the lotto family ---

qint64 wonNumber(const QString& won) {
  QString digits = won;
  digits.remove(QLatin1Char(','));
  return digits.toLongLong();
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

struct Lotto {
  using Harness = LottoWindowHarness;
  using Window = LottoMainWindow;
  using Options = LottoSimulator::Options;
  static constexpr auto pickShown = &LottoMainWindow::pickShown;

  static Options oneThread(std::int64_t cap = 0) { return oneThreadOptions<Options>(cap); }
  static bool picking(const Harness& h) { return h.window->pickRunning(); }
  static bool releasePick(const Harness& h, HeldSound& sound) { return h.releaseUntilShown(sound); }
  static const char* pickButton(bool super) { return super ? "SuperPick" : "QuickPick"; }
  static void pressPick(Harness& h, bool super) {
    if (super)
      h.window->SuperPickDraw();
    else
      h.window->QuickPickDraw();
  }
  static std::vector<const char*> lockedByPick(const Harness&) {
    return {"Command1", "Quit", "Continue", "QuickPick", "SuperPick", "Overdue", "History"};
  }
  static std::vector<const char*> freedAfterPick(const Harness&) {
    return {"QuickPick", "SuperPick", "Overdue"};
  }
  static int sounds(const Harness& h) {
    return h.profile.ballCount + (h.profile.hasSeparateExtraBall() ? 1 : 0);
  }
  static QString pickGames(const Harness& h, bool super) {
    return QString(h.profile.id == GameId::Hexavix ? 8 : 7, QLatin1Char(' ')) +
           (super ? QStringLiteral("Super Pick") : QStringLiteral("Quick Pick"));
  }
  static QString restartGames(const Harness& h, const QString& before) {
    return h.profile.id == GameId::Pentavix ? before : QStringLiteral("Game #:");
  }
  static std::int64_t smallCap(const Harness& h) {
    // zentarix tests its cap after every drawing: a cap off the thousands.
    return h.profile.id == GameId::Zentarix ? 40'001 : 40'000;
  }
  static qint64 simCount(const Harness& h) { return h.window->simulator()->state().simCount; }
  static std::vector<std::int32_t> counts(const Harness& h) {
    return h.window->simulator()->state().simMainCount;
  }
  static bool capNoted(const Harness& h) { return h.window->simulator()->state().simCapReached; }
  // The message has been dismissed: the lotto simulator forgets the cap.
  static bool capNotedAfterMessage() { return false; }
  static int listRows(const Harness& h) { return h.window->list1()->rowCount(); }

  // The results view of a settled run against the count shown.
  static void checkResults(const Harness& h) {
    LottoMainWindow& w = *h.window;
    const SimulationState& state = w.simulator()->state();
    const qint64 shown = h.shownCount();
    QVERIFY(shown > 0);
    QCOMPARE(qint64{state.simCount}, shown);
    const LottoView titles = simulationResultsView(h.profile, SimulationState(), w.model().stats());
    QCOMPARE(h.labelText(QStringLiteral("Label7")), qtext(titles.title));
    QCOMPARE(h.labelText(QStringLiteral("Label8")), qtext(titles.hint));
    checkResultList(h, w.list1(), state.simMainCount, w.model().stats().mainTally,
                    shown * h.profile.ballCount);
    const int mainBalls = h.profile.ballCount;
    for (int i = 0; i < mainBalls; ++i) QCOMPARE(h.ball(i), w.list1()->cellText(i, 0));
    if (w.list2()) {
      checkResultList(h, w.list2(), state.simExtraCount, w.model().stats().extraTally, shown);
      QCOMPARE(h.ball(mainBalls), w.list2()->cellText(0, 0));
    }
  }

  // After the first Stop: History offers the history again, and the
  // results carry the history's dates: a double click shows the drawing of
  // the clicked row's date.
  static void checkFirstResults(const Harness& h) {
    LottoMainWindow& w = *h.window;
    QCOMPARE(h.button("History")->text(), QStringLiteral("Show History"));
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
  }

  // Right after the press: the first ball is out with its sound; the
  // others and "ZB" are hidden; the lists are empty.
  static void checkPickStarted(const Harness& h, bool, const HeldSound& sound) {
    LottoMainWindow& w = *h.window;
    QVERIFY(h.enabled("EnterResults"));
    QCOMPARE(w.list1()->rowCount(), 0);
    QCOMPARE(sound.pending.size(), std::size_t{1});
    QVERIFY(h.label(QStringLiteral("Label1_0"))->isVisible());
    for (int i = 1; i < h.ballCount(); ++i) {
      QVERIFY(!h.label(QStringLiteral("Label1_%1").arg(i))->isVisible());
      QVERIFY(!w.control(QStringLiteral("Shape1_%1").arg(i))->isVisible());
    }
    if (QLabel* zb = h.label(QStringLiteral("Label2"))) QVERIFY(!zb->isVisible());
  }

  // The rows and balls of a finished pick: distinct numbers in range, the
  // balls in the list's order, each row the number's history.
  static void checkPickShown(const Harness& h, bool super) {
    LottoMainWindow& w = *h.window;
    const GameProfile& p = h.profile;
    QCOMPARE(h.labelText(QStringLiteral("Label7")), super ? QStringLiteral("Here are your SuperPicks!")
                                                          : QStringLiteral("Here are your Quick Picks!"));
    const QString hint = super                      ? QStringLiteral("SuperPick Numbers History")
                         : p.id == GameId::Zentarix ? QStringLiteral("Quick Pick Numbers History")
                                                    : QStringLiteral("QuickPick Numbers History");
    QCOMPARE(h.labelText(QStringLiteral("Label8")), hint);
    QCOMPARE(h.games(), pickGames(h, super));
    QCOMPARE(w.list1()->rowCount(), p.ballCount);
    std::set<int> numbers;
    for (int i = 0; i < p.ballCount; ++i) {
      QVERIFY(h.label(QStringLiteral("Label1_%1").arg(i))->isVisible());
      QVERIFY(w.control(QStringLiteral("Shape1_%1").arg(i))->isVisible());
      const int n = h.ball(i).toInt();
      QVERIFY(n >= 1 && n <= p.highNumber);
      QVERIFY(numbers.insert(n).second);
      const NumberTally& t = w.model().stats().mainTally[static_cast<std::size_t>(n)];
      QCOMPARE(
          LottoWindowHarness::rowOf(w.list1(), i),
          (QStringList{h.ball(i), qtext(plainDigits(t.timesDrawn)), qtext(LastDrawnText(p, t.lastDrawn))}));
    }
    if (w.list2()) {
      const int e = h.ball(p.ballCount).toInt();
      QVERIFY(e >= 1 && e <= p.extraHigh);
      QVERIFY(h.label(QStringLiteral("Label2"))->isVisible());
      QCOMPARE(h.labelText(QStringLiteral("Label2")), QStringLiteral("ZB"));
      const NumberTally& t = w.model().stats().extraTally[static_cast<std::size_t>(e)];
      QCOMPARE(w.list2()->rowCount(), 1);
      QCOMPARE(LottoWindowHarness::rowOf(w.list2(), 0),
               (QStringList{h.ball(p.ballCount), qtext(plainDigits(t.timesDrawn)),
                            qtext(LastDrawnText(p, t.lastDrawn))}));
    }
  }

  // A restart after the cap runs to the cap again, with its message.
  static void checkRestartAfterTheCap(Harness& h, std::int64_t cap) {
    QSignalSpy shown(h.window.get(), &LottoMainWindow::simulationResultsShown);
    QVERIFY(shown.wait(kRunTimeoutMs));
    QCOMPARE(h.shownCount(), qint64{cap});
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{2});
    CHECKED(checkResults(h));
  }

  // A closed window's ball and Games stay as they were.
  static QString frozenText(const Harness& h) { return h.ball(1) + QLatin1Char('|') + h.games(); }
  static void pressEverything(Harness& h) {
    LottoMainWindow& w = *h.window;
    w.Command1Click();
    w.QuickPickDraw();
    w.SuperPickDraw();
    w.QuitClick();
    w.ContinueClick();
  }
};

// --- the digit family ---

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
    const int n = std::stoi(text);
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

struct Digit {
  using Harness = DigitWindowHarness;
  using Window = DigitMainWindow;
  using Options = DigitSimulator::Options;
  static constexpr auto pickShown = &DigitMainWindow::quickPickShown;

  static Options oneThread(std::int64_t cap = 0) { return oneThreadOptions<Options>(cap); }
  static bool picking(const Harness& h) { return h.window->quickPickRunning(); }
  static bool releasePick(const Harness& h, HeldSound& sound) { return h.releaseUntilRevealed(sound); }
  static const char* pickButton(bool) { return "QuickPick"; }
  static void pressPick(Harness& h, bool) { h.window->QuickPickClick(); }
  static std::vector<const char*> lockedByPick(const Harness& h) {
    return {"Command1", "Quit", "Continue", "QuickPick", "History", "CheckEntry", h.fourthButton()};
  }
  static std::vector<const char*> freedAfterPick(const Harness& h) {
    return {"QuickPick", "CheckEntry", h.fourthButton()};
  }
  static int sounds(const Harness& h) { return h.profile.ballCount; }
  static QString pickGames(const Harness&, bool) { return QStringLiteral("Quick Pick"); }
  static QString restartGames(const Harness& h, const QString&) {
    return h.four() ? QStringLiteral("Total Games:") : QStringLiteral("Game #:");
  }
  // Not a multiple of the batch: the run still ends exactly there.
  static std::int64_t smallCap(const Harness&) { return 200'000'500; }
  static qint64 simCount(const Harness& h) { return h.window->simulator()->state().simCount; }
  static std::vector<std::int32_t> counts(const Harness& h) {
    return h.window->simulator()->state().simStraightCount;
  }
  static bool capNoted(const Harness& h) { return h.window->simulator()->state().simCapReached; }
  // The digit simulator keeps the cap noted until the next run.
  static bool capNotedAfterMessage() { return true; }
  static int listRows(const Harness& h) { return h.window->list1()->count(); }

  static void checkResults(const Harness& h) {
    QVERIFY(!h.window->progressBar()->isVisible());
    QCOMPARE(h.labelText("Label7"), QStringLiteral("Top Numbers in Simulations"));
    QCOMPARE(h.labelText("Label8"), h.four() ? QStringLiteral("Top Straight Wins in Simulations")
                                             : QStringLiteral("Top Straight Winners in Simulations"));
    CHECKED(checkCountsMatch(h));
    CHECKED(checkResultRows(h));
  }

  // The big labels: the most simulated digits, most first.
  static void checkFirstResults(const Harness& h) {
    const DigitSimulationState& state = h.window->simulator()->state();
    std::int64_t previous = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < h.profile.ballCount; ++i) {
      const QString digit = h.labelText(kBigLabelNames[i]);
      QCOMPARE(digit.size(), 1);
      const std::int64_t count = state.simDigitCount[static_cast<std::size_t>(digit.toInt())];
      QVERIFY(count <= previous);
      previous = count;
    }
  }

  static void checkPickStarted(const Harness& h, bool, const HeldSound& sound) {
    QCOMPARE(sound.pending.size(), std::size_t{1});
    QCOMPARE(h.labelText("Label7"), QStringLiteral("Here is your QuickPick!"));
    QCOMPARE(h.labelText("Label8"), h.four() ? QStringLiteral("Last date QuickPicks drawn")
                                             : QStringLiteral("History details for your QuickPick"));
    QCOMPARE(h.window->list1()->count(), 0);
  }

  // The pick's digits in the big labels and its rows in List1.
  static void checkPickShown(const Harness& h, bool) {
    DigitMainWindow& w = *h.window;
    QCOMPARE(h.labelText("Label7"), QStringLiteral("Here is your QuickPick!"));
    QCOMPARE(w.list1()->rows().size(), std::size_t(2 + h.profile.ballCount));
    QString pick;
    for (int i = 0; i < h.profile.ballCount; ++i) pick += h.labelText(kBigLabelNames[i]);
    QCOMPARE(pick.size(), h.profile.ballCount);
    QVERIFY(QString::fromStdString(w.list1()->rows().front())
                .startsWith((h.four() ? QStringLiteral(" ") : QStringLiteral("  ")) + pick));
  }

  // A Re-Start after the cap runs normally, and a Stop before the cap
  // enables Continue.
  static void checkRestartAfterTheCap(Harness& h, std::int64_t cap) {
    h.fakes.prompts->clear();
    QVERIFY(h.stopAndWait());
    QVERIFY(!h.window->simulator()->state().simCapReached);
    QVERIFY(h.fakes.prompts->shown.empty());
    QVERIFY(h.shownCount() < cap);
    checkButtons(h, {true, false, true, true}, "stopped after a restart");
    CHECKED(checkCountsMatch(h));
  }

  static QString frozenText(const Harness& h) {
    return h.labelText("Label1") + QLatin1Char('|') + h.games() +
           (h.label("Label2")->isVisible() ? QStringLiteral("|Label2 shown") : QString());
  }
  static void pressEverything(Harness& h) {
    DigitMainWindow& w = *h.window;
    w.Command1Click();
    w.QuickPickClick();
    w.QuitClick();
    w.ContinueClick();
  }
};

// The rows of a table over the five programs.
void addPrograms() {
  QTest::addColumn<GameId>("game");
  for (const auto& [name, game] :
       {std::pair{"zentarix", GameId::Zentarix}, std::pair{"hexavix", GameId::Hexavix},
        std::pair{"pentavix", GameId::Pentavix}, std::pair{"ternavix", GameId::Ternavix},
        std::pair{"tetravix", GameId::Tetravix}})
    QTest::newRow(name) << game;
}

// Every program with each of its picks.
void addProgramsAndPicks() {
  QTest::addColumn<GameId>("game");
  QTest::addColumn<bool>("super");
  for (const auto& [name, game] :
       {std::pair{"zentarix", GameId::Zentarix}, std::pair{"hexavix", GameId::Hexavix},
        std::pair{"pentavix", GameId::Pentavix}}) {
    QTest::newRow((std::string(name) + " Quick Pick").c_str()) << game << false;
    QTest::newRow((std::string(name) + " Super Pick").c_str()) << game << true;
  }
  QTest::newRow("ternavix Quick Pick") << GameId::Ternavix << false;
  QTest::newRow("tetravix Quick Pick") << GameId::Tetravix << false;
}

// --- the checks every program shares ---

template <class F>
void startStopContinueRestart(GameId game) {
  typename F::Harness h(game);
  auto& w = h.open();
  const bool live = game == GameId::Ternavix;  // Start stays enabled during a run
  checkButtons(h, {false, false, false, true}, "window load");
  QCOMPARE(h.button("Command1")->text(), QStringLiteral("Start"));
  h.button("History")->click();
  w.setSimulatorOptions(F::oneThread());
  checkButtons(h, {true, false, false, false}, "after History");

  // Start: no reset, the count grows in thousands.
  h.button("Command1")->click();
  QCOMPARE(h.button("Command1")->text(), QStringLiteral("Re-Start"));
  checkButtons(h, {live, true, false, false}, "running");
  QCOMPARE(h.focused(), static_cast<QWidget*>(h.button("Quit")));
  QVERIFY(h.waitForCount(1000));
  QCOMPARE(h.shownCount() % 1000, 0);
  if (live) {
    // A press while running goes on with the same run.
    const qint64 before = h.shownCount();
    h.button("Command1")->click();
    QVERIFY(h.shownCount() >= before);
    checkButtons(h, {true, true, false, false}, "Start pressed while running");
    QVERIFY(h.waitForCount(before + 1000));
  }

  // Stop: the results of exactly the count shown.
  QVERIFY(h.stopAndWait());
  checkButtons(h, {true, false, true, true}, "stopped");
  QCOMPARE(h.focused(), static_cast<QWidget*>(h.button("Continue")));
  QCOMPARE(h.shownCount() % 1000, 0);
  CHECKED(F::checkResults(h));
  CHECKED(F::checkFirstResults(h));
  const qint64 firstStop = h.shownCount();
  const std::vector<std::int32_t> firstCounts = F::counts(h);

  // Continue: the same run, counts kept.
  h.button("Continue")->click();
  checkButtons(h, {live, true, false, true}, "continued");
  QCOMPARE(h.focused(), static_cast<QWidget*>(h.button("Quit")));
  QVERIFY(h.waitForCount(firstStop + 1000));
  QVERIFY(h.stopAndWait());
  checkButtons(h, {true, false, true, true}, "stopped again");
  QVERIFY(h.shownCount() > firstStop);
  CHECKED(F::checkResults(h));
  const std::vector<std::int32_t> secondCounts = F::counts(h);
  for (std::size_t n = 0; n < firstCounts.size(); ++n) QVERIFY(secondCounts[n] >= firstCounts[n]);

  // Re-Start: everything from zero, and Games says so (pentavix leaves it).
  const QString before = h.games();
  h.button("Command1")->click();
  QCOMPARE(F::simCount(h), qint64{0});
  for (const std::int32_t c : F::counts(h)) QCOMPARE(c, 0);
  QCOMPARE(h.games(), F::restartGames(h, before));
  checkButtons(h, {live, true, false, true}, "restarted");
  QVERIFY(h.waitForCount(1000));
  QVERIFY(h.stopAndWait());
  CHECKED(F::checkResults(h));
  // Stop is done once: a second press changes nothing.
  QSignalSpy again(&w, &F::Window::simulationResultsShown);
  w.QuitClick();
  QTest::qWait(20);
  QCOMPARE(again.count(), 0);
  QVERIFY(h.fakes.prompts->shown.empty());
}

template <class F>
void theCapEndsTheRun(GameId game) {
  typename F::Harness h(game);
  const std::int64_t cap = F::smallCap(h);
  auto& w = h.openLoaded(F::oneThread(cap));
  QSignalSpy shown(&w, &F::Window::simulationResultsShown);
  std::size_t messagesAtResults = 0;
  QObject::connect(&w, &F::Window::simulationResultsShown, &w,
                   [&] { messagesAtResults = h.fakes.prompts->shown.size(); });
  h.button("Command1")->click();
  QVERIFY(shown.wait(kRunTimeoutMs));
  QCOMPARE(h.shownCount(), qint64{cap});
  QCOMPARE(h.games(), qtext(simulationProgressText(cap)));
  // The message first, then the results.
  QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
  QCOMPARE(messagesAtResults, std::size_t{1});
  const auto& message = h.fakes.prompts->shown.front();
  QCOMPARE(message.text, QStringLiteral("You've reached the maximum number of simulations!"));
  QCOMPARE(message.title, qtext(h.profile.appTitle));
  QCOMPARE(message.icon, PromptIcon::None);
  QVERIFY(!message.isQuestion);
  checkButtons(h, {true, false, false, true}, "capped");
  QCOMPARE(h.focused(), static_cast<QWidget*>(h.button("Command1")));
  QCOMPARE(F::capNoted(h), F::capNotedAfterMessage());
  CHECKED(F::checkResults(h));

  // Continue cannot go on; Re-Start begins a new run from zero.
  w.ContinueClick();
  checkButtons(h, {true, false, false, true}, "Continue after the cap");
  const QString before = h.games();
  h.button("Command1")->click();
  QCOMPARE(h.games(), F::restartGames(h, before));
  checkButtons(h, {game == GameId::Ternavix, true, false, true}, "restarted after the cap");
  CHECKED(F::checkRestartAfterTheCap(h, cap));
}

// A pick during a run: everything that could start another pick, a run or
// a history view is off while the balls come; afterwards Stop is back on,
// Start and Continue as before, and the run goes on.
template <class F>
void pickDuringARunPausesAndRestores(GameId game, bool super) {
  typename F::Harness h(game);
  HeldSound* sound = h.holdSound();
  auto& w = h.openLoaded(F::oneThread());
  const bool live = game == GameId::Ternavix;
  h.button("Command1")->click();
  QVERIFY(h.waitForCount(1000));

  h.button(F::pickButton(super))->click();
  QVERIFY(F::picking(h));
  for (const char* name : F::lockedByPick(h)) QVERIFY2(!h.enabled(name), name);
  QCOMPARE(h.games(), F::pickGames(h, super));
  CHECKED(F::checkPickStarted(h, super, *sound));
  // Nothing is polled while the pick is shown: Games keeps the pick's text.
  QTest::qWait(150);
  QCOMPARE(h.games(), F::pickGames(h, super));
  // A second press while revealing starts nothing.
  F::pressPick(h, super);
  QCOMPARE(sound->pending.size(), std::size_t{1});

  QSignalSpy picked(&w, F::pickShown);
  QVERIFY(F::releasePick(h, *sound));
  QCOMPARE(picked.count(), 1);
  QCOMPARE(sound->played, QStringList(F::sounds(h), QStringLiteral("ballpop.wav")));
  CHECKED(F::checkPickShown(h, super));
  checkButtons(h, {live, true, false, true}, "after the pick during a run");
  for (const char* name : F::freedAfterPick(h)) QVERIFY2(h.enabled(name), name);
  QCOMPARE(h.focused(), static_cast<QWidget*>(h.button(F::pickButton(super))));

  // The run goes on from where it stood; its next progress text replaces
  // the pick's.
  QVERIFY(h.waitForCount(1000));
  const qint64 resumed = h.shownCount();
  QVERIFY(h.waitForCount(resumed + 1000));
  // Show History during the run offers no second run.
  h.button("History")->click();
  checkButtons(h, {live, true, false, false}, "Show History during a run");
  QVERIFY(h.stopAndWait());
  CHECKED(F::checkResults(h));

  // After a Stop, Start and Continue were on at the press and come back so.
  h.button(F::pickButton(super))->click();
  checkButtons(h, {false, false, false, false}, "during a pick after Stop");
  QVERIFY(F::releasePick(h, *sound));
  checkButtons(h, {true, false, true, true}, "after a pick after Stop");
  QCOMPARE(h.focused(), static_cast<QWidget*>(h.button(F::pickButton(super))));
  CHECKED(F::checkPickShown(h, super));
}

// An append from Enter Results while a pick is revealed during a run:
// History stays off, and neither History nor the simulator's buttons run
// inside the reveal; afterwards History is back and the run goes on.
template <class F>
void appendDuringAPickRunsNothing(GameId game) {
  typename F::Harness h(game);
  HeldSound* sound = h.holdSound();
  auto& w = h.openLoaded(F::oneThread());
  h.button("Command1")->click();
  QVERIFY(h.waitForCount(1000));
  h.button("QuickPick")->click();
  QVERIFY(F::picking(h));
  w.markHistoryStale();  // as the entry dialog does after an append
  QVERIFY(!h.enabled("History"));
  QSignalSpy shownHistory(&w, &F::Window::historyShown);
  QSignalSpy results(&w, &F::Window::simulationResultsShown);
  w.HistoryClick();
  w.QuitClick();
  w.Command1Click();
  w.ContinueClick();
  QTest::qWait(50);
  QCOMPARE(shownHistory.count(), 0);
  QCOMPARE(results.count(), 0);
  QCOMPARE(w.simulator()->simulatorState(), SimulatorState::Running);
  QCOMPARE(h.games(), F::pickGames(h, false));
  checkButtons(h, {false, false, false, false}, "inside the reveal");
  QVERIFY(F::releasePick(h, *sound));
  checkButtons(h, {game == GameId::Ternavix, true, false, true}, "after the reveal");
  CHECKED(F::checkPickShown(h, false));
  QVERIFY(h.waitForCount(1000));
  QVERIFY(h.stopAndWait());
  CHECKED(F::checkResults(h));
}

template <class F>
void pickRightAfterStopFollowsTheResults(GameId game, bool super) {
  typename F::Harness h(game);
  auto& w = h.openLoaded(F::oneThread());
  h.button("Command1")->click();
  QVERIFY(h.waitForCount(1000));
  QSignalSpy results(&w, &F::Window::simulationResultsShown);
  QSignalSpy picked(&w, F::pickShown);
  // Both presses before the workers have parked.
  h.button("Quit")->click();
  h.button(F::pickButton(super))->click();
  QVERIFY(picked.wait(kRunTimeoutMs));
  QCOMPARE(results.count(), 1);
  CHECKED(F::checkPickShown(h, super));
  checkButtons(h, {true, false, true, true}, "pick after the Stop's results");
}

template <class F>
void closingEndsTheRunAndTheReveal(GameId game) {
  typename F::Harness h(game);
  HeldSound* sound = h.holdSound();
  auto& w = h.openLoaded(F::oneThread());
  h.button("Command1")->click();
  QVERIFY(h.waitForCount(1000));
  h.button("QuickPick")->click();
  QVERIFY(F::picking(h));
  QVERIFY(w.close());
  QVERIFY(!w.simulator());
  QVERIFY(!F::picking(h));
  const QString frozen = F::frozenText(h);
  // The sound that was playing ends after the window closed: nothing moves.
  sound->release();
  QTest::qWait(100);
  QVERIFY(sound->pending.empty());
  QCOMPARE(F::frozenText(h), frozen);
  if (QLabel* caption = h.label(QStringLiteral("Label2"))) QVERIFY(!caption->isVisible());
  // The buttons do nothing on a closed window.
  F::pressEverything(h);
  QVERIFY(sound->pending.empty());
  QCOMPARE(F::frozenText(h), frozen);
}

template <class F>
void closingDuringARunEndsIt(GameId game) {
  typename F::Harness h(game);
  auto& w = h.openLoaded();  // every core
  h.button("Command1")->click();
  QVERIFY(h.waitForCount(1000));
  QVERIFY(w.close());
  QVERIFY(!w.simulator());
  const QString games = h.games();
  QTest::qWait(120);
  QCOMPARE(h.games(), games);
}

}  // namespace

// Runs a shared check with the traits of the program's family.
#define FOR_FAMILY(check, game, ...)     \
  do {                                   \
    if (isLotto(game))                   \
      check<Lotto>(game, ##__VA_ARGS__); \
    else                                 \
      check<Digit>(game, ##__VA_ARGS__); \
  } while (false)

class SimulationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { trackWindowOrder(); }

  void startStopContinueRestart_data() { addPrograms(); }
  void startStopContinueRestart() {
    QFETCH(GameId, game);
    FOR_FAMILY(::startStopContinueRestart, game);
  }

  void theCapEndsTheRun_data() { addPrograms(); }
  void theCapEndsTheRun() {
    QFETCH(GameId, game);
    FOR_FAMILY(::theCapEndsTheRun, game);
  }

  void pickDuringARunPausesAndRestores_data() { addProgramsAndPicks(); }
  void pickDuringARunPausesAndRestores() {
    QFETCH(GameId, game);
    QFETCH(bool, super);
    FOR_FAMILY(::pickDuringARunPausesAndRestores, game, super);
  }

  void appendDuringAPickRunsNothing_data() { addPrograms(); }
  void appendDuringAPickRunsNothing() {
    QFETCH(GameId, game);
    FOR_FAMILY(::appendDuringAPickRunsNothing, game);
  }

  void pickRightAfterStopFollowsTheResults_data() {
    QTest::addColumn<GameId>("game");
    QTest::addColumn<bool>("super");
    QTest::newRow("hexavix Super Pick") << GameId::Hexavix << true;
    QTest::newRow("tetravix Quick Pick") << GameId::Tetravix << false;
  }
  void pickRightAfterStopFollowsTheResults() {
    QFETCH(GameId, game);
    QFETCH(bool, super);
    FOR_FAMILY(::pickRightAfterStopFollowsTheResults, game, super);
  }

  void closingEndsTheRunAndTheReveal_data() {
    QTest::addColumn<GameId>("game");
    QTest::newRow("zentarix") << GameId::Zentarix;
    QTest::newRow("tetravix") << GameId::Tetravix;
  }
  void closingEndsTheRunAndTheReveal() {
    QFETCH(GameId, game);
    FOR_FAMILY(::closingEndsTheRunAndTheReveal, game);
  }

  void closingDuringARunEndsIt_data() {
    QTest::addColumn<GameId>("game");
    QTest::newRow("pentavix") << GameId::Pentavix;
    QTest::newRow("ternavix") << GameId::Ternavix;
  }
  void closingDuringARunEndsIt() {
    QFETCH(GameId, game);
    FOR_FAMILY(::closingDuringARunEndsIt, game);
  }

  // --- what only one family has ---

  // A lotto pick before any run; Show History then brings the history back
  // without reading again.
  void pickBeforeAnyRun_data() {
    QTest::addColumn<GameId>("game");
    QTest::addColumn<bool>("super");
    for (const auto& [name, game] :
         {std::pair{"zentarix", GameId::Zentarix}, std::pair{"hexavix", GameId::Hexavix},
          std::pair{"pentavix", GameId::Pentavix}}) {
      QTest::newRow((std::string(name) + " Quick Pick").c_str()) << game << false;
      QTest::newRow((std::string(name) + " Super Pick").c_str()) << game << true;
    }
  }
  void pickBeforeAnyRun() {
    QFETCH(GameId, game);
    QFETCH(bool, super);
    LottoWindowHarness h(game);
    LottoMainWindow& w = h.openLoaded(Lotto::oneThread());
    QSignalSpy picked(&w, &LottoMainWindow::pickShown);
    h.button(Lotto::pickButton(super))->click();
    QVERIFY(picked.wait(5000));
    CHECKED(Lotto::checkPickShown(h, super));
    checkButtons(h, {true, false, false, true}, "after a pick before any run");
    QCOMPARE(h.focused(), static_cast<QWidget*>(h.button(Lotto::pickButton(super))));
    h.button("History")->click();
    QCOMPARE(h.labelText(QStringLiteral("Label7")),
             qtext(lottoHistoryView(h.profile, w.model().stats()).title));
    QCOMPARE(w.list1()->rowCount(), h.profile.highNumber);
    if (QLabel* zb = h.label(QStringLiteral("Label2"))) QVERIFY(zb->isVisible());
  }

  // Each lotto main ball waits for its sound and then the pause; zentarix's
  // extra ball comes last with "ZB", its sound and no pause.
  void lottoRevealOrderAndPauses_data() {
    QTest::addColumn<GameId>("game");
    QTest::newRow("zentarix") << GameId::Zentarix;
    QTest::newRow("hexavix") << GameId::Hexavix;
    QTest::newRow("pentavix") << GameId::Pentavix;
  }
  void lottoRevealOrderAndPauses() {
    QFETCH(GameId, game);
    LottoWindowHarness h(game);
    HeldSound* sound = h.holdSound();
    const int pauseMs = game == GameId::Zentarix ? 400 : 60;
    h.setPace(pauseMs);
    LottoMainWindow& w = h.openLoaded(Lotto::oneThread());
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

  // tetravix pauses after every digit's sound, ternavix after the first two
  // only; a pause lasts at least its time on the clock; a second press
  // while revealing starts nothing.
  void digitRevealPausesPerProgram_data() {
    QTest::addColumn<GameId>("game");
    QTest::newRow("tetravix") << GameId::Tetravix;
    QTest::newRow("ternavix") << GameId::Ternavix;
  }
  void digitRevealPausesPerProgram() {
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

  // The digit count at the cap fits the Games label whole (on two lines).
  void digitGamesHoldsTheCountAtTheCap_data() { digitRevealPausesPerProgram_data(); }
  void digitGamesHoldsTheCountAtTheCap() {
    QFETCH(GameId, game);
    DigitWindowHarness h(game);
    h.open();
    QLabel* games = h.label("Games");
    const QString text = qtext(simulationProgressText(kDigitSimulationCap));
    QCOMPARE(text, QStringLiteral("Simulations: 2,100,000,000"));
    const QRect needed = games->fontMetrics().boundingRect(games->contentsRect(), Qt::TextWordWrap, text);
    QVERIFY2(needed.width() <= games->contentsRect().width(), qPrintable(QString::number(needed.width())));
    QVERIFY2(needed.height() <= games->contentsRect().height(), qPrintable(QString::number(needed.height())));
    QVERIFY(games->wordWrap());
  }

  // While a Stop ranks the results, List1 shows the two sorting rows of a
  // Stop, not the history load's three.
  void digitStopShowsTwoSortingRows_data() { digitRevealPausesPerProgram_data(); }
  void digitStopShowsTwoSortingRows() {
    QFETCH(GameId, game);
    DigitWindowHarness h(game);
    DigitMainWindow& w = h.openLoaded(Digit::oneThread());
    QStringList painted;
    struct Watcher : QObject {
      DigitListBox* list;
      QStringList* seen;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && list->count() > 1 &&
            list->item(1)->text() == QStringLiteral(" Sorting results - please wait....") && seen->isEmpty())
          for (int i = 0; i < list->count(); ++i) *seen << list->item(i)->text();
        return false;
      }
    } watcher;
    watcher.list = w.list1();
    watcher.seen = &painted;
    w.list1()->viewport()->installEventFilter(&watcher);
    h.button("Command1")->click();
    QVERIFY(h.waitForCount(1000));
    QVERIFY(h.stopAndWait());
    w.list1()->viewport()->removeEventFilter(&watcher);
    QCOMPARE(painted,
             (QStringList{QStringLiteral(" "), QStringLiteral(" Sorting results - please wait....")}));
  }

  // ternavix's Escape presses Stop.
  void escapeStopsTernavixRuns() {
    DigitWindowHarness h(GameId::Ternavix);
    DigitMainWindow& w = h.openLoaded(Digit::oneThread());
    h.button("Command1")->click();
    QVERIFY(h.waitForCount(1000));
    QSignalSpy shown(&w, &DigitMainWindow::simulationResultsShown);
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(shown.wait(kRunTimeoutMs));
    QVERIFY(h.enabled("Continue"));
  }
};

QTEST_MAIN(SimulationTest)
#include "simulation_uitest.moc"
