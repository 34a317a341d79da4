/*
 * Simulates digit drawings and ranks the straight numbers and digits by how often they came up.
 * During a run the kernel counts straights only, in workspaces outside state_. When poll sees the
 * run finished, it copies the totals into state_ and derives the digit counts from them.
 * rankResults must come next, because resultsView reads the rankings and not the counts; without
 * them it returns just a title and a hint.
 */
#include "digit/digit_simulator.h"

#include <algorithm>
#include <limits>

#include "core/compact_tallies.h"
#include "core/number_format.h"
#include "digit/digit_views.h"

namespace quinova {

namespace {

using Wide = unsigned __int128;

// Overflow would wrap silently here, which is why drawStraights checks its product at compile
// time.
constexpr std::uint64_t power(std::uint64_t base, int exponent) {
  std::uint64_t p = 1;
  for (int i = 0; i < exponent; ++i) p *= base;
  return p;
}

// M straight numbers of 0..Range-1 out of one 64-bit value: the mixed-radix
// digits of floor(x * Range^M / 2^64), with the exact bounded draw's
// rejection of a low word below 2^64 mod Range^M (see the lotto simulator).
template <std::uint64_t Range, int M>
inline void drawStraights(RandomSource& random, std::uint32_t (&out)[M]) {
  constexpr std::uint64_t kAll = power(Range, M);
  // If Range^M had wrapped, dividing it by Range^(M-1) would give less than Range, and the build
  // stops.
  static_assert(kAll / power(Range, M - 1) == Range, "ranges overflow 64 bits");
  // Unsigned 0 - kAll wraps to 2^64 - kAll, which has the same remainder as 2^64 itself. In 8 bits
  // with kAll = 100: (256 - 100) % 100 = 56 = 256 % 100.
  constexpr std::uint64_t kReject = (0 - kAll) % kAll;
  for (;;) {
    std::uint64_t x = random.next64();
#pragma GCC unroll 8
    for (int m = 0; m < M; ++m) {
      // The high word is the next number and the low word is the fraction that feeds the next
      // round. In 8 bits with Range 10 and x = 201: 2010 = 7 * 256 + 218 gives 7, then 2180 = 8 *
      // 256 + 132 gives 8.
      const Wide w = static_cast<Wide>(x) * Range;
      out[m] = static_cast<std::uint32_t>(w >> 64);
      x = static_cast<std::uint64_t>(w);
    }
    // A rejected value is dropped whole: the next round overwrites all M numbers. Keeping it would
    // make some combinations slightly more likely than others.
    if (__builtin_expect(x >= kReject, 1)) return;
  }
}

// Counts in plain 32-bit slots of the workspace.
class PlainTallies {
 public:
  static constexpr std::size_t workspaceBytes(std::size_t slots) { return slots * sizeof(std::uint32_t); }
  // The workspace is borrowed, neither cleared nor freed here. Counts add to what it already
  // holds, so a new tally needs zeroed memory.
  PlainTallies(void* workspace, std::size_t) : slots_(static_cast<std::uint32_t*>(workspace)) {}
  void add(std::size_t slot) { ++slots_[slot]; }
  std::int64_t count(std::size_t slot) const { return slots_[slot]; }

 private:
  std::uint32_t* slots_;
};

// ternavix takes five straight numbers from a value (10^15 of 2^64: a value
// is rejected about once in twenty thousand), tetravix four (10^16).
// tetravix keeps its counts in 16 bits with carries (CompactTallies): its
// 10,000 counts then stay in the first-level cache beside the other worker's.
// ternavix's 1,000 plain counts take 4 KB and stay there anyway.
template <std::uint64_t Range, int PerValue, class Tallies>
class DigitKernel final : public SimulationKernel {
 public:
  std::size_t tallySize() const override { return Range; }
  std::size_t workspaceBytes() const override { return Tallies::workspaceBytes(Range); }

  // The kernel has no members; all that changes is in the random source and the workspace, so
  // calls that share neither do not affect each other.
  void simulate(RandomSource& random, std::uint32_t drawings, void* workspace) const override {
    Tallies tallies(workspace, Range);
    // The loop works on a local copy, which the compiler can keep in registers. It must be written
    // back at the end, or the next call would repeat the same numbers.
    RandomSource local = random;
    std::uint32_t d = 0;
    for (; d + PerValue <= drawings; d += PerValue) {
      std::uint32_t n[PerValue];
      drawStraights<Range, PerValue>(local, n);
#pragma GCC unroll 8
      for (int m = 0; m < PerValue; ++m) tallies.add(n[m]);
    }
    // Makes up the exact count one by one: 12 drawings at five per value are two full values and
    // two single draws.
    for (; d < drawings; ++d) {
      std::uint32_t n[1];
      drawStraights<Range, 1>(local, n);
      tallies.add(n[0]);
    }
    random = local;
  }

