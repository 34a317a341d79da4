/*
 * Turns a stream of drawings into counts and sets them beside the chances of a fair drawing. The
 * counter sizes its tables from the game profile, takes drawings one at a time in order, and
 * builds labelled cells only in finish(), which leaves the counts untouched. A lotto drawing
 * becomes a bit mask, bit 0 for the lowest number, so odd, low, neighbouring and repeated numbers
 * come from popcounts; digits are tallied one by one. finish() joins counts and chances by
 * position, so an index must mean the same in both.
 */
#include "analysis/pattern_tally.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "analysis/pattern_distributions.h"

namespace quinova {

namespace {

// A bin of one value gets a plain label: range(7, 7) gives "7", range(100, 111) gives "100-111".
std::string range(int from, int to) {
  return from == to ? std::to_string(from) : std::to_string(from) + "-" + std::to_string(to);
}

std::string split(int first, int second) {
  return std::to_string(first) + " / " + std::to_string(second);
}

// Cells of one raw value each, from `first` to the end of `chances`.
std::vector<PatternCell> rawCells(const std::vector<std::int64_t>& counts, const std::vector<double>& chances,
                                  std::size_t first = 0) {
  std::vector<PatternCell> cells;
  // The chances decide how many cells there are; a value past the end of the counts shows 0
  // observed.
  for (std::size_t v = first; v < chances.size(); ++v)
    cells.push_back({std::to_string(v), v < counts.size() ? counts[v] : 0, chances[v]});
  return cells;
}

// The lotto sums in bins about half a standard deviation wide: a cell per sum
// would spread the drawings too thin for the test and the chart.
std::vector<PatternCell> sumCells(const std::vector<std::int64_t>& counts, const std::vector<double>& chances,
                                  int poolSize, int k) {
  // Skips the sums no drawing can reach: 5 numbers from 1-39 add up to at least 15.
  std::size_t lowest = 0;
  while (lowest < chances.size() && chances[lowest] == 0) ++lowest;
  // Variance of the sum of k numbers drawn without replacement from consecutive ones. For 5 of 39
  // it is 5 * 40 * 34 / 12 = 566.7, a deviation of 23.8, so bins are 12 wide. The minimum width of
  // 1 keeps the loop below advancing.
  const double variance = double(k) * (poolSize + 1) * (poolSize - k) / 12.0;
  const int width = std::max(1, int(std::lround(std::sqrt(variance) / 2.0)));
  std::vector<PatternCell> cells;
  // Bins start at multiples of the width, 12 in that example, while the first label starts at the
  // lowest possible sum: "15-23".
  for (std::size_t from = lowest / std::size_t(width) * std::size_t(width); from < chances.size();
       from += std::size_t(width)) {
    const std::size_t to = std::min(chances.size() - 1, from + std::size_t(width) - 1);
    PatternCell cell{range(int(std::max(from, lowest)), int(to)), 0, 0};
    // Counts are indexed directly here, so they must reach as far as the chances.
    for (std::size_t s = from; s <= to; ++s) {
      cell.chance += chances[s];
      cell.observed += counts[s];
    }
    cells.push_back(cell);
  }
  return cells;
}

}  // namespace

// A pair is stored once, under its smaller position, hence the swap. With low 1 and a pool of 39,
// count(7, 3) reads counts[2 * 39 + 6]. A number outside the pool, or paired with itself, gives 0.
std::int64_t PairTally::count(int a, int b) const {
  int i = a - low, j = b - low;
  if (i > j) std::swap(i, j);
  if (i < 0 || j >= poolSize || i == j) return 0;
  return counts[std::size_t(i * poolSize + j)];
}

// For 5 of 39 this is 20 / 1482, about 0.0135. A pool of fewer than two numbers has no pairs and
// could divide by zero.
double PairTally::pairChance() const {
  if (poolSize < 2) return 0;
  return double(perDrawing) * (perDrawing - 1) / (double(poolSize) * (poolSize - 1));
}

// Keeps a reference to the profile, which must outlive the counter. Pool positions are bits of a
// 64-bit mask, so a lotto pool can hold at most 64 numbers.
PatternCounter::PatternCounter(const GameProfile& profile)
    : profile_(profile), k_(profile.ballCount), pool_(profile.highNumber - profile.lowNumber + 1) {
  if (profile.isLotto()) {
    for (int n = profile.lowNumber; n <= profile.highNumber; ++n) {
      const std::uint64_t bit = std::uint64_t{1} << (n - profile.lowNumber);
      if (n % 2 != 0) oddMask_ |= bit;
      // The middle number of an odd-sized pool counts as high: 1-19 are low and 20-39 high.
      if (n - profile.lowNumber < pool_ / 2) lowMask_ |= bit;
    }
    int top = 0;
    // The largest possible sum, 39 + 38 + 37 + 36 + 35 = 185 for 5 of 39, must itself be a valid
    // index.
    for (int j = 0; j < k_; ++j) top += profile.highNumber - j;
    sums_.assign(std::size_t(top) + 1, 0);
    odd_.assign(std::size_t(k_) + 1, 0);
    lowCount_.assign(std::size_t(k_) + 1, 0);
    // k numbers hold at most k - 1 neighbouring pairs, so k entries are enough.
    consecutive_.assign(std::size_t(k_), 0);
    decades_.assign(std::size_t(profile.highNumber / 10) + 1, 0);
    repeats_.assign(std::size_t(k_) + 1, 0);
    pairs_.assign(std::size_t(pool_) * std::size_t(pool_), 0);
  } else {
    sums_.assign(std::size_t(9 * k_) + 1, 0);
    odd_.assign(std::size_t(k_) + 1, 0);
    lowCount_.assign(std::size_t(k_) + 1, 0);
    boxes_.assign(std::size_t(boxGroupCount(k_)), 0);
  }
}

void PatternCounter::add(const int* balls) {
  if (profile_.isLotto())
    addLotto(balls);
  else
    addDigits(balls);
  // Raised after the tally, so addLotto still sees 0 during the first drawing.
  ++drawings_;
}

// Expects distinct numbers inside the pool, at most eight because of the position buffer below.
// They index the tables directly, so the caller must have checked them.
void PatternCounter::addLotto(const int* balls) {
  std::uint64_t mask = 0;
  int sum = 0;
  for (int j = 0; j < k_; ++j) {
    const int n = balls[j];
    mask |= std::uint64_t{1} << (n - profile_.lowNumber);
    sum += n;
    ++decades_[std::size_t(n / 10)];
  }
  ++sums_[std::size_t(sum)];
  ++odd_[std::size_t(std::popcount(mask & oddMask_))];
  ++lowCount_[std::size_t(std::popcount(mask & lowMask_))];
  // The shift lines each number up with its neighbour; 14, 15 and 16 leave two bits and count as
  // two pairs.
  ++consecutive_[std::size_t(std::popcount(mask & (mask >> 1)))];
  // The first drawing has nothing before it, so this table totals one less than the others.
  if (drawings_ > 0) ++repeats_[std::size_t(std::popcount(mask & previous_))];
  previous_ = mask;
  // The pairs from the mask: its positions come out in increasing order.
  int at[8];
  int m = 0;
  // Each round clears the lowest set bit. Ascending positions put every pair in the half of the
  // table that PairTally::count reads.
  for (std::uint64_t rest = mask; rest != 0; rest &= rest - 1) at[m++] = std::countr_zero(rest);
  for (int a = 0; a < m; ++a)
    for (int b = a + 1; b < m; ++b) ++pairs_[std::size_t(at[a] * pool_ + at[b])];
}

void PatternCounter::addDigits(const int* balls) {
  int sum = 0, odd = 0, low = 0;
  for (int j = 0; j < k_; ++j) {
    sum += balls[j];
    odd += balls[j] & 1;
    low += balls[j] < 5 ? 1 : 0;
  }
  ++sums_[std::size_t(sum)];
  ++odd_[std::size_t(odd)];
  ++lowCount_[std::size_t(low)];
  ++boxes_[std::size_t(boxGroupOf(balls, k_))];
}

PatternTallies PatternCounter::finish() const {
  PatternTallies out;
  out.drawings = drawings_;
  // The returned pointer goes into out.patterns and may dangle after the next add, so use it at
  // once.
  auto add = [&](PatternKind kind, std::string title, std::string cellTitle, std::string note,
                 std::int64_t observations, std::vector<PatternCell> cells) {
    PatternTally t;
    t.kind = kind;
    t.title = std::move(title);
    t.cellTitle = std::move(cellTitle);
    t.note = std::move(note);
    t.observations = observations;
    t.cells = std::move(cells);
    out.patterns.push_back(std::move(t));
    return &out.patterns.back();
  };
  const int k = k_;
  if (profile_.isLotto()) {
    const int low = profile_.lowNumber, high = profile_.highNumber;
    // Must stay the same split as lowMask_, or the counts and chances would describe different
    // halves.
    const int lows = pool_ / 2;
    int odds = 0;
    for (int n = low; n <= high; ++n) odds += n % 2;

    add(PatternKind::Sum, "Sum of the numbers", "Sum", "the " + std::to_string(k) + " main numbers added up",
        drawings_, sumCells(sums_, lottoSumChances(low, pool_, k), pool_, k));

    std::vector<PatternCell> cells;
    const std::vector<double> oddChances = hypergeometricChances(pool_, odds, k);
    for (int i = 0; i <= k; ++i)
      cells.push_back({split(i, k - i), odd_[std::size_t(i)], oddChances[std::size_t(i)]});
    add(PatternKind::OddEven, "Odd and even", "Odd / even", "odd numbers / even numbers in a drawing",
        drawings_, std::move(cells));

    // The vector was moved from above; clearing it gives a known empty state before reuse.
    cells.clear();
    const std::vector<double> lowChances = hypergeometricChances(pool_, lows, k);
    for (int i = 0; i <= k; ++i)
      cells.push_back({split(i, k - i), lowCount_[std::size_t(i)], lowChances[std::size_t(i)]});
    add(PatternKind::LowHigh, "Low and high", "Low / high",
        "low is " + range(low, low + lows - 1) + ", high is " + range(low + lows, high), drawings_,
        std::move(cells));

    add(PatternKind::ConsecutivePairs, "Consecutive pairs", "Consecutive pairs in a drawing",
        "pairs of neighbours both drawn, such as 14 and 15", drawings_,
        rawCells(consecutive_, consecutivePairChances(pool_, k)));

    cells.clear();
    // The end decades are cut to the pool and their chances shrink with them: in 1-39 the first is
    // 1-9 with 9 / 39, the others have 10 / 39.
    for (std::size_t d = 0; d < decades_.size(); ++d) {
      const int from = std::max(low, int(d) * 10), to = std::min(high, int(d) * 10 + 9);
      cells.push_back({range(from, to), decades_[d], double(to - from + 1) / pool_});
    }
    PatternTally* decades = add(PatternKind::Decades, "Numbers per decade", "Decade",
                                "every number drawn, by its decade", drawings_ * k, std::move(cells));
    // For 5 of 39 the factor is 38 / 34, about 1.12.
    decades->dependence = double(pool_ - 1) / double(pool_ - k);

    // The previous drawing marks k numbers of the pool and this one draws k, hence k twice in the
    // chances. The maximum keeps an empty span at 0 observations.
    add(PatternKind::Repeats, "Repeats from the previous drawing", "Numbers also in the drawing before",
        "main numbers that were also drawn the time before", std::max<std::int64_t>(drawings_ - 1, 0),
        rawCells(repeats_, hypergeometricChances(pool_, k, k)));

    out.hasPairs = true;
    out.pairs.low = low;
    out.pairs.poolSize = pool_;
    out.pairs.perDrawing = k;
    out.pairs.drawings = drawings_;
    out.pairs.counts = pairs_;
  } else {
    add(PatternKind::Sum, "Sum of the digits", "Sum", "the " + std::to_string(k) + " digits added up",
        drawings_, rawCells(sums_, digitSumChances(k)));
    // Five of the ten digits are odd and five are low, so one binomial with chance 1/2 serves both
    // patterns.
    const std::vector<double> half = halfBinomialChances(k);
    std::vector<PatternCell> cells;
    for (int i = 0; i <= k; ++i)
      cells.push_back({split(i, k - i), odd_[std::size_t(i)], half[std::size_t(i)]});
    add(PatternKind::OddEven, "Odd and even", "Odd / even", "odd digits / even digits in a drawing",
        drawings_, std::move(cells));
    cells.clear();
    for (int i = 0; i <= k; ++i)
      cells.push_back({split(i, k - i), lowCount_[std::size_t(i)], half[std::size_t(i)]});
    add(PatternKind::LowHigh, "Low and high", "Low / high", "low is 0-4, high is 5-9", drawings_,
        std::move(cells));
    cells.clear();
    // Counts, chances and names all go by the group index that boxGroupOf gives.
    const std::vector<double> boxes = boxGroupChances(k);
    for (std::size_t g = 0; g < boxes.size(); ++g)
      cells.push_back({boxGroupName(k, int(g)), boxes_[g], boxes[g]});
    add(PatternKind::BoxGroups,
        k >= 4 ? "Box groups: doubles, triples, quads" : "Box groups: doubles and triples", "Box group",
        "how the digits repeat; a single's box covers all its orders", drawings_, std::move(cells));
  }
  return out;
}

}  // namespace quinova
