#pragma once
// How often each number was drawn, when it was last drawn and how long it has
// stayed away, over a span of the history, in one pass over a DrawingCursor.
//
// A game's numbers fall into groups, each drawn k at a time from a pool of N
// (k distinct numbers for a lotto drum, one digit of ten per digit position,
// one straight of 10^digits per drawing). Every figure of the analysis is
// worked out per group from its k and N.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/pattern_tally.h"
#include "core/date.h"
#include "core/drawing_cursor.h"
#include "core/game_profile.h"
#include "core/store_status.h"

namespace quinova {

enum class SpanKind { WholeHistory, LastDrawings, DateRange };

// The drawings the analysis looks at.
struct DrawingSpan {
  SpanKind kind = SpanKind::WholeHistory;
  std::int64_t lastDrawings = 0;  // LastDrawings: the newest this many
  Date from = kZeroDate;          // DateRange: both days included
  Date to = kZeroDate;

  static DrawingSpan wholeHistory() { return {}; }
  static DrawingSpan last(std::int64_t count) {
    return {SpanKind::LastDrawings, count, kZeroDate, kZeroDate};
  }
  static DrawingSpan between(Date from, Date to) { return {SpanKind::DateRange, 0, from, to}; }
};

// "the whole history", "the last 100 drawings", "1/1/2024 to 6/30/2024".
std::string spanText(const DrawingSpan& span);

// The bonus of a game that draws it from the main drum: a group of its own,
// or counted with the main balls (k + 1 from the same pool).
enum class BonusCounting { Apart, WithMainBalls };

struct FrequencyOptions {
  DrawingSpan span;
  BonusCounting bonus = BonusCounting::Apart;
};

// DigitPair: the digits of two neighbouring positions read together (00..99),
// a test with 100 cells where the straights' 1,000 have little power.
enum class GroupKind { MainBalls, MainAndBonus, ExtraBall, BonusBall, DigitPosition, Straights, DigitPair };

struct NumberFrequency {
  int number = 0;
  std::int64_t count = 0;
  Date lastDate = kZeroDate;  // kZeroDate: not drawn in the span
  // Drawings since it was last drawn (0: drawn in the newest one); the whole
  // span when it was not drawn in it.
  std::int64_t currentGap = 0;
  // The longest run of drawings in the span without it, the current one included.
  std::int64_t longestGap = 0;

  bool drawn() const { return count > 0; }
};

struct NumberGroup {
  GroupKind kind = GroupKind::MainBalls;
  int position = 0;    // DigitPosition: 1-based; DigitPair: its first position
  std::string title;   // "Main balls", "Position 2", "Straight numbers", ...
  int low = 0;         // the pool is low .. low + poolSize - 1
  int perDrawing = 1;  // k
  int poolSize = 1;    // N
  int labelWidth = 0;  // straights keep their leading zeros ("007")
  std::int64_t drawings = 0;
  // Groups tested as one family (the digit pairs): each test's p-value is
  // corrected for the others.
  int familySize = 1;
  std::vector<NumberFrequency> numbers;  // in number order

  // The number as the programs show it.
  std::string label(int number) const;
  // The chance that a given number is among those of one drawing: k / N.
  double drawChance() const { return double(perDrawing) / double(poolSize); }
};

struct FrequencyTallies {
  std::int64_t drawings = 0;
  // Rows whose numbers lie outside the game's range (a damaged row): left out.
  std::int64_t skippedRows = 0;
  Date firstDate = kZeroDate;
  Date lastDate = kZeroDate;
  std::vector<NumberGroup> groups;
  // The patterns of the same drawings, counted in the same pass.
  PatternTallies patterns;
};

// Straight numbers are tallied where the pool is at most this big: beyond
// it (10,000 four-digit straights) a chart shows nothing and a fair test
// needs 50,000 drawings.
inline constexpr int kMaxStraightPool = 1000;

// The groups of a game, with no drawings counted.
std::vector<NumberGroup> emptyGroups(const GameProfile& profile, BonusCounting bonus);

// Walks the cursor once from its first row, counting the frequencies and the
// patterns together. Rows are taken in stored order,
// which is drawing order. A walk error comes back and `out` is left as it was.
StoreStatus tallyFrequencies(const GameProfile& profile, DrawingCursor& cursor,
                             const FrequencyOptions& options, FrequencyTallies& out);

}  // namespace quinova
