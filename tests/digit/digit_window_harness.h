#pragma once
// A digit main window over a small history with fake services, for the
// simulator, Quick Pick and wiring tests. Pieces of the fake services can be
// swapped before open() (a sound that waits to be released, a real pause).

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <vector>

#include "digit/widgets/digit_main_window.h"
#include "uisupport/window_harness.h"

namespace quinova::testing {

// The fake clock's today.
inline const Date kHarnessToday = makeDate(2026, 12, 15);

// A row of the game's digits: tetravix takes the four given, ternavix drops
// the first.
inline std::vector<int> gameDigits(const GameProfile& p, std::vector<int> four) {
  if (p.ballCount != 4) four.erase(four.begin());
  return four;
}

// A few drawings: straight numbers drawn before and after the simulator's
// and the Quick Pick's "Never" limits, the newest yesterday evening.
inline std::vector<DrawRecord> smallDigitHistory(const GameProfile& p) {
  return {
      digitRow(makeDate(1999, 4, 11), gameDigits(p, {1, 1, 1, 1}), false),
      digitRow(makeDate(1999, 4, 12), gameDigits(p, {2, 2, 2, 2}), true),
      digitRow(makeDate(2020, 3, 3), gameDigits(p, {0, 0, 7, 0}), false),
      digitRow(makeDate(2024, 6, 1), gameDigits(p, {0, 0, 7, 0}), true),
      digitRow(makeDate(2026, 12, 14), gameDigits(p, {9, 8, 7, 6}), true),
  };
}

using DigitHarnessBase = MainWindowHarness<DigitMainWindow, DigitSimulator::Options>;

struct DigitWindowHarness : DigitHarnessBase {
  explicit DigitWindowHarness(GameId game) : DigitHarnessBase(game) { writeRows(smallDigitHistory(profile)); }

  // Ends each sound as it starts until the window's reveal is over.
  bool releaseUntilRevealed(HeldSound& sound) const {
    return sound.releaseWhile([this] { return window->quickPickRunning(); });
  }

  bool four() const { return profile.ballCount == 4; }
  const char* fourthButton() const { return four() ? "Pastyear" : "Overdue"; }
  const char* entryButton() const { return four() ? "EnterResults" : "Command3"; }
};

inline void addDigitPrograms() {
  QTest::addColumn<GameId>("game");
  QTest::newRow("tetravix") << GameId::Tetravix;
  QTest::newRow("ternavix") << GameId::Ternavix;
}

}  // namespace quinova::testing
