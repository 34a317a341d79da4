/*
 * Draws a random ticket and prepares all the window needs to play it back. QuickPickDraw settles
 * the numbers first, and fillPickPresentation then derives labels, reveal steps and list rows from
 * them. The statistics only supply the history shown beside each number; they have no influence on
 * the draw.
 */
#include "lotto/quick_pick.h"

#include <algorithm>

#include "core/number_format.h"
#include "lotto/lotto_texts.h"

namespace quinova {

// The number indexes the tally directly, so main numbers need mainTally and the extra ball
// extraTally.
LottoListRow pickRow(const GameProfile& profile, int number, const std::vector<NumberTally>& tally) {
  const NumberTally& t = tally[static_cast<std::size_t>(number)];
  return {plainDigits(number), plainDigits(t.timesDrawn), LastDrawnText(profile, t.lastDrawn), number,
          t.lastDrawn};
}

// Expects pick.numbers and pick.extra to be final. It rebuilds the lists and labels from nothing
// but leaves title, hint and gamesText to the caller.
void fillPickPresentation(LottoPick& pick, const GameProfile& profile, const LottoStatistics& stats) {
  const bool extra = profile.hasSeparateExtraBall();
  const int balls = static_cast<int>(pick.numbers.size());
  pick.hiddenBalls.clear();
  // Main balls take indexes from 0 and the extra ball the next one: five main balls and an extra
  // hide 0 to 5.
  for (int b = 0; b < balls + (extra ? 1 : 0); ++b) pick.hiddenBalls.push_back(b);
  pick.hidesExtraCaption = extra;
  pick.extraCaption = extra ? profile.extraBallLabel : std::string();

  pick.reveal.clear();
  pick.view.ballLabels.clear();
  pick.view.list1.clear();
  pick.view.list2.clear();
  for (int b = 0; b < balls; ++b) {
    const std::string text = plainDigits(pick.numbers[static_cast<std::size_t>(b)]);
    pick.reveal.push_back({b, text, false, true});
    pick.view.ballLabels.push_back(text);
    pick.view.list1.push_back(pickRow(profile, pick.numbers[static_cast<std::size_t>(b)], stats.mainTally));
  }
  if (extra) {
    // The extra ball comes last, with its caption and without a pause.
    const std::string text = plainDigits(pick.extra);
    pick.reveal.push_back({balls, text, true, false});
    pick.view.ballLabels.push_back(text);
    pick.view.list2.push_back(pickRow(profile, pick.extra, stats.extraTally));
  }
}

LottoPick QuickPickDraw(const GameProfile& profile, const LottoStatistics& stats, RandomSource& random) {
  LottoPick pick;
  const int k = profile.ballCount;
  const int n = profile.highNumber;
  for (int p = 0; p < k; ++p) {
    int x = random.randomNumber(n);
    // A repeat is thrown away and drawn again, so draws of 7, 12, 7, 30 yield 7, 12, 30 and use
    // four random numbers. The loop can only end while an unused number remains, so highNumber
    // must not be below ballCount.
    while (std::find(pick.numbers.begin(), pick.numbers.end(), x) != pick.numbers.end())
      x = random.randomNumber(n);
    pick.numbers.push_back(x);
  }
  // zentarix draws its whole ticket before the first ball shows; hexavix and
  // pentavix draw as they reveal, which takes the same numbers from the
  // generator in the same order.
  if (profile.hasSeparateExtraBall()) pick.extra = random.randomNumber(profile.extraHigh);

  const LottoTexts& texts = lottoTexts(profile);
  pick.view.title = "Here are your Quick Picks!";
  pick.view.hint = texts.quickPickHint;
  pick.gamesText = std::string(static_cast<std::size_t>(texts.pickGamesIndent), ' ') + "Quick Pick";
  // Comes after the extra ball is drawn, since its text is copied into the reveal here.
  fillPickPresentation(pick, profile, stats);
  return pick;
}

}  // namespace quinova
