#pragma once
// What the digit main window shows, as plain values: the window writes these
// texts into its labels and List1 and computes nothing itself.

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_profile.h"
#include "digit/digit_statistics.h"

namespace quinova {

// One row of List1: its text and, for a row about one straight number, that
// number and whether the row shows it as never drawn. The details lookup
// takes these keys; it never reads the text back.
struct DigitRow {
  std::string text;
  std::optional<int> straight;
  bool neverDrawn = false;

  DigitRow() = default;
  // A row of text only: a heading, a blank, a digit row.
  DigitRow(std::string rowText) : text(std::move(rowText)) {}  // NOLINT: plain rows read as text
  DigitRow(const char* rowText) : text(rowText) {}             // NOLINT
  DigitRow(std::string rowText, int straightNumber, bool never)
      : text(std::move(rowText)), straight(straightNumber), neverDrawn(never) {}

  friend bool operator==(const DigitRow&, const DigitRow&) = default;
  friend bool operator==(const DigitRow& row, const std::string& rowText) { return row.text == rowText; }
  friend bool operator==(const DigitRow& row, const char* rowText) { return row.text == rowText; }
};

// Writes the row's text (test failures show it).
std::ostream& operator<<(std::ostream& out, const DigitRow& row);

// The texts of rows, in order.
std::vector<std::string> rowTexts(const std::vector<DigitRow>& rows);

// The upper half and the list of the main window for one view.
struct DigitView {
  std::string title;                   // Label7
  std::string hint;                    // Label8
  std::vector<std::string> bigLabels;  // Label1, Label2, Label3(0)[, Label3(1)]
  std::vector<DigitRow> rows;          // List1
  std::optional<std::string> games;    // Games, when the view writes it
};

// n blanks.
std::string blanks(int n);

// The three rows List1 shows while a sort runs.
std::vector<std::string> sortingRows();

// The most drawn digits for the big labels, most drawn first.
std::vector<std::string> topDigitLabels(const GameProfile& profile, const DigitStatistics& stats);

// The straight rows (at most 100, most drawn first), the digit heading and
// the ten digit rows.
std::vector<DigitRow> ShowHistoryRanking(const GameProfile& profile, const DigitStatistics& stats);

// "History Games: 1,234".
std::string digitGamesText(std::int32_t historyGameCount);
// The caption once the history is loaded (the plain caption while no
// drawing has ever been read).
std::string digitResultsCaption(const GameProfile& profile, Date lastGameDate);
// Status bar panels 1 and 3; without a date while no drawing has been read.
std::string digitFirstGameStatus(const DigitStatistics& stats);
std::string digitLastGameStatus(const DigitStatistics& stats);

// The history view of a History press; `reloaded` tells whether the press
// read the history (tetravix writes Games only then).
DigitView digitHistoryView(const GameProfile& profile, const DigitStatistics& stats, bool reloaded);

}  // namespace quinova
