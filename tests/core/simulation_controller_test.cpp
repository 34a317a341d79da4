/*
 * Puts the controller between two fakes: a scripted run that changes state on the calls it gets,
 * and a window that records what it is told. Presses and ticks go into the controller, which asks
 * the run and passes the outcome to the window; the tests then read both fakes. No timer or thread
 * takes part, so a run moves on only when a test calls tick(). Each scenario is repeated for every
 * program, because the programs differ in which controls a pick switches and in whether Start
 * stays live during a run.
 */
#include "core/simulation_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quinova {
namespace {

using C = SimControl;

// A simulator whose run settles when the test says so.
class ScriptedRun final : public ControlledRun {
 public:
  SimulatorState simulatorState() const override { return state; }
  void historyLoaded() override {
    // Only a run that has no history yet becomes ready; loading again leaves a running or settled
    // run as it is.
    if (state == SimulatorState::NotReady) state = SimulatorState::Ready;
  }
  Started startRun() override {
    // Counts every call, refused ones too, so a test can tell a press the controller held back
    // from one the run turned down.
    ++starts;
    // A start during a run changes no state. It reports startLive, so only a program with a live
    // Start sees the press accepted.
    if (state == SimulatorState::Running) return {startLive, std::nullopt};
    const bool settled = state == SimulatorState::Stopped || state == SimulatorState::Capped;
    // Refuses from NotReady and Stopping with the default result.
    if (state != SimulatorState::Ready && !settled) return {};
    state = SimulatorState::Running;
    // A start after a settled run is a restart and carries a text for the Games display; a first
    // start from Ready carries none.
    if (settled) return {true, std::string("Game #:")};
    return {true, std::nullopt};
  }
  bool continueRun() override {
    // Only a stopped run goes on. A capped one refuses, which the cap test relies on when it
    // presses Continue.
    if (state != SimulatorState::Stopped) return false;
    state = SimulatorState::Running;
    return true;
  }
  void stopRun() override {
    ++stops;
    // Stopping is not the end: the run settles at the next poll, which leaves the tests a gap in
    // which to press other buttons.
    state = SimulatorState::Stopping;
  }
  SimulationSession::Tick pollRun() override {
    ++polls;
    SimulationSession::Tick tick;
    // Every poll adds 1000, even the one that settles a stop, so the progress text moves in known
    // steps.
    count += 1000;
    tick.progressText = simulationProgressText(count);
    // The cap counts only while running. A stop already under way therefore ends as Stopped even
    // if this poll reaches the cap.
    const bool capNow = state == SimulatorState::Running && count >= cap;
    if (state == SimulatorState::Stopping || capNow) {
      tick.finished = true;
      tick.capped = capNow;
      state = capNow ? SimulatorState::Capped : SimulatorState::Stopped;
      capped = capNow;
    }
    return tick;
  }
  void pauseRun() override { paused = true; }
  void resumeRun() override { paused = false; }
  // Kept apart from the state: the flag falls once the message has been shown, while the state
  // stays Capped.
  bool capReached() const override { return capped; }
  void capMessageShown() override { capped = false; }

  SimulatorState state = SimulatorState::NotReady;
  bool startLive = false;
  bool paused = false;
  bool capped = false;
  std::int64_t count = 0;
  std::int64_t cap = 1'000'000;
  int starts = 0, stops = 0, polls = 0;
};

// The window as the controller sees it: enabled states, caption, focus,
// pace, Games, and what it was asked to show, in order.
class RecordingWindow final : public ControllerOutput {
 public:
  void enableControl(SimControl control, bool on) override {
    enabled[control] = on;
    // Logs only the switching off, in call order, and also for controls that were off already. The
    // pick test compares this list with the program's whole table.
    if (!on) disabledOrder.push_back(control);
  }
  void setRestartCaption(bool restart) override { restartCaption = restart; }
  void focusControl(SimControl control) override { focus = control; }
  void setPollPace(PollPace p) override { pace = p; }
  void showGamesText(const std::string& text) override { games = text; }
  void showCapMessage() override {
    events.push_back("cap message");
    // Runs inside the controller's own call, so a test can close the controller while it is still
    // handling the tick.
    if (closeAtCapMessage) closeAtCapMessage();
  }
  void showResults() override { events.push_back("results"); }
  void runPick(PickKind kind) override {
    events.push_back(kind == PickKind::Quick ? "quick pick" : "super pick");
    // The hook calls back into the controller in the same way, as a window would when it begins
    // the pick it was asked for.
    if (onRunPick) onRunPick(kind);
  }

