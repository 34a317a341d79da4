#pragma once
// What the lotto main window shows, as plain values: the window only writes
// these texts into its labels and lists.

#include <optional>
#include <string>
#include <vector>

#include "core/game_profile.h"
#include "lotto/lotto_statistics.h"

namespace quinova {

// One row of a ranked list: the Number, Won and Last Date texts, and the keys
// the lookups take: the ball number and the date it was last drawn (kZeroDate,
// or on or before zentarix's "Never" cut-off, when it never was).
struct LottoListRow {
  std::string number;
  std::string won;
  std::string lastDate;
  int ball = 0;
  Date lastDrawn = kZeroDate;
  friend bool operator==(const LottoListRow&, const LottoListRow&) = default;
};

// The upper half and the lists of the main window for one view.
struct LottoView {
  std::string title;                    // Label7
  std::string hint;                     // Label8
  std::vector<std::string> ballLabels;  // Label1(0..), the extra ball last in zentarix
  std::vector<LottoListRow> list1;      // ListView1
  std::vector<LottoListRow> list2;      // ListView2 (zentarix)
  std::optional<std::string> games;     // Games label; nothing leaves it as it is
};

// The text for a lastDrawn date: zentarix writes "Never" on or before
// 9/5/1996 (the zero date included); hexavix and pentavix write the date,
// and nothing for a number never drawn.
std::string LastDrawnText(const GameProfile& profile, Date date);
// Whether LastDrawnText writes the date as never drawn ("Never" or nothing).
bool neverDrawn(const GameProfile& profile, Date date);

// "History Games: 1234" and its per-program forms.
std::string lottoGamesText(const GameProfile& profile, std::int32_t historyGameCount);
// The caption once the history is loaded.
std::string lottoResultsCaption(const GameProfile& profile, Date lastGameDate);
// Status bar panels 1 and 3.
std::string firstGameStatusText(Date firstGameDate);
std::string lastGameStatusText(Date lastGameDate);

// Rows of a ranking, most drawn first, with the history's last dates.
// zentarix writes counts as plain digits, the others as "#,###,###".
std::vector<LottoListRow> rankingRows(const GameProfile& profile, const std::vector<NumberCount>& ranking,
                                      const std::vector<NumberTally>& tally);
// The history ranking view shown by Load History / Show History.
LottoView lottoHistoryView(const GameProfile& profile, const LottoStatistics& stats);
// A ranking in the top-number labels and ListView1, keeping the title texts
// of the caller (the history's or the simulator's).
void showRankingInto(LottoView& view, const GameProfile& profile, const std::vector<NumberCount>& ranking,
                     const LottoStatistics& stats);

}  // namespace quinova
