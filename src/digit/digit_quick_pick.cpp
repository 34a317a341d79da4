/*
 * Draws a random straight number digit by digit and prepares everything needed to show it: labels,
 * reveal steps and history rows. The drawing is finished before anything is shown, so the reveal
 * only replays stored data and uses no more random numbers.
 */
#include "digit/digit_quick_pick.h"

#include "core/number_format.h"

namespace quinova {

namespace {
bool quickPickNeverDrawn(Date lastDrawn) {
  static const Date kCutoff = makeDate(1996, 1, 1);
  return lastDrawn <= kCutoff;
}
}  // namespace

std::string quickPickDateText(Date lastDrawn) {
  return quickPickNeverDrawn(lastDrawn) ? std::string("Never") : dateText(lastDrawn);
}

DigitQuickPick DigitQuickPickDraw(const GameProfile& profile, const DigitStatistics& stats,
                                  RandomSource& random) {
  const bool four = profile.ballCount == 4;
  DigitQuickPick pick;
  for (int k = 0; k < profile.ballCount; ++k) {
    const int d = static_cast<int>(random.below(10));
    pick.digits.push_back(d);
    // The text keeps leading zeros and the number drops them: draws of 0, 4 and 9 give "049",
    // while number goes 0, 4, 49.
    pick.pickText.push_back(static_cast<char>('0' + d));
    pick.number = pick.number * 10 + d;
  }

  pick.view.title = "Here is your QuickPick!";
  pick.view.hint = four ? "Last date QuickPicks drawn" : "History details for your QuickPick";
  pick.view.games = "Quick Pick";
  for (std::size_t i = 0; i < pick.digits.size(); ++i) {
    const std::string text(1, pick.pickText[i]);
    pick.view.bigLabels.push_back(text);
    // tetravix pauses after every digit, ternavix after the first two only.
    pick.reveal.push_back({static_cast<int>(i), text, four || i < 2});
  }

  // Each digit is 0 to 9, so number stays below 1,000 or 10,000 and serves directly as the index
  // of its straight.
  const StraightStat& straight = stats.straightStats[static_cast<std::size_t>(pick.number)];
  const std::string straightText = four ? " " + pick.pickText + blanks(8) + plainDigits(straight.timesDrawn) +
                                              blanks(8) + quickPickDateText(straight.lastDrawn)
                                        : "  " + pick.pickText + blanks(24) +
                                              plainDigits(straight.timesDrawn) + blanks(23) +
                                              quickPickDateText(straight.lastDrawn);
  pick.view.rows.push_back({straightText, pick.number, quickPickNeverDrawn(straight.lastDrawn)});
  pick.view.rows.push_back(" ");
  // There is one row per drawn position, so a pick of 7, 7, 1 lists the 7 twice. These rows carry
  // no straight number, unlike the first one.
  for (std::size_t i = 0; i < pick.digits.size(); ++i) {
    const DigitStat& digit = stats.digitStats[static_cast<std::size_t>(pick.digits[i])];
    // A digit never drawn has no date to show.
    const std::string last = digit.lastDrawn == kZeroDate ? std::string() : dateText(digit.lastDrawn);
    const std::string d(1, pick.pickText[i]);
    if (four)
      pick.view.rows.push_back(" " + d + blanks(9) + plainDigits(digit.timesDrawn) + blanks(8) + last);
    else
      pick.view.rows.push_back("  " + d + blanks(54) + last);
  }
  return pick;
}

}  // namespace quinova