  void addTallies(const void* workspace, std::int64_t* sum) const override {
    const Tallies tallies(const_cast<void*>(workspace), Range);
    // Adds to sum instead of overwriting it, so several workspaces can be merged into one array.
    for (std::size_t n = 0; n < Range; ++n) sum[n] += tallies.count(n);
  }
};

bool fourDigits(const GameProfile& profile) {
  return profile.ballCount == 4;
}

// A drawing can add up to four hits to one digit, so digit counts are 64-bit, but ranking entries
// take 32. Larger values stop at 2,147,483,647 instead of wrapping to a negative count, which
// would sort lowest.
std::int32_t clampCount(std::int64_t v) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(v, std::numeric_limits<std::int32_t>::max()));
}

DigitRow resultRow(const GameProfile& profile, const RankEntry& entry, const DigitStatistics& stats) {
  const bool four = fourDigits(profile);
  const std::string lead = four ? " " : "  ";
  const int gap1 = four ? 7 : 24;
  const int gap2 = four ? 6 : 16;
  // The row shows the history's last date of the simulated straight.
  const Date last = stats.straightStats.empty()
                        ? kZeroDate
                        : stats.straightStats[static_cast<std::size_t>(entry.number)].lastDrawn;
  return {
      lead + entry.text + blanks(gap1) + plainDigits(entry.count) + blanks(gap2) + simulationDateText(last),
      entry.number, simulationNeverDrawn(last)};
}

}  // namespace

DigitSimulationState emptyDigitSimulationState(const GameProfile& profile) {
  DigitSimulationState state;
  state.simStraightCount.assign(static_cast<std::size_t>(straightNumberCount(profile)), 0);
  return state;
}

std::vector<int> drawSimulatedDigits(const GameProfile& profile, RandomSource& random) {
  std::uint32_t n[1];
  if (fourDigits(profile))
    drawStraights<10000, 1>(random, n);
  else
    drawStraights<1000, 1>(random, n);
  std::vector<int> digits(static_cast<std::size_t>(profile.ballCount));
  std::uint32_t v = n[0];
  // Fills from the last digit backwards and always writes every position, so leading zeros appear
  // by themselves: 49 in a three-digit game gives 9, 4, 0 from the back, that is 0, 4, 9.
  for (auto it = digits.rbegin(); it != digits.rend(); ++it, v /= 10) *it = static_cast<int>(v % 10);
  return digits;
}

// Updates the three counts together, so the digit counts still add up to ballCount times simCount
// if they did before.
void SimulateDigitDrawing(DigitSimulationState& state, const GameProfile& profile, RandomSource& random) {
  int n = 0;
  for (int d : drawSimulatedDigits(profile, random)) {
    ++state.simDigitCount[static_cast<std::size_t>(d)];
    n = n * 10 + d;
  }
  ++state.simStraightCount[static_cast<std::size_t>(n)];
  ++state.simCount;
}

std::unique_ptr<SimulationKernel> makeDigitKernel(const GameProfile& profile) {
  if (fourDigits(profile)) return std::make_unique<DigitKernel<10000, 4, CompactTallies>>();
  return std::make_unique<DigitKernel<1000, 5, PlainTallies>>();
}

std::array<std::int64_t, 10> digitCountsFromStraights(const GameProfile& profile,
                                                      const std::vector<std::int32_t>& straightCount) {
  std::array<std::int64_t, 10> counts{};
  for (std::size_t n = 0; n < straightCount.size(); ++n) {
    if (straightCount[n] == 0) continue;
    std::size_t v = n;
    // Runs ballCount times and not until v is 0, so that leading zeros count. Straight 7 drawn
    // five times in a three-digit game adds 5 to digit 7 and 10 to digit 0.
    for (int k = 0; k < profile.ballCount; ++k, v /= 10) counts[v % 10] += straightCount[n];
  }
  return counts;
}

// A cap of zero or less selects kDigitSimulationCap.
DigitSimulator::DigitSimulator(const GameProfile& profile, RandomSource& random, Options options)
    : profile_(profile),
      random_(random),
      session_(makeDigitKernel(profile), random,
               {options.cap > 0 ? options.cap : kDigitSimulationCap, options.threads, kSimulationBatch}),
      state_(emptyDigitSimulationState(profile)) {}

SimulatorButtons DigitSimulator::buttons() const {
  return simulatorButtons(session_.state(), simulatorTable(profile_.id).startLiveWhileRunning);
}

ControlledRun::Started DigitSimulator::startRun() {
  const StartResult result = StartSimulation();
  return {result.running, result.gamesText, session_.startFailed()};
}

// Has three outcomes: a run already going is reported as running and left alone, a failed start
// returns the default result, and a successful start may or may not be a restart. Only a restart
// clears state_ and sets gamesText.
DigitSimulator::StartResult DigitSimulator::StartSimulation() {
  StartResult result;
  const SimulatorState before = session_.state();
  if (before == SimulatorState::Running) {
    // ternavix's Start stays enabled: a press leaves the run going.
    result.running = true;
    return result;
  }
  const SimulationSession::Started started = session_.start();
  if (!started.started) return result;
  if (started.restarted) {
    state_ = emptyDigitSimulationState(profile_);
    result.reset = true;
    result.gamesText = fourDigits(profile_) ? "Total Games:" : "Game #:";
  }
  result.running = true;
  return result;
}

