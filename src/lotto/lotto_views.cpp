#include "lotto/lotto_views.h"

#include "core/number_format.h"

namespace quinova {

namespace {

const Date kZentaraNeverCutoff = makeDate(1996, 9, 5);

struct HistoryTexts {
  const char* gamesPrefix;
  bool groupedCount;
  const char* title;
  const char* hint;
};

HistoryTexts historyTexts(GameId id) {
  switch (id) {
    case GameId::Zentarix:
      return {"History Games: ", false, "Top Previous Zentara Winners", "Previous Winners by Most Picked"};
    case GameId::Hexavix:
      return {"History Drawings: ", false, "Top Previous VR Lotto Winners", "Numbers Sorted by Most Picked"};
    default:
      return {"History Games: ", true, "Top Previous Pentara Winners", "Numbers Sorted by Most Picked"};
  }
}

}  // namespace

std::string LastDrawnText(const GameProfile& profile, Date date) {
  if (profile.id == GameId::Zentarix) return date <= kZentaraNeverCutoff ? "Never" : dateText(date);
  return date == kZeroDate ? std::string() : dateText(date);
}

std::string lottoGamesText(const GameProfile& profile, std::int32_t count) {
  const HistoryTexts texts = historyTexts(profile.id);
  return texts.gamesPrefix + (texts.groupedCount ? groupedNumber(count) : plainDigits(count));
}

std::string lottoResultsCaption(const GameProfile& profile, Date lastGameDate) {
  return profile.resultsCaptionPrefix + dateText(lastGameDate);
}

std::string firstGameStatusText(Date firstGameDate) {
  return "First Game in History: " + dateText(firstGameDate) + " ";
}

std::string lastGameStatusText(Date lastGameDate) {
  return "Last Game in History: " + dateText(lastGameDate) + " ";
}

std::vector<LottoListRow> rankingRows(const GameProfile& profile, const std::vector<NumberCount>& ranking,
                                      const std::vector<NumberTally>& tally) {
  const bool plain = profile.id == GameId::Zentarix;
  std::vector<LottoListRow> rows;
  const int n = static_cast<int>(ranking.size()) - 1;
  rows.reserve(static_cast<std::size_t>(n));
  for (int i = n; i >= 1; --i) {
    const NumberCount& entry = ranking[i];
    rows.push_back({plainDigits(entry.number),
                    plain ? plainDigits(entry.timesDrawn) : groupedNumber(entry.timesDrawn),
                    LastDrawnText(profile, tally[static_cast<std::size_t>(entry.number)].lastDrawn)});
  }
  return rows;
}

void showRankingInto(LottoView& view, const GameProfile& profile, const std::vector<NumberCount>& ranking,
                     const LottoStatistics& stats) {
  const int n = static_cast<int>(ranking.size()) - 1;
  view.ballLabels.clear();
  for (int i = 0; i < profile.ballCount; ++i) view.ballLabels.push_back(plainDigits(ranking[n - i].number));
  view.list1 = rankingRows(profile, ranking, stats.mainTally);
}

LottoView lottoHistoryView(const GameProfile& profile, const LottoStatistics& stats) {
  const HistoryTexts texts = historyTexts(profile.id);
  LottoView view;
  view.title = texts.title;
  view.hint = texts.hint;
  view.games = lottoGamesText(profile, stats.historyGameCount);
  showRankingInto(view, profile, stats.mainRanking, stats);
  if (profile.hasSeparateExtraBall()) {
    const int e = static_cast<int>(stats.extraRanking.size()) - 1;
    view.ballLabels.push_back(plainDigits(stats.extraRanking[e].number));
    view.list2 = rankingRows(profile, stats.extraRanking, stats.extraTally);
  }
  return view;
}

}  // namespace quinova
