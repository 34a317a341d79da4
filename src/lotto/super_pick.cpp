/*
 * Draws a ticket from a weighted pool built out of the history rankings. SuperPickDraw first fills
 * the main pool and, for a game with a separate extra ball, the extra pool, then picks random
 * positions in them and finally has the pick's presentation filled in. A number's weight is simply
 * how many positions it holds, so the builders never remove duplicates.
 */
#include "lotto/super_pick.h"

#include <algorithm>
#include <string>

#include "lotto/lotto_texts.h"

namespace quinova {

namespace {

// Picks one ranking entry from a to b, both included. randomNumber(k) counts from 1, hence the -
// 1: for 14 to 29 it is asked for 1..16, and 16 gives entry 14 + 16 - 1 = 29.
PoolPosition middle(const std::vector<NumberCount>& ranking, int a, int b, RandomSource& random) {
  const int entry = a + random.randomNumber(b - a + 1) - 1;
  return {ranking[static_cast<std::size_t>(entry)].number, PoolSource::Middle, entry};
}

}  // namespace

SuperPickPool buildMainPool(const GameProfile& profile, const LottoStatistics& stats, RandomSource& random) {
  const SuperPickLayout& layout = lottoTexts(profile).superPick;
  const int n = profile.highNumber;
  const auto& ranking = stats.mainRanking;
  SuperPickPool pool;
  for (int i = 1; i <= layout.pairs; ++i) {
    // The ranking ascends, so top i is read from its end: with n = 52, i = 1 is entry 52 and i = 2
    // is entry 51. The overdue list is read from its front, starting at entry 1.
    pool.push_back({ranking[static_cast<std::size_t>(n + 1 - i)].number, PoolSource::Top, i});
    pool.push_back({stats.mainOverdue[static_cast<std::size_t>(i)].number, PoolSource::Overdue, i});
  }
  for (int i = 1; i <= layout.secondPairs; ++i) {
    pool.push_back(middle(ranking, layout.middleLow, layout.middleHigh, random));
    // An Any partner is drawn from 1..n without looking at the ranking, so it has no entry to
    // record and stores 0.
    if (layout.partner == PoolSource::Any)
      pool.push_back({random.randomNumber(n), PoolSource::Any, 0});
    else
      pool.push_back({ranking[static_cast<std::size_t>(i)].number, PoolSource::Bottom, i});
  }
  return pool;
}

// Yields nine positions. Both extra lists leave slot 0 unused, and the ranking needs entries up to
// at least 29 for the middle draw.
SuperPickPool buildExtraPool(const LottoStatistics& stats, RandomSource& random) {
  SuperPickPool pool;
  const int e = static_cast<int>(stats.extraRanking.size()) - 1;  // 52
  for (int m = 1; m <= 3; ++m) {
    pool.push_back({stats.extraRanking[static_cast<std::size_t>(e + 1 - m)].number, PoolSource::Top, m});
    pool.push_back({stats.extraOverdue[static_cast<std::size_t>(m)].number, PoolSource::Overdue, m});
    pool.push_back(middle(stats.extraRanking, 14, 29, random));
  }
  return pool;
}

// Every pool number must lie in 0..high, as it is used directly as an index. The weights add up to
// the pool's size, and a number not in the pool keeps 0.
std::vector<int> poolWeights(const SuperPickPool& pool, int high) {
  std::vector<int> weights(static_cast<std::size_t>(high) + 1, 0);
  for (const PoolPosition& p : pool) ++weights[static_cast<std::size_t>(p.number)];
  return weights;
}

SuperPick SuperPickDraw(const GameProfile& profile, const LottoStatistics& stats, RandomSource& random) {
  SuperPick result;
  result.mainPool = buildMainPool(profile, stats, random);
  const bool extra = profile.hasSeparateExtraBall();
  if (extra) result.extraPool = buildExtraPool(stats, random);

  LottoPick& pick = result.pick;
  const int size = static_cast<int>(result.mainPool.size());
  // Each ball is redrawn until it brings a new number, so the main pool must hold at least
  // ballCount different numbers for the loop to end.
  for (int s = 0; s < profile.ballCount; ++s) {
    for (;;) {
      const int q = random.randomNumber(size);
      const int number = result.mainPool[static_cast<std::size_t>(q - 1)].number;
      const bool taken = std::find(result.chosenPositions.begin(), result.chosenPositions.end(), q) !=
                             result.chosenPositions.end() ||
                         std::find(pick.numbers.begin(), pick.numbers.end(), number) != pick.numbers.end();
      // Comparing numbers as well as positions matters because one number can stand at several
      // positions: if 7 holds positions 1 and 4 and position 1 was chosen, position 4 is refused
      // too.
      if (taken) continue;
      result.chosenPositions.push_back(q);
      pick.numbers.push_back(number);
      break;
    }
  }
  if (extra) {
    // The extra ball has a pool of its own and is not compared with the main numbers, so it may
    // equal one of them.
    result.extraPosition = random.randomNumber(static_cast<int>(result.extraPool.size()));
    pick.extra = result.extraPool[static_cast<std::size_t>(result.extraPosition - 1)].number;
  }

  pick.view.title = "Here are your SuperPicks!";
  pick.view.hint = "SuperPick Numbers History";
  pick.gamesText =
      std::string(static_cast<std::size_t>(lottoTexts(profile).pickGamesIndent), ' ') + "Super Pick";
  fillPickPresentation(pick, profile, stats);
  return result;
}

}  // namespace quinova