  // A control that was never switched counts as off.
  bool on(SimControl c) const {
    const auto it = enabled.find(c);
    return it != enabled.end() && it->second;
  }

  std::map<SimControl, bool> enabled;
  std::vector<SimControl> disabledOrder;
  bool restartCaption = false;
  std::optional<SimControl> focus;
  PollPace pace = PollPace::Off;
  std::string games;
  std::vector<std::string> events;
  std::function<void()> closeAtCapMessage;
  std::function<void(PickKind)> onRunPick;
};

// One test parameter: the game, whether Start stays on during a run, and the controls a pick turns
// off and back on. Both lists are compared in order.
struct Program {
  const char* name;
  GameId game;
  bool startLive;
  std::vector<SimControl> pickDisables;
  std::vector<SimControl> pickEnables;
};

// Each program's table as its design has it.
const Program kPrograms[] = {
    {"zentarix",
     GameId::Zentarix,
     false,
     {C::QuickPick, C::SuperPick, C::Start, C::Overdue, C::History, C::Continue, C::Stop},
     {C::History, C::QuickPick, C::SuperPick, C::Overdue}},
    {"hexavix",
     GameId::Hexavix,
     false,
     {C::QuickPick, C::SuperPick, C::Start, C::Overdue, C::History, C::Continue, C::Stop},
     {C::History, C::QuickPick, C::SuperPick, C::Overdue}},
    {"pentavix",
     GameId::Pentavix,
     false,
     {C::QuickPick, C::SuperPick, C::Start, C::Overdue, C::History, C::Continue, C::Stop},
     {C::History, C::QuickPick, C::SuperPick, C::Overdue}},
    {"ternavix",
     GameId::Ternavix,
     true,
     {C::QuickPick, C::Start, C::History, C::Continue, C::Stop, C::CheckEntry, C::ListButton},
     {C::History, C::QuickPick, C::CheckEntry, C::ListButton}},
    {"tetravix",
     GameId::Tetravix,
     false,
     {C::QuickPick, C::Start, C::History, C::Continue, C::Stop, C::CheckEntry, C::ListButton},
     {C::History, C::QuickPick, C::CheckEntry, C::ListButton}},
};

// Wires the fakes to a controller and brings it to the point where Start can be pressed. The
// window and the run are declared before the controller, so they are built before it and outlive
// it.
class ControllerPrograms : public testing::TestWithParam<Program> {
 protected:
  ControllerPrograms() : controller(simulatorTable(GetParam().game), window) {
    run.startLive = GetParam().startLive;
    controller.attach(&run);
    // As after the first History press.
    window.enabled = {{C::History, false}, {C::Stop, false}, {C::Continue, false}};
    // Has to come after the assignment above, which replaces everything the window recorded so
    // far; the buttons the tests see are then the ones this call sets.
    controller.historyShown();
  }

  // Start, Stop, Continue and History as the window shows them.
  void expectButtons(bool start, bool stop, bool resume, bool history, const char* when) {
    EXPECT_EQ(window.on(C::Start), start) << when;
    EXPECT_EQ(window.on(C::Stop), stop) << when;
    EXPECT_EQ(window.on(C::Continue), resume) << when;
    EXPECT_EQ(window.on(C::History), history) << when;
  }
  // Polls until the run settles.
  void settle() {
    // Pace Off is the sign that the run has settled. The limit keeps a run that never settles from
    // hanging the test, and the default cap needs only 1000 polls.
    for (int i = 0; i < 10000 && window.pace != PollPace::Off; ++i) controller.tick();
  }

