/*
 * Turns finished statistics into the texts of the history view, without changing the statistics.
 * digitHistoryView gathers the big labels, titles, list rows and games text into one DigitView,
 * with spacing and options taken from the game's DigitTexts. Both rankings are read from their
 * high end down, so they must already be sorted ascending.
 */
#include "digit/digit_views.h"

#include <ostream>

#include "core/empty_history_texts.h"
#include "core/number_format.h"
#include "digit/digit_texts.h"

namespace quinova {

// A negative n counts as zero; cast directly to size_t it would ask for an enormous string.
std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' ');
}

std::ostream& operator<<(std::ostream& out, const DigitRow& row) {
  return out << row.text;
}

std::vector<std::string> rowTexts(const std::vector<DigitRow>& rows) {
  std::vector<std::string> texts;
  texts.reserve(rows.size());
  for (const DigitRow& row : rows) texts.push_back(row.text);
  return texts;
}

std::vector<std::string> sortingRows() {
  return {" ", " Sorting results - please wait....", " "};
}

// Slot 9 of the ascending digitRanking holds the most drawn digit, so three balls read slots 9, 8
// and 7. An empty history still gives one label per ball, each an empty string.
std::vector<std::string> topDigitLabels(const GameProfile& profile, const DigitStatistics& stats) {
  std::vector<std::string> labels;
  // An empty history has no most drawn digits to show.
  for (int k = 0; k < profile.ballCount; ++k)
    labels.push_back(stats.historyGameCount > 0 ? stats.digitRanking[static_cast<std::size_t>(9 - k)].text
                                                : std::string());
  return labels;
}

std::vector<DigitRow> ShowHistoryRanking(const GameProfile& profile, const DigitStatistics& stats) {
  const DigitTexts& t = digitTexts(profile);
  std::vector<DigitRow> rows;
  int shown = 0;
  // Starts at the top slot and stops after 100 rows or at slot 1, so a history with no drawings
  // adds no straight rows.
  for (int i = stats.historyGameCount; i >= 1 && shown < 100; --i) {
    const RankEntry& entry = stats.straightRanking[static_cast<std::size_t>(i)];
    // Repeated straights leave slots with count 0 in the ranking; they have no number to show and
    // do not use up the limit of 100.
    if (entry.count <= 0) continue;
    // A four-digit count takes one more character, so each big gap is one blank shorter: 9 and 6
    // become 8 and 5 in tetravix.
    const bool big = entry.count >= 1000;
    // A ranked straight has been drawn, so its row always shows a date.
    rows.push_back({t.rowLead + entry.text + blanks(big ? t.rankGap1Big : t.rankGap1) +
                        plainDigits(entry.count) + blanks(big ? t.rankGap2Big : t.rankGap2) +
                        dateText(stats.straightStats[static_cast<std::size_t>(entry.number)].lastDrawn),
                    entry.number, false});
    ++shown;
  }
  // Plain text converts to a DigitRow without a straight number, so headings, blanks and digit
  // rows carry no key for the details lookup.
  rows.push_back(" ");
  rows.push_back(t.digitHeading);
  rows.push_back(" ");
  for (int i = 9; i >= 0; --i) {
    const RankEntry& entry = stats.digitRanking[static_cast<std::size_t>(i)];
    std::string row = t.rowLead + entry.text + blanks(t.digitGap1) + plainDigits(entry.count);
    if (t.digitRowHasDate) {
      // A digit never drawn (only in a tiny history) shows no date rather
      // than the empty date value.
      const Date last = stats.digitStats[static_cast<std::size_t>(entry.text[0] - '0')].lastDrawn;
      row += blanks(t.digitGap2) + (last == kZeroDate ? std::string() : dateText(last));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string digitGamesText(std::int32_t historyGameCount) {
  return "History Games: " + groupedNumber(historyGameCount);
}

std::string digitResultsCaption(const GameProfile& profile, Date lastGameDate) {
  if (lastGameDate == kZeroDate) return profile.mainCaption;
  return profile.resultsCaptionPrefix + dateText(lastGameDate);
}

// Tests the count, not the date: after a load of an empty history firstGameDate holds that day's
// date, which would show as a first game.
std::string digitFirstGameStatus(const DigitStatistics& stats) {
  if (stats.historyGameCount == 0) return "First Game in History:";
  return "First Game in History: " + dateText(stats.firstGameDate) + " ";
}

std::string digitLastGameStatus(const DigitStatistics& stats) {
  if (stats.lastGameDate == kZeroDate) return "Last Game in History:";
  return "Last Game in History: " + dateText(stats.lastGameDate) + " ";
}

DigitView digitHistoryView(const GameProfile& profile, const DigitStatistics& stats, bool reloaded) {
  DigitView view;
  view.title = "Top Past Individual Numbers";
  view.hint = "Top Previous Straight Winners";
  view.bigLabels = topDigitLabels(profile, stats);
  if (stats.historyGameCount == 0) {
    view.title = emptyHistoryTitle();
    view.hint = emptyHistoryHint();
  } else {
    view.rows = ShowHistoryRanking(profile, stats);
  }
  // Otherwise games stays unset, which tells the window that this view does not write that label.
  if (reloaded || digitTexts(profile).gamesOnEveryHistoryPress)
    view.games = digitGamesText(stats.historyGameCount);
  return view;
}

}  // namespace quinova
