#pragma once
// The patterns of the drawings in a span, counted in the same pass as the
// frequencies (frequency_tally.cpp feeds every drawing to a PatternCounter),
// each cell beside the exact chance a fair drawing gives it
// (pattern_distributions.h).
//
// Lotto (the main balls only): the sum, odd/even, low/high, consecutive
// pairs, numbers per decade, repeats from the previous drawing, and how often
// each pair of numbers was drawn together. Digit games: the sum of the digits,
// odd/even, low/high and the box groups (doubles, triples, quads).

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_profile.h"

namespace quinova {

enum class PatternKind { Sum, OddEven, LowHigh, ConsecutivePairs, Decades, Repeats, BoxGroups };

struct PatternCell {
  std::string label;  // "2 odd, 3 even", "100-111", "1-9", "double (3-way)"
  std::int64_t observed = 0;
  double chance = 0;  // the exact share of a fair drawing
};

struct PatternTally {
  PatternKind kind = PatternKind::Sum;
  std::string title;      // "Sum of the numbers"
  std::string cellTitle;  // the chart's axis: "Sum", "Odd numbers", ...
  std::string note;       // what the cells mean: "low is 1-19, high is 20-39"
  // What the cells count: drawings, or drawings - 1 for repeats, or the
  // numbers drawn for decades.
  std::int64_t observations = 0;
  std::vector<PatternCell> cells;
  // The numbers of one drawing fall into the decades together, without
  // replacement: the chi-square statistic is scaled by (N - 1) / (N - k).
  double dependence = 1;

  double expected(const PatternCell& cell) const { return double(observations) * cell.chance; }
};

// How often each pair of numbers was drawn together.
struct PairTally {
  int low = 1;
  int poolSize = 0;
  int perDrawing = 0;
  std::int64_t drawings = 0;
  std::vector<std::int64_t> counts;  // counts[a * poolSize + b] for a < b, positions in the pool

  std::int64_t count(int a, int b) const;  // numbers, either order
  int pairCount() const { return poolSize * (poolSize - 1) / 2; }
  // The chance that a given pair is drawn together: k(k - 1) / (N(N - 1)).
  double pairChance() const;
  double expected() const { return double(drawings) * pairChance(); }
};

struct PatternTallies {
  std::int64_t drawings = 0;
  std::vector<PatternTally> patterns;
  bool hasPairs = false;  // lotto games
  PairTally pairs;
};

// Counts the patterns of the drawings it is given, in drawing order.
class PatternCounter {
 public:
  explicit PatternCounter(const GameProfile& profile);
  // The main balls (the digits) of one readable drawing, in drawing order.
  void add(const int* balls);
  PatternTallies finish() const;

 private:
  void addLotto(const int* balls);
  void addDigits(const int* balls);

  const GameProfile& profile_;
  int k_;
  int pool_;
  std::int64_t drawings_ = 0;
  std::uint64_t oddMask_ = 0;
  std::uint64_t lowMask_ = 0;
  std::uint64_t previous_ = 0;
  std::vector<std::int64_t> sums_;
  std::vector<std::int64_t> odd_;
  std::vector<std::int64_t> lowCount_;
  std::vector<std::int64_t> consecutive_;
  std::vector<std::int64_t> decades_;
  std::vector<std::int64_t> repeats_;
  std::vector<std::int64_t> boxes_;
  std::vector<std::int64_t> pairs_;
};

}  // namespace quinova
