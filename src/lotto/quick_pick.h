#pragma once
// Quick Pick: one random ticket, revealed ball by ball with a sound and a
// half-second pause, and the history of each picked number in the lists.
//
// QuickPickDraw does all the drawing at once and hands back the whole pick as
// data; the window plays it: its SimulatorController locks the pick's
// controls (and holds a run for the whole reveal); the window hides
// pick.hiddenBalls, writes the view's titles and pick.gamesText, takes one
// timer-driven step per entry of pick.reveal (caption, show, sound, then the
// pause if asked for), then lists the view's rows, and the controller gives
// the controls back.

#include <string>
#include <vector>

#include "core/game_profile.h"
#include "core/random_source.h"
#include "lotto/lotto_statistics.h"
#include "lotto/lotto_views.h"

namespace quinova {

// One ball of a reveal, in order.
struct RevealStep {
  int ball = 0;                    // Label1(ball) and Shape1(ball)
  std::string text;                // the number in plain digits
  bool showsExtraCaption = false;  // zentarix's extra ball also shows Label2 ("ZB")
  bool pauseAfter = true;          // half a second after the sound
  friend bool operator==(const RevealStep&, const RevealStep&) = default;
};

struct LottoPick {
  std::vector<int> numbers;  // main numbers in drawing order
  int extra = 0;             // zentarix's extra ball, else 0
  std::string gamesText;     // the Games caption during the pick
  // Titles, the ball captions in label order and the list rows (filled once
  // every ball is revealed).
  LottoView view;
  std::vector<int> hiddenBalls;    // Label1/Shape1 indices hidden at the start
  bool hidesExtraCaption = false;  // Label2, shown again with the extra ball
  std::string extraCaption;        // its text, "ZB" (zentarix)
  std::vector<RevealStep> reveal;
};

// A list row for a picked number from a tally: plain counts, LastDrawnText.
LottoListRow pickRow(const GameProfile& profile, int number, const std::vector<NumberTally>& tally);

// Draws the ticket: distinct main numbers, each RandomNumber(n) drawn again
// while it equals an earlier one; zentarix's extra ball drawn on its own.
LottoPick QuickPickDraw(const GameProfile& profile, const LottoStatistics& stats, RandomSource& random);

// The reveal and list parts shared by both picks.
void fillPickPresentation(LottoPick& pick, const GameProfile& profile, const LottoStatistics& stats);

}  // namespace quinova
