/*
 * Looks for a covering wheel by tabu search over a few representative tickets, some of which bring
 * their images under a permutation group. Group turns cycle lengths into a table of powers, and
 * Coverage counts how many placed tickets hold each t-subset. searchSymmetric moves tickets by
 * paired removals and additions, so the cost stays the number of unserved t-subsets. At the end
 * the representatives are expanded into distinct tickets, checked with isWheel and, on request,
 * filled up by completeGreedily.
 */
#include "wheels/tool/symmetric_search.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <numeric>
#include <random>
#include <span>
#include <sstream>

#include "wheels/combinations.h"
#include "wheels/uncovered_list.h"

namespace quinova::wheels {

std::vector<int> parseCycles(const std::string& text) {
  std::vector<int> lengths;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    const auto times = part.find('x');
    try {
      const int length = std::stoi(part.substr(0, times));
      // Without an x, the whole part is the length and the count is 1: "5x2,3" gives 5, 5, 3.
      const int count = times == std::string::npos ? 1 : std::stoi(part.substr(times + 1));
      if (length < 1 || count < 1) return {};
      lengths.insert(lengths.end(), count, length);
    } catch (...) {
      return {};
    }
  }
  return lengths;
}

namespace {

class Group {
 public:
  // The lengths index generator unchecked, so they must be positive and sum to at most v;
  // positions beyond the sum stay fixed. With v = 6 and cycles 2,3 the generator is 1 0 3 4 2 5
  // and the order is lcm(2, 3) = 6.
  Group(int v, const std::vector<int>& cycles) {
    std::vector<int> generator(v);
    std::iota(generator.begin(), generator.end(), 0);
    int start = 0;
    order_ = 1;
    for (int length : cycles) {
      for (int i = 0; i < length; ++i) generator[start + i] = start + (i + 1) % length;
      start += length;
      order_ = std::lcm(order_, length);
    }
    powers_.assign(order_, std::vector<int>(v));
    for (int p = 0; p < v; ++p) powers_[0][p] = p;
    for (int j = 1; j < order_; ++j)
      for (int p = 0; p < v; ++p) powers_[j][p] = generator[powers_[j - 1][p]];
  }
  int order() const { return order_; }
  Mask apply(int power, Mask block) const {
    Mask image = 0;
    for (; block; block &= block - 1) image |= Mask{1} << powers_[power][std::countr_zero(block)];
    return image;
  }
  // The distinct images of a ticket.
  void orbit(Mask block, std::vector<Mask>& out) const {
    out.clear();
    // A ticket that some power maps onto itself yields repeats. Coverage counts multiplicity, so
    // adding and removing an orbit must both use this same distinct list.
    for (int j = 0; j < order_; ++j) {
      const Mask image = apply(j, block);
      if (std::find(out.begin(), out.end(), image) == out.end()) out.push_back(image);
    }
  }

 private:
  int order_ = 1;
  std::vector<std::vector<int>> powers_;
};

// The t-subsets no ticket holds, as tickets come and go (with repeats).
class Coverage {
 public:
  explicit Coverage(const Design& d) : d_(d), unserved_(binomial(d.v, d.t)) {}
  std::uint64_t cost() const { return unserved_.size(); }
  Mask randomUncovered(std::mt19937_64& random) const {
    const auto i = std::uniform_int_distribution<std::uint64_t>(0, unserved_.size() - 1)(random);
    return colexUnrank(unserved_.rankAt(i), d_.t);
  }
  void add(Mask block, int sign) {
    int at[kMaxPositions];
    int n = 0;
    for (; block; block &= block - 1) at[n++] = std::countr_zero(block);
    forEachSubset(std::span<const int>(at, static_cast<std::size_t>(n)), d_.t, [&](Mask part) {
      if (sign > 0)
        unserved_.serve(colexRank(part));
      else
        unserved_.unserve(colexRank(part));
    });
  }

 private:
  Design d_;
  UncoveredList unserved_;
};

// A repeated point leaves the popcount unchanged and is drawn again, so k must not exceed v or the
// loop would not end.
Mask randomBlock(int v, int k, std::mt19937_64& random) {
  Mask block = 0;
  std::uniform_int_distribution<int> point(0, v - 1);
  while (std::popcount(block) < k) block |= Mask{1} << point(random);
  return block;
}

}  // namespace

