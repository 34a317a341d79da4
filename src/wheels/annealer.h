#pragma once
// Local search over a fixed number of tickets, the cost being the number of
// m-subsets no ticket serves (meets in t or more). Each step takes a random
// unserved subset and makes the best swap (one number of a ticket out, one
// of the subset in) among the tickets one number short of serving it, with a
// short tabu on putting a number straight back. A swap's cost change is
// counted from the few subsets whose state it can flip, so a step costs
// microseconds whatever the size of the design. (Plain annealing with
// random swaps was tried first: it stalls some tickets above this.)
//
// The search steps the size down: each time the cost reaches zero the wheel
// is handed over and the ticket that serves fewest subsets alone is dropped.

#include <atomic>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "wheels/design.h"
#include "wheels/uncovered_list.h"

namespace quinova::wheels {

class CoverState {
 public:
  explicit CoverState(const Design& design);

  const Design& design() const { return design_; }
  const Blocks& blocks() const { return blocks_; }
  std::uint64_t cost() const { return unserved_.size(); }

  void addBlock(Mask block);
  void removeBlock(std::size_t index);
  // Subsets that only this ticket serves: what dropping it would cost.
  std::uint64_t soleServed(std::size_t index) const;

  // Cost change of taking position `out` out of ticket `index` and putting
  // `in` into it.
  int swapDelta(std::size_t index, int out, int in) const;
  void applySwap(std::size_t index, int out, int in);

  // An unserved subset picked at random; cost() must be above zero.
  Mask randomUncovered(std::mt19937_64& random) const;

 private:
  template <typename Visit>
  void forEachServed(Mask block, Visit&& visit) const;
  template <typename Visit>
  void forEachFlip(Mask block, int out, int in, Visit&& visit) const;

  Design design_;
  Blocks blocks_;
  UncoveredList unserved_;  // over the m-subsets
};

// A ticket set made by serving unserved subsets one after another: quick and
// always a wheel, the start of the step-down.
// Empty when `stopNow` says so first.
Blocks greedyWheel(const Design& design, std::mt19937_64& random, const std::function<bool()>& stopNow);

struct AnnealLimits {
  std::uint64_t stopAtSize = 1;  // no need to look below this size
  // When set, the search stays at this size and keeps the fewest unserved
  // subsets it saw, for a player who wants fewer tickets than a wheel needs.
  std::uint64_t fixedSize = 0;
};

// Callbacks of one annealing run; all are called from the running thread.
struct AnnealHooks {
  // A wheel was found (cost zero); returns the size to look for next (the
  // shared best so far minus one).
  std::function<std::uint64_t(const Blocks&)> found;
  // Polled now and then: the size to look for now (another thread may have
  // done better), or 0 to stop.
  std::function<std::uint64_t()> poll;
  // Fixed-size runs: a state with fewer unserved subsets than before.
  std::function<void(const Blocks&, std::uint64_t cost)> improved;
};

// Runs from `start` (a wheel or any ticket set) until poll() says stop or
// stopAtSize is reached.
void anneal(const Design& design, Blocks start, const AnnealLimits& limits, const AnnealHooks& hooks,
            std::uint64_t seed);

}  // namespace quinova::wheels