  RecordingWindow window;
  ScriptedRun run;
  SimulatorController controller;
};

TEST_P(ControllerPrograms, TheTableIsTheProgramsDesign) {
  // Compares the product's table with the copy kept here, so a control added, dropped or moved on
  // one side only fails.
  const SimulatorTable table = simulatorTable(GetParam().game);
  EXPECT_EQ(table.startLiveWhileRunning, GetParam().startLive);
  EXPECT_EQ(table.pickDisables, GetParam().pickDisables);
  EXPECT_EQ(table.pickEnables, GetParam().pickEnables);
}

TEST_P(ControllerPrograms, StartStopContinueRestart) {
  // Start stays on during a run only for a program with startLive; that is the one difference
  // between the programs in this sequence.
  const bool live = GetParam().startLive;
  expectButtons(true, false, false, false, "after History");
  EXPECT_FALSE(window.restartCaption);

  controller.startPressed();
  EXPECT_TRUE(window.restartCaption);
  expectButtons(live, true, false, false, "running");
  EXPECT_EQ(window.focus, C::Stop);
  EXPECT_EQ(window.pace, PollPace::Progress);
  controller.tick();
  EXPECT_EQ(window.games, "Simulations: 1,000");

  // The run is now Stopping and polled at the settling pace. All four buttons stay off until the
  // next tick brings the result.
  ASSERT_TRUE(controller.stopPressed());
  expectButtons(false, false, false, false, "stopping");
  EXPECT_EQ(window.pace, PollPace::Settling);
  // Nothing runs twice: a second Stop and a Start meanwhile do nothing.
  EXPECT_FALSE(controller.stopPressed());
  controller.startPressed();
  // One stop call proves that the second press never reached the run.
  EXPECT_EQ(run.stops, 1);
  EXPECT_EQ(run.state, SimulatorState::Stopping);

  settle();
  EXPECT_EQ(window.events, std::vector<std::string>{"results"});
  // History comes on with the results and stays on through Continue and Re-Start below, unlike
  // during the first run.
  expectButtons(true, false, true, true, "stopped");
  EXPECT_EQ(window.focus, C::Continue);
  EXPECT_EQ(window.pace, PollPace::Off);
  controller.tick();  // a late tick shows nothing again
  EXPECT_EQ(window.events.size(), 1u);

  controller.continuePressed();
  expectButtons(live, true, false, true, "continued");
  EXPECT_EQ(window.focus, C::Stop);
  ASSERT_TRUE(controller.stopPressed());
  settle();

  controller.startPressed();  // Re-Start
  EXPECT_EQ(window.games, "Game #:");
  expectButtons(live, true, false, true, "restarted");

  if (live) {
    // ternavix: a press while running goes on with the run.
    const int starts = run.starts;
    controller.startPressed();
    // The press does reach the run, which answers that it is live. The state stays Running and no
    // second run begins.
    EXPECT_EQ(run.starts, starts + 1);
    EXPECT_EQ(run.state, SimulatorState::Running);
    expectButtons(true, true, false, true, "Start pressed while running");
  }
}

TEST_P(ControllerPrograms, TheCapShowsItsMessageBeforeTheResults) {
  // Three ticks of 1000 reach this cap, so the run ends by itself without a Stop.
  run.cap = 3000;
  controller.startPressed();
  settle();
  EXPECT_EQ(window.events, (std::vector<std::string>{"cap message", "results"}));
  expectButtons(true, false, false, true, "capped");
  EXPECT_EQ(window.focus, C::Start);
  EXPECT_EQ(window.games, "Simulations: 3,000");
  EXPECT_FALSE(run.capped) << "told that the message was shown";
  controller.continuePressed();  // a capped run cannot go on
  expectButtons(true, false, false, true, "Continue after the cap");
}

TEST_P(ControllerPrograms, ClosingDuringTheCapMessageShowsNoResults) {
  run.cap = 1000;
  // Closes the controller from within its tick. After the message returns, the controller has to
  // notice this and leave out the results.
  window.closeAtCapMessage = [this] { controller.close(); };
  controller.startPressed();
  settle();
  EXPECT_EQ(window.events, std::vector<std::string>{"cap message"});
  controller.startPressed();
  controller.tick();
  EXPECT_EQ(window.events.size(), 1u);
}

// A pick during a run: the program's controls off in its order, the run
// held and not polled; nothing else runs inside the reveal, and an append
// leaves History off; at its end the controls come back as they were, the
// focus on the pick's button, and the run goes on.
TEST_P(ControllerPrograms, APickDuringARunHoldsEverything) {
  const bool live = GetParam().startLive;
  controller.startPressed();
  controller.tick();
  // Start has already switched controls off; clearing leaves only what the pick itself does.
  window.disabledOrder.clear();

  ASSERT_TRUE(controller.pickRequested(PickKind::Quick));
  // The full table is expected, including controls that were off before the pick.
  EXPECT_EQ(window.disabledOrder, GetParam().pickDisables);
  EXPECT_TRUE(run.paused);
  EXPECT_EQ(window.pace, PollPace::Off);
  EXPECT_TRUE(controller.pickRunning());

  // Stands for the text the pick puts up. A tick that still polled would overwrite it with
  // progress.
  window.games = "Quick Pick";
  const int polls = run.polls;
  controller.historyMarkedStale();  // an append from Enter Results
  EXPECT_FALSE(window.on(C::History));
  EXPECT_FALSE(controller.historyPressAllowed());
  EXPECT_FALSE(controller.pickRequested(PickKind::Quick));
  EXPECT_FALSE(controller.stopPressed());
  controller.startPressed();
  controller.continuePressed();
  controller.tick();
  // Each press above has to be dropped and not kept for later: state, stops, starts and polls are
  // the same as before the pick.
  EXPECT_EQ(run.state, SimulatorState::Running);
  EXPECT_EQ(run.stops, 0);
  EXPECT_EQ(run.starts, 1);
  EXPECT_EQ(run.polls, polls);
  EXPECT_EQ(window.games, "Quick Pick");
  EXPECT_TRUE(window.events.empty());

  controller.pickRevealed();
  EXPECT_FALSE(controller.pickRunning());
  for (const SimControl c : GetParam().pickEnables) EXPECT_TRUE(window.on(c)) << static_cast<int>(c);
  // Start and Stop are not in pickEnables; they come back from the run's state. History is on
  // although it was off before the pick, because the table names it.
  expectButtons(live, true, false, true, "after the pick during a run");
  EXPECT_EQ(window.focus, C::QuickPick);
  EXPECT_FALSE(run.paused);
  EXPECT_EQ(window.pace, PollPace::Progress);
  EXPECT_TRUE(controller.historyPressAllowed());
}

TEST_P(ControllerPrograms, APickAfterAStopGivesBackStartAndContinue) {
  controller.startPressed();
  ASSERT_TRUE(controller.stopPressed());
  settle();
  // The tables with a SuperPick control use that pick and the others Quick. The comparison relies
  // on the order of the GameId values.
  const PickKind kind = GetParam().game <= GameId::Pentavix ? PickKind::Super : PickKind::Quick;
  ASSERT_TRUE(controller.pickRequested(kind));
  // Nothing is running, so there is nothing to hold, and the end of the pick must not start
  // polling either.
  EXPECT_FALSE(run.paused);
  expectButtons(false, false, false, false, "during a pick after Stop");
  controller.pickRevealed();
  expectButtons(true, false, true, true, "after a pick after Stop");
  EXPECT_EQ(window.focus, kind == PickKind::Super ? C::SuperPick : C::QuickPick);
  EXPECT_EQ(window.pace, PollPace::Off);
}

TEST_P(ControllerPrograms, APickPressedWhileStoppingFollowsTheResults) {
  controller.startPressed();
  ASSERT_TRUE(controller.stopPressed());
  // The refused request is remembered. Once the results are shown the controller asks the window
  // to run the pick, and the request made from there is accepted.
  window.onRunPick = [this](PickKind kind) { EXPECT_TRUE(controller.pickRequested(kind)); };
  EXPECT_FALSE(controller.pickRequested(PickKind::Quick));
  EXPECT_FALSE(controller.pickRunning());
  settle();
  // The order matters: the results of the stop come first, then the pick.
  EXPECT_EQ(window.events, (std::vector<std::string>{"results", "quick pick"}));
  EXPECT_TRUE(controller.pickRunning());
  controller.pickRevealed();
  expectButtons(true, false, true, true, "pick after the Stop's results");
}

TEST_P(ControllerPrograms, AnAppendOutsideAPickGivesHistoryBack) {
  // The fixture leaves History off after a load. Stale history turns it on again at once, as no
  // pick holds it back.
  controller.historyMarkedStale();
  EXPECT_TRUE(window.on(C::History));
}

TEST_P(ControllerPrograms, AClosedWindowRunsNothing) {
  controller.startPressed();
  ASSERT_TRUE(controller.pickRequested(PickKind::Quick));
  // Closing in the middle of a pick ends the pick as well, so nothing waits for its reveal.
  controller.close();
  EXPECT_FALSE(controller.pickRunning());
  EXPECT_EQ(window.pace, PollPace::Off);
  EXPECT_FALSE(controller.pickRequested(PickKind::Quick));
  EXPECT_FALSE(controller.stopPressed());
  controller.startPressed();
  controller.continuePressed();
  controller.tick();
  // A reveal that arrives after closing must not switch controls or resume the polling.
  controller.pickRevealed();
  EXPECT_EQ(run.starts, 1);
  EXPECT_EQ(run.stops, 0);
  EXPECT_TRUE(window.events.empty());
}

INSTANTIATE_TEST_SUITE_P(Programs, ControllerPrograms, testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quinova