SymmetricResult searchSymmetric(const SymmetricRequest& request) {
  const Design& d = request.design;
  SymmetricResult result;
  const Group group(d.v, request.cycleLengths);
  std::mt19937_64 random(request.seed);
  Coverage cover(d);
  for (Mask block : request.fixedBlocks) cover.add(block, +1);
  // The first `orbits` tickets come with their images, the rest alone.
  std::vector<Mask> reps(static_cast<std::size_t>(request.orbits + request.singles));
  const auto single = [&](std::size_t i) { return i >= static_cast<std::size_t>(request.orbits); };
  std::vector<Mask> images;
  const auto addOrbit = [&](std::size_t i, Mask rep, int sign) {
    if (single(i)) {
      cover.add(rep, sign);
      return;
    }
    group.orbit(rep, images);
    for (Mask image : images) cover.add(image, sign);
  };
  for (std::size_t i = 0; i < reps.size(); ++i) {
    reps[i] = randomBlock(d.v, d.k, random);
    addOrbit(i, reps[i], +1);
  }

  const auto started = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };
  // One slot per representative and position, at i * 64 + position: the step until which that
  // position may not come back in.
  std::vector<std::uint64_t> tabuUntil(reps.size() * 64, 0);
  std::uint64_t best = cover.cost();
  std::vector<Mask> bestReps = reps;
  std::uint64_t lastBetter = 0;
  std::vector<Mask> candidates;
  for (std::uint64_t step = 0; cover.cost() > 0; ++step) {
    if ((step & 255) == 0 && elapsed() > request.seconds) break;
    if (reps.empty()) break;
    // A long time without a better state: shake one orbit loose.
    if (step - lastBetter > 20000) {
      const std::size_t i = std::uniform_int_distribution<std::size_t>(0, reps.size() - 1)(random);
      addOrbit(i, reps[i], -1);
      reps[i] = randomBlock(d.v, d.k, random);
      addOrbit(i, reps[i], +1);
      lastBetter = step;
    }
    const Mask wanted = cover.randomUncovered(random);
    int bestDelta = 1 << 30, ties = 0;
    std::size_t bestRep = 0;
    Mask bestNew = 0;
    int bestIn = -1;
    const std::int64_t before = static_cast<std::int64_t>(cover.cost());
    for (std::size_t i = 0; i < reps.size(); ++i) {
      for (int j = 0; j < (single(i) ? 1 : group.order()); ++j) {
        const Mask image = group.apply(j, reps[i]);
        // A single swap can serve the wanted subset just when the image lacks one of its points:
        // that point comes in, and a point outside the subset goes out.
        if (std::popcount(image & wanted) != d.t - 1) continue;
        const int inPoint = std::countr_zero(wanted & ~image);
        for (Mask outs = image & ~wanted; outs; outs &= outs - 1) {
          const Mask moved = (image & ~(outs & -outs)) | (Mask{1} << inPoint);
          // Back to the representative's frame: the inverse power.
          const Mask rep = group.apply((group.order() - j) % group.order(), moved);
          // Turning back by the inverse power (order 6, j = 2: power 4) keeps the change a single
          // swap, so one point of rep is new to reps[i].
          const int repIn = std::countr_zero(rep & ~reps[i]);
          const bool tabu = tabuUntil[i * 64 + repIn] > step;
          // The move is tried on the real counts, then undone in full; otherwise the next
          // candidate would be measured against the wrong state.
          addOrbit(i, reps[i], -1);
          addOrbit(i, rep, +1);
          const int delta = static_cast<int>(static_cast<std::int64_t>(cover.cost()) - before);
          addOrbit(i, rep, -1);
          addOrbit(i, reps[i], +1);
          // A tabu move is still allowed if it would beat the best cost so far.
          if (tabu && before + delta >= static_cast<std::int64_t>(best)) continue;
          // Equal moves are chosen evenly: the second replaces the first with chance 1/2, the
          // third with chance 1/3, and so on. The winner is made even if it raises the cost, which
          // lets the search leave a local minimum.
          if (delta < bestDelta) {
            bestDelta = delta;
            ties = 1;
          } else if (delta != bestDelta || std::uniform_int_distribution<int>(0, ties++)(random) != 0) {
            continue;
          }
          bestRep = i;
          bestNew = rep;
          bestIn = repIn;
        }
      }
    }
    result.steps = step + 1;
    if (bestIn < 0) continue;
    const int repOut = std::countr_zero(reps[bestRep] & ~bestNew);
    addOrbit(bestRep, reps[bestRep], -1);
    reps[bestRep] = bestNew;
    addOrbit(bestRep, bestNew, +1);
    // The point that left is barred for the next 2 to 5 steps: at step 100 with a draw of 0 the
    // slot holds 103, which bars steps 101 and 102.
    tabuUntil[bestRep * 64 + repOut] = step + 3 + std::uniform_int_distribution<int>(0, 3)(random);
    if (cover.cost() < best) {
      best = cover.cost();
      bestReps = reps;
      lastBetter = step;
    }
  }
  result.bestCost = best;
  // The last state may be worse than the best one, because moves can raise the cost.
  if (cover.cost() > 0) reps = bestReps;
  Blocks blocks = request.fixedBlocks;
  for (std::size_t i = 0; i < reps.size(); ++i) {
    if (single(i)) {
      blocks.push_back(reps[i]);
      continue;
    }
    group.orbit(reps[i], images);
    blocks.insert(blocks.end(), images.begin(), images.end());
  }
  // Orbits can coincide or contain fixed tickets, so duplicates go before the size is taken.
  std::sort(blocks.begin(), blocks.end());
  blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
  result.found = isWheel(d, blocks);
  result.symmetricSize = blocks.size();
  if (!result.found && request.complete) {
    completeGreedily(d, blocks);
    result.found = isWheel(d, blocks);
  }
  result.blocks = blocks;
  return result;
}

void completeGreedily(const Design& design, Blocks& blocks) {
  for (;;) {
    const Uncovered left = findUncovered(design, blocks, ~std::size_t{0});
    if (left.count == 0) return;
    // The ticket that holds the most of the unserved t-subsets.
    Mask bestBlock = 0;
    std::size_t most = 0;
    forEachSubsetOfRange(design.v, design.k, [&](Mask block) {
      std::size_t held = 0;
      for (Mask part : left.first) held += (part & block) == part;
      if (held > most) {
        most = held;
        bestBlock = block;
      }
    });
    // If no ticket can hold an unserved subset, as when t exceeds k, stop rather than add empty
    // tickets forever. Otherwise each round serves at least one more subset.
    if (most == 0) return;
    blocks.push_back(bestBlock);
  }
}

}  // namespace quinova::wheels
