/*
 * Orders and formats the drawings of the past year for display. SortPastYear changes the caller's
 * list in place, and pastYearView shows it in whatever order it then has, so the sort has to come
 * first. The two pastYearEmpty functions word the reason for a list without drawings.
 */
#include "digit/past_year.h"

#include <utility>

#include "core/number_format.h"

namespace quinova {

void SortPastYear(std::vector<PastYearEntry>& list) {
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (list[i].drawDate < list[j].drawDate) std::swap(list[i], list[j]);
}

std::vector<DigitRow> pastYearRows(const std::vector<PastYearEntry>& list) {
  std::vector<DigitRow> rows;
  rows.reserve(list.size());
  for (const PastYearEntry& e : list) {
    if (e.text.empty()) continue;
    // A count of 7 gets five blanks before it and six after, 12 gets four and five, so the date
    // begins one character earlier beside a two-digit count.
    const bool wide = e.count >= 10;
    rows.push_back({" " + e.text + blanks(wide ? 4 : 5) + plainDigits(e.count) + blanks(wide ? 5 : 6) +
                        dateText(e.drawDate),
                    e.number, false});
  }
  return rows;
}

DigitView pastYearView(const GameProfile& profile, const std::vector<PastYearEntry>& list) {
  DigitView view;
  view.title = "See Past Year Info Below";
  view.hint = "Winning Numbers for Past Year";
  view.bigLabels.assign(static_cast<std::size_t>(profile.ballCount), std::string());
  view.rows = pastYearRows(list);
  view.games = "Total Games: " + plainDigits(static_cast<std::int64_t>(list.size()));
  return view;
}

std::string pastYearEmptyExplanation(const DigitStatistics& stats, std::size_t listed) {
  // An empty history has no last date to name, so it yields no sentence either.
  if (listed > 0 || stats.historyGameCount == 0) return {};
  return "No drawing since " + dateText(stats.pastYearStart) + ": the history ends on " +
         dateText(stats.lastGameDate) + ".";
}

std::string pastYearEmptyReason(const DigitStatistics& stats, std::size_t listed) {
  if (listed > 0) return {};
  if (stats.historyGameCount == 0) return "Total Games: 0 (the history is empty)";
  // Short enough for the designed Games label.
  return "Total Games: 0 (last drawing " + dateText(stats.lastGameDate) + ")";
}

}  // namespace quinova
