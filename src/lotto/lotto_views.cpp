/*
 * Turns lotto statistics into the texts and rows of the main window. The history view takes its
 * wording from the program's LottoTexts table, then fills labels and lists from the rankings,
 * reading them from the end because they are sorted ascending. The simulator's results go through
 * the same ranking helpers, so both views format numbers and dates alike.
 */
#include "lotto/lotto_views.h"

#include "core/empty_history_texts.h"
#include "core/number_format.h"
#include "lotto/lotto_texts.h"

namespace quinova {

// With a cutoff, the zero date needs no test of its own because it sorts before the cutoff.
bool neverDrawn(const GameProfile& profile, Date date) {
  const std::optional<Date>& cutoff = lottoTexts(profile).neverCutoff;
  return cutoff ? date <= *cutoff : date == kZeroDate;
}

std::string LastDrawnText(const GameProfile& profile, Date date) {
  if (!neverDrawn(profile, date)) return dateText(date);
  return lottoTexts(profile).neverCutoff ? "Never" : std::string();
}

// The grouping here is independent of plainRankingCounts: hexavix writes its history total as 1234
// but a ranking count as 1,234.
std::string lottoGamesText(const GameProfile& profile, std::int32_t count) {
  const LottoTexts& texts = lottoTexts(profile);
  return texts.historyGamesPrefix + (texts.groupedHistoryCount ? groupedNumber(count) : plainDigits(count));
}

std::string lottoResultsCaption(const GameProfile& profile, Date lastGameDate) {
  // An empty history has no date its results run through.
  if (lastGameDate == kZeroDate) return profile.mainCaption;
  return profile.resultsCaptionPrefix + dateText(lastGameDate);
}

std::string firstGameStatusText(Date firstGameDate) {
  if (firstGameDate == kZeroDate) return "First Game in History:";
  return "First Game in History: " + dateText(firstGameDate) + " ";
}

std::string lastGameStatusText(Date lastGameDate) {
  if (lastGameDate == kZeroDate) return "Last Game in History:";
  return "Last Game in History: " + dateText(lastGameDate) + " ";
}

// Counts come from the ranking but dates from the tally, so simulated counts can stand beside the
// history's last dates. Both must cover the same numbers.
std::vector<LottoListRow> rankingRows(const GameProfile& profile, const std::vector<NumberCount>& ranking,
                                      const std::vector<NumberTally>& tally) {
  const bool plain = lottoTexts(profile).plainRankingCounts;
  std::vector<LottoListRow> rows;
  const int n = static_cast<int>(ranking.size()) - 1;
  rows.reserve(static_cast<std::size_t>(n));
  for (int i = n; i >= 1; --i) {
    const NumberCount& entry = ranking[i];
    // Looks up by the entry's number, not by i, which is only its rank.
    const Date last = tally[static_cast<std::size_t>(entry.number)].lastDrawn;
    rows.push_back({plainDigits(entry.number),
                    plain ? plainDigits(entry.timesDrawn) : groupedNumber(entry.timesDrawn),
                    LastDrawnText(profile, last), entry.number, last});
  }
  return rows;
}

// Clears the ball labels first, so a caller must add the extra ball's label afterwards. The
// ranking needs at least ballCount entries besides slot 0.
void showRankingInto(LottoView& view, const GameProfile& profile, const std::vector<NumberCount>& ranking,
                     const LottoStatistics& stats) {
  const int n = static_cast<int>(ranking.size()) - 1;
  view.ballLabels.clear();
  // Counts down from the most drawn: with 52 numbers and five balls, the labels show entries 52 to
  // 48.
  for (int i = 0; i < profile.ballCount; ++i) view.ballLabels.push_back(plainDigits(ranking[n - i].number));
  view.list1 = rankingRows(profile, ranking, stats.mainTally);
}

LottoView lottoHistoryView(const GameProfile& profile, const LottoStatistics& stats) {
  const LottoTexts& texts = lottoTexts(profile);
  LottoView view;
  view.title = texts.historyTitle;
  view.hint = texts.historyHint;
  view.games = lottoGamesText(profile, stats.historyGameCount);
  if (stats.historyGameCount == 0) {
    // No ranking of numbers never drawn: the window says the history is empty.
    view.title = emptyHistoryTitle();
    view.hint = emptyHistoryHint();
    // Supplies one blank text per ball, the extra one included, so five main balls and an extra
    // give six blanks. Both lists stay empty.
    view.ballLabels.assign(
        static_cast<std::size_t>(profile.ballCount + (profile.hasSeparateExtraBall() ? 1 : 0)),
        std::string());
    return view;
  }
  showRankingInto(view, profile, stats.mainRanking, stats);
  if (profile.hasSeparateExtraBall()) {
    const int e = static_cast<int>(stats.extraRanking.size()) - 1;
    view.ballLabels.push_back(plainDigits(stats.extraRanking[e].number));
    view.list2 = rankingRows(profile, stats.extraRanking, stats.extraTally);
  }
  return view;
}

}  // namespace quinova
