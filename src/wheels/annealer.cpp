/*
 * Builds wheels greedily and then searches for smaller ones by swapping single numbers. CoverState
 * holds the tickets together with a count, for each m-subset, of the tickets serving it, and both
 * must change together. Subsets are named by colex rank throughout. anneal loads the start
 * tickets, shrinks them to the target size and repairs one unserved subset per step; at cost zero
 * it hands the wheel over, drops tickets and goes on.
 */
#include "wheels/annealer.h"

#include <algorithm>
#include <bit>

namespace quinova::wheels {

namespace {

Mask allPositions(int v) {
  // Shifting a 64-bit mask by 64 is undefined, so a full pool is handled apart.
  return v >= 64 ? ~Mask{0} : (Mask{1} << v) - 1;
}

int randomBelow(std::mt19937_64& random, std::uint64_t n) {
  return static_cast<int>(std::uniform_int_distribution<std::uint64_t>(0, n - 1)(random));
}

// A random member of a non-empty set.
int randomMember(std::mt19937_64& random, Mask set) {
  // Clears the lowest `skip` members, then takes the lowest one left: from {1, 2, 4} with skip 1
  // it returns 2.
  int skip = randomBelow(random, static_cast<std::uint64_t>(std::popcount(set)));
  while (skip-- > 0) set &= set - 1;
  return std::countr_zero(set);
}

}  // namespace

// One entry for each m-subset, indexed by colexRank; v = 10 and m = 3 need 120.
CoverState::CoverState(const Design& design) : design_(design), unserved_(binomial(design.v, design.m)) {}

template <typename Visit>
void CoverState::forEachServed(Mask block, Visit&& visit) const {
  const std::vector<int> inside = members(block);
  const std::vector<int> outside = members(allPositions(design_.v) & ~block);
  // Splitting by the exact number i shared with the ticket visits each served subset once. With k
  // = 6, t = 3 and m = 4, i is 3, then 4.
  for (int i = design_.t; i <= std::min(design_.k, design_.m); ++i) {
    forEachSubset(inside, i, [&](Mask a) {
      forEachSubset(outside, design_.m - i, [&](Mask b) { visit(colexRank(a | b)); });
    });
  }
}

// Only subsets holding exactly one of `out` and `in` can change, and only when they share exactly
// t - 1 numbers with the rest of the ticket. `block` must be the ticket before the swap.
template <typename Visit>
void CoverState::forEachFlip(Mask block, int out, int in, Visit&& visit) const {
  const Mask outBit = Mask{1} << out;
  const Mask inBit = Mask{1} << in;
  Mask firsts[64];
  int firstCount = 0;
  forEachSubset(members(block & ~outBit), design_.t - 1, [&](Mask a) { firsts[firstCount++] = a; });
  forEachSubset(members(allPositions(design_.v) & ~block & ~inBit), design_.m - design_.t, [&](Mask b) {
    // The two ranks are separate subsets, one losing this ticket and one gaining it; they are
    // paired only to share the loop.
    for (int i = 0; i < firstCount; ++i)
      visit(colexRank(firsts[i] | b | outBit), colexRank(firsts[i] | b | inBit));
  });
}

void CoverState::addBlock(Mask block) {
  blocks_.push_back(block);
  forEachServed(block, [&](std::uint64_t rank) { unserved_.serve(rank); });
}

void CoverState::removeBlock(std::size_t index) {
  const Mask block = blocks_[index];
  // The last ticket moves into the gap, so its index changes. The removed mask was copied first
  // because its counts are still to be lowered.
  blocks_[index] = blocks_.back();
  blocks_.pop_back();
  forEachServed(block, [&](std::uint64_t rank) { unserved_.unserve(rank); });
}

std::uint64_t CoverState::soleServed(std::size_t index) const {
  std::uint64_t count = 0;
  forEachServed(blocks_[index], [&](std::uint64_t rank) { count += unserved_.servedBy(rank) == 1; });
  return count;
}

int CoverState::swapDelta(std::size_t index, int out, int in) const {
  int delta = 0;
  forEachFlip(blocks_[index], out, in, [&](std::uint64_t lost, std::uint64_t gained) {
    // A subset served once becomes unserved (+1); one served by nobody becomes served (-1). Other
    // counts leave the cost alone.
    delta += (unserved_.servedBy(lost) == 1) - (unserved_.servedBy(gained) == 0);
  });
  return delta;
}

void CoverState::applySwap(std::size_t index, int out, int in) {
  forEachFlip(blocks_[index], out, in, [&](std::uint64_t lost, std::uint64_t gained) {
    unserved_.serve(gained);
    unserved_.unserve(lost);
  });
  // The mask changes last, since forEachFlip works from the old ticket.
  blocks_[index] = (blocks_[index] & ~(Mask{1} << out)) | (Mask{1} << in);
}

Mask CoverState::randomUncovered(std::mt19937_64& random) const {
  return colexUnrank(unserved_.rankAt(randomBelow(random, unserved_.size())), design_.m);
}

Blocks greedyWheel(const Design& design, std::mt19937_64& random, const std::function<bool()>& stopNow) {
  CoverState state(design);
  const Mask all = allPositions(design.v);
  if (stopNow()) return {};
  for (std::uint64_t made = 1; state.cost() > 0; ++made) {
    // Asks on every 16th ticket. Stopping returns an empty set, never a partial wheel.
    if ((made & 15) == 0 && stopNow()) return {};
    // A ticket holding as much of an unserved subset as it can, filled at
    // random: it serves that subset and usually many more.
    Mask target = state.randomUncovered(random);
    Mask block = 0;
    while (std::popcount(block) < std::min(design.k, design.m)) {
      const int p = randomMember(random, target & ~block);
      block |= Mask{1} << p;
    }
    while (std::popcount(block) < design.k) block |= Mask{1} << randomMember(random, all & ~block);
    state.addBlock(block);
  }
  return state.blocks();
}

namespace {

// Drops the tickets that serve fewest subsets alone until `size` remain.
void shrinkTo(CoverState& state, std::uint64_t size) {
  // Counts are taken afresh for each drop, because removing one ticket can leave others as the
  // sole server of more subsets. Ties go to the lowest index. A set already small enough is left
  // as it is.
  while (state.blocks().size() > size && !state.blocks().empty()) {
    std::size_t weakest = 0;
    std::uint64_t least = ~std::uint64_t{0};
    for (std::size_t i = 0; i < state.blocks().size(); ++i) {
      const std::uint64_t sole = state.soleServed(i);
      if (sole < least) {
        least = sole;
        weakest = i;
      }
    }
    state.removeBlock(weakest);
  }
}

}  // namespace

void anneal(const Design& design, Blocks start, const AnnealLimits& limits, const AnnealHooks& hooks,
            std::uint64_t seed) {
  std::mt19937_64 random(seed);
  CoverState state(design);
  for (Mask block : start) state.addBlock(block);
  std::uint64_t target = hooks.poll();
  if (target == 0) return;
  // A fixed size replaces the polled target, but a poll of 0 has already stopped the run.
  if (limits.fixedSize) target = limits.fixedSize;
  shrinkTo(state, target);
  if (state.blocks().empty()) return;

  std::uint64_t bestFixedCost = ~std::uint64_t{0};
  std::vector<std::size_t> near;
  // One row of 64 positions per ticket index: the step from which that number may return to that
  // ticket.
  std::vector<std::uint64_t> tabuUntil(state.blocks().size() * 64, 0);
  std::uint64_t lowestCost = state.cost();
  const std::uint64_t tenure = 2;
  // Each step looks at enough tickets to choose well, but at no more than
  // about 20,000 subset flips, so that big "t if m" designs still move.
  const std::uint64_t flipsPerSwap = binomial(design.k - 1, design.t - 1) *
                                     binomial(std::max(0, design.v - design.k - 1), design.m - design.t);
  // A ticket sharing t - 1 numbers with the subset has m - t + 1 numbers to take in and k - t + 1
  // to give up. For v = 20, k = 6, t = 3, m = 4 that is 8 swaps of 130 flips, so 20000 / 1040
  // allows 19 tickets.
  const std::uint64_t swapsPerTicket = static_cast<std::uint64_t>(design.m - design.t + 1) *
                                       static_cast<std::uint64_t>(design.k - design.t + 1);
  const std::size_t kMaxNear = static_cast<std::size_t>(
      std::clamp<std::uint64_t>(20000 / std::max<std::uint64_t>(1, flipsPerSwap * swapsPerTicket), 2, 64));
  for (std::uint64_t step = 0;; ++step) {
    // The first state is always reported, as the best cost starts at the maximum. Cost zero ends a
    // fixed-size run here, before the step-down below.
    if (limits.fixedSize && state.cost() < bestFixedCost) {
      bestFixedCost = state.cost();
      if (hooks.improved) hooks.improved(state.blocks(), bestFixedCost);
      if (bestFixedCost == 0) return;
    }
    if (state.cost() == 0) {
      target = hooks.found(state.blocks());
      if (target < limits.stopAtSize || target == 0) return;
      shrinkTo(state, target);
      lowestCost = state.cost();
      // Dropping tickets reorders the indexes, so old tabu entries would bar the wrong tickets.
      std::fill(tabuUntil.begin(), tabuUntil.end(), 0);
      // The cost may still be zero after the drop, so it is tested again before an unserved subset
      // is drawn.
      continue;
    }
    if ((step & 15) == 0) {
      const std::uint64_t now = hooks.poll();
      if (now == 0) return;
      if (!limits.fixedSize && now < state.blocks().size()) {
        shrinkTo(state, now);
        lowestCost = state.cost();
      }
    }
    // The cost is above zero here: it was tested above, and shrinking can only raise it.
    const Mask wanted = state.randomUncovered(random);
    // Tickets one number short of serving the subset: one swap serves it.
    near.clear();
    const Blocks& blocks = state.blocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      // An unserved subset shares at most t - 1 numbers with any ticket, so these are the closest.
      if (std::popcount(blocks[i] & wanted) == design.t - 1) near.push_back(i);
    }
    if (near.empty()) near.push_back(static_cast<std::size_t>(randomBelow(random, blocks.size())));
    // Sample a few when there are many, so a move stays cheap.
    while (near.size() > kMaxNear) {
      const std::size_t drop = randomBelow(random, near.size());
      near[drop] = near.back();
      near.pop_back();
    }
    if (tabuUntil.size() < blocks.size() * 64) tabuUntil.resize(blocks.size() * 64, 0);
    // The best non-tabu swap among them (a tabu one only when it beats the
    // best cost seen); ties broken at random.
    int bestDelta = 1 << 30;
    std::size_t bestIndex = 0;
    int bestOut = -1, bestIn = -1, ties = 0;
    for (std::size_t index : near) {
      const Mask block = blocks[index];
      // Numbers come in only from the subset and go out only from outside it, so a swap always
      // raises the overlap by one.
      for (Mask ins = wanted & ~block; ins; ins &= ins - 1) {
        const int in = std::countr_zero(ins);
        const bool tabu = tabuUntil[index * 64 + in] > step;
        for (Mask outs = block & ~wanted; outs; outs &= outs - 1) {
          const int out = std::countr_zero(outs);
          const int delta = state.swapDelta(index, out, in);
          if (tabu &&
              static_cast<std::int64_t>(state.cost()) + delta >= static_cast<std::int64_t>(lowestCost))
            continue;
          // The nth equal swap replaces the choice with chance 1/n, which makes all ties equally
          // likely; a winning tie passes both tests below.
          if (delta < bestDelta) {
            bestDelta = delta;
            ties = 1;
          } else if (delta == bestDelta && randomBelow(random, ++ties) != 0) {
            continue;
          } else if (delta > bestDelta) {
            continue;
          }
          bestIndex = index;
          bestOut = out;
          bestIn = in;
        }
      }
    }
    // When no swap is allowed the step makes no move; the tabus run out as steps pass.
    if (bestOut >= 0) {
      state.applySwap(bestIndex, bestOut, bestIn);
      // Bars the removed number for one to three steps: set at step 100, the entry is 102 to 104
      // and the test is `> step`.
      tabuUntil[bestIndex * 64 + bestOut] = step + tenure + randomBelow(random, tenure + 1);
      lowestCost = std::min<std::uint64_t>(lowestCost, state.cost());
    }
  }
}

}  // namespace quinova::wheels
