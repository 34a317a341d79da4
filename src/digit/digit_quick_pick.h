#pragma once
// The digit Quick Pick: one random straight number, revealed digit by digit
// with a sound, and what the history says about it and its digits.
//
// DigitQuickPickDraw draws at once and returns the pick as data; the window
// plays it: its SimulatorController locks the pick's controls (and holds a
// run for the whole reveal); the window writes the titles and Games, hides
// the big labels, then takes one timer-driven step per entry of pick.reveal
// (caption, show, sound, then a pause of at least half a second of elapsed
// time where asked for), then lists pick.view.rows, and the controller
// gives the controls back.

#include <string>
#include <vector>

#include "core/game_profile.h"
#include "core/random_source.h"
#include "digit/digit_statistics.h"
#include "digit/digit_views.h"

namespace quinova {

struct DigitRevealStep {
  int label = 0;  // big label 0.. (Label1, Label2, Label3(0), Label3(1)) over Shape1(label)
  std::string text;
  bool pauseAfter = true;
  friend bool operator==(const DigitRevealStep&, const DigitRevealStep&) = default;
};

struct DigitQuickPick {
  std::vector<int> digits;  // in drawing order
  std::string pickText;     // "0712"
  int number = 0;           // 712
  DigitView view;           // titles, the digits as big labels, the rows, Games
  std::vector<DigitRevealStep> reveal;
};

// The pick's date: "Never" on or before 1/1/1996 (never drawn too).
std::string quickPickDateText(Date lastDrawn);

DigitQuickPick DigitQuickPickDraw(const GameProfile& profile, const DigitStatistics& stats,
                                  RandomSource& random);

}  // namespace quinova
