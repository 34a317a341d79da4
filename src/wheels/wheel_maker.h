#pragma once
// From a player's request to a proved wheel. The flow:
//
//   WheelRequest --planWheel--> WheelPlan (checked; key numbers taken out:
//       the rest of the pool gets a smaller wheel with k - keys numbers a
//       ticket, whose guarantee follows below)
//   WheelPlan --makeWheel--> WheelResult (table entry or search on all
//       cores, then every ticket set checked over all C(v, m) subsets of
//       the whole pool before it is handed out)
//
// Key numbers: a drawn m-subset with a of its numbers among the keys meets
// each ticket in a plus what it shares with the ticket's other numbers. The
// fewest keys such a subset can hold is a0 = max(0, m - (pool - keys)), so
// the rest needs "t - a0 if m - a0"; subsets with more keys are served too,
// since any m - a of the rest extend to m - a0 of them and lose at most
// a - a0 shared numbers. The condition is also necessary, so the keyed wheel
// is as small as that smaller wheel.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "wheels/design.h"
#include "wheels/wheel_table.h"

namespace quinova::wheels {

using Numbers = std::vector<int>;

struct WheelRequest {
  Numbers pool;  // the player's numbers; key numbers join it
  Numbers keys;  // on every ticket
  int ticketSize = 6;
  int lowNumber = 1;  // the game's range
  int highNumber = 59;
  int t = 3;
  int m = 3;
};

inline constexpr int kMaxPool = 40;

struct WheelPlan {
  Numbers pool;  // ascending, keys included
  Numbers keys;  // ascending
  Numbers rest;  // pool without keys, ascending
  int ticketSize = 0;
  int t = 0;
  int m = 0;
  // The wheel on the rest: positions 0..rest-1 stand for `rest`. t <= 0
  // means any one ticket serves.
  Design reduced;
  Design whole() const { return {static_cast<int>(pool.size()), ticketSize, t, m}; }
};

// The plan, or an empty plan with `error` set to a message for the player.
bool planWheel(const WheelRequest& request, WheelPlan& plan, std::string& error);

struct SearchOptions {
  double seconds = 5.0;
  int threads = 0;  // 0: one per core
  std::uint64_t seed = 0;
  // 0: as few tickets as can be found. Otherwise stop at this many, and
  // when no wheel that small is found keep the ticket set that leaves the
  // fewest subsets unserved.
  std::uint64_t ticketLimit = 0;
  const WheelTable* table = nullptr;
};

// Shared with a window that polls while makeWheel runs on another thread.
struct SearchControl {
  std::atomic<bool> stop{false};
  std::atomic<std::uint64_t> bestSize{0};  // 0: no wheel yet
  std::atomic<std::uint64_t> bound{0};
  std::atomic<std::int64_t> deadlineNanos{0};  // steady clock
  double secondsLeft() const;
};

struct WheelResult {
  std::vector<Numbers> tickets;  // each ascending; the list in ascending order
  bool proved = false;           // checked: every m-subset served
  std::uint64_t lowerBound = 0;
  bool schoenheim = false;
  bool fromTable = false;
  bool stopped = false;            // Stop was pressed
  std::uint64_t casesChecked = 0;  // C(pool, m)
  std::uint64_t uncoveredCount = 0;
  std::vector<Numbers> uncoveredFirst;
  double seconds = 0;
  double secondsToBest = 0;  // when the wheel handed out was first found
  std::string error;         // a failure of the engine itself
  bool optimal() const { return proved && tickets.size() == lowerBound; }
};

WheelResult makeWheel(const WheelPlan& plan, const SearchOptions& options, SearchControl& control);

// The exhaustive check of tickets (pool numbers) over the plan's whole pool.
Uncovered checkTickets(const WheelPlan& plan, const std::vector<Numbers>& tickets,
                       std::size_t keepFirst = 20);

// Coverage of a wheel: for j drawn pool numbers, the best match of its
// tickets over every j-subset of the pool.
struct CoverageRow {
  int drawn = 0;
  std::uint64_t outcomes = 0;
  int least = 0;
  int typical = 0;                    // the most frequent best match
  std::vector<std::uint64_t> byBest;  // outcomes per best match 0..k
};
std::vector<CoverageRow> coverageTable(const WheelPlan& plan, const std::vector<Numbers>& tickets,
                                       const std::atomic<bool>* stop = nullptr);
// Every ticket of k numbers from the pool that holds the keys.
std::uint64_t fullWheelSize(const WheelPlan& plan);

}  // namespace quinova::wheels