bool DigitSimulator::ContinueSimulation() {
  return session_.continueRun();
}

void DigitSimulator::StopSimulation() {
  session_.stop();
}

DigitSimulator::Tick DigitSimulator::poll() {
  const Tick tick = session_.poll();
  // Until the tick that reports the end, state_ keeps its earlier values, so a ranking made during
  // a run would not include that run.
  if (tick.finished) {
    const std::vector<std::int64_t> tallies = session_.tallies();
    for (std::size_t n = 0; n < state_.simStraightCount.size(); ++n)
      state_.simStraightCount[n] = static_cast<std::int32_t>(tallies[n]);
    // Must follow the copy above, because it reads the new straight counts.
    state_.simDigitCount = digitCountsFromStraights(profile_, state_.simStraightCount);
    state_.simCount = static_cast<std::int32_t>(session_.count());
    state_.simCapReached = tick.capped;
  }
  return tick;
}

void DigitSimulator::rankResults(SortProgress* progress) {
  RankDigitSimulation(state_, profile_, random_, progress);
}

DigitView DigitSimulator::resultsView(const DigitStatistics& stats) const {
  return digitSimulationResultsView(profile_, state_, stats);
}

std::vector<std::string> simulationSortingRows() {
  return {" ", " Sorting results - please wait...."};
}

// The cutoff day itself counts as never. This cutoff is later than the one for Check # and Quick
// Pick, so a straight last drawn in 1997 reads "Never" here and shows its date there.
bool simulationNeverDrawn(Date lastDrawn) {
  static const Date kCutoff = makeDate(1999, 4, 11);
  return lastDrawn <= kCutoff;
}

std::string simulationDateText(Date lastDrawn) {
  return simulationNeverDrawn(lastDrawn) ? std::string("Never") : dateText(lastDrawn);
}

// Fills both rankings in number order and then sorts them so that the lowest count comes first,
// the order digitSimulationResultsView relies on. Earlier rankings are replaced, and the counts
// stay untouched.
void RankDigitSimulation(DigitSimulationState& state, const GameProfile& profile, RandomSource& random,
                         SortProgress* progress) {
  const PivotRule rule = pivotRuleFor(profile);
  // Progress is off for the short sort of ten digits and is switched on from zero for the
  // straights, so it measures the long sort alone.
  if (progress) progress->on = false;
  state.simDigitRanking.assign(10, {});
  for (int d = 0; d < 10; ++d)
    state.simDigitRanking[static_cast<std::size_t>(d)] = {
        std::string(1, static_cast<char>('0' + d)),
        clampCount(state.simDigitCount[static_cast<std::size_t>(d)]), d};
  const int last = static_cast<int>(state.simStraightCount.size()) - 1;
  state.simRanking.assign(state.simStraightCount.size(), {});
  for (int n = 0; n <= last; ++n)
    state.simRanking[static_cast<std::size_t>(n)] = {straightNumberText(profile, n),
                                                     state.simStraightCount[static_cast<std::size_t>(n)], n};
  SortRanking(state.simDigitRanking, 0, 9, rule, random, progress);
  if (progress) {
    progress->on = true;
    progress->count = 0;
  }
  SortRanking(state.simRanking, 0, last, rule, random, progress);
}

DigitView digitSimulationResultsView(const GameProfile& profile, const DigitSimulationState& state,
                                     const DigitStatistics& stats) {
  const bool four = fourDigits(profile);
  DigitView view;
  view.title = "Top Numbers in Simulations";
  view.hint = four ? "Top Straight Wins in Simulations" : "Top Straight Winners in Simulations";
  // Before the first ranking both lists are empty, and the slots read below would not exist.
  if (state.simDigitRanking.size() != 10 || state.simRanking.empty()) return view;
  // The most frequent digits are at the end: a four-digit game takes slots 9, 8, 7 and 6.
  for (int i = 0; i < profile.ballCount; ++i)
    view.bigLabels.push_back(state.simDigitRanking[static_cast<std::size_t>(9 - i)].text);
  const int last = static_cast<int>(state.simRanking.size()) - 1;
  // Walks down from the most drawn: with 10,000 straights, slots 9999 to 9950. The test against 0
  // ends the list early if the ranking has fewer than 50 entries.
  for (int slot = last; slot > last - 50 && slot >= 0; --slot)
    view.rows.push_back(resultRow(profile, state.simRanking[static_cast<std::size_t>(slot)], stats));
  view.rows.push_back(" ");
  view.rows.push_back("10 least picked Straight Wins...");
  view.rows.push_back(" ");
  // The same ranking read from the front, so the least drawn straight is listed first.
  for (int slot = 0; slot < 10 && slot <= last; ++slot)
    view.rows.push_back(resultRow(profile, state.simRanking[static_cast<std::size_t>(slot)], stats));
  return view;
}

}  // namespace quinova
