#pragma once
// Super Pick: a ticket drawn from a pool of the history's most drawn, most
// overdue and a few middle or low ranked numbers. A number that stands at
// several pool positions comes up in proportion to them. It reads only the
// history statistics, never the simulator's.
//
// SuperPickDraw builds the pools and chooses the numbers at once; the window
// plays pick.pick exactly as a Quick Pick (see quick_pick.h).

#include <vector>

#include "core/game_profile.h"
#include "core/random_source.h"
#include "lotto/lotto_statistics.h"
#include "lotto/quick_pick.h"

namespace quinova {

enum class PoolSource { Top, Overdue, Middle, Bottom, Any };

// One pool position. `entry` is the ranking or overdue entry the number came
// from (top i: the i-th most drawn, bottom i: the i-th least drawn, overdue i,
// middle: the mainRanking / extraRanking entry drawn); 0 for any.
struct PoolPosition {
  int number = 0;
  PoolSource source = PoolSource::Any;
  int entry = 0;
  friend bool operator==(const PoolPosition&, const PoolPosition&) = default;
};

// Pool positions 1..P are the vector's elements 0..P-1.
using SuperPickPool = std::vector<PoolPosition>;

// The main pool in position order (18, 28, 18 positions): the first block
// pairs top i with overdue i, the second pairs a middle-ranked number
// (drawn first) with an any (zentarix) or bottom i.
SuperPickPool buildMainPool(const GameProfile& profile, const LottoStatistics& stats, RandomSource& random);
// zentarix's extra pool: three groups of most drawn m, most overdue m and a
// middle-ranked extra ball (extraRanking entry 14..29).
SuperPickPool buildExtraPool(const LottoStatistics& stats, RandomSource& random);

// How many positions each number holds, indexed by number 0..high.
std::vector<int> poolWeights(const SuperPickPool& pool, int high);

struct SuperPick {
  LottoPick pick;
  SuperPickPool mainPool;
  SuperPickPool extraPool;           // zentarix
  std::vector<int> chosenPositions;  // 1-based, in the order chosen
  int extraPosition = 0;             // 1-based, zentarix
};

// Builds the pools, then chooses each ball's position at random among all
// positions, again while the position or its number was chosen before.
SuperPick SuperPickDraw(const GameProfile& profile, const LottoStatistics& stats, RandomSource& random);

}  // namespace quinova
