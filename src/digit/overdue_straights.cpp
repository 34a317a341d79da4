/*
 * Lists the straight numbers by how long ago they were last drawn, longest first. The list is
 * built in number order from the tallies, sorted in place by date, then turned into rows; the view
 * keeps the order it is given, so SortOverdue has to run before it.
 */
#include "digit/overdue_straights.h"

#include <utility>

#include "core/number_format.h"

namespace quinova {

// Straights without a drawing are included with kZeroDate, so the date sort puts them ahead of
// those with a later date.
std::vector<OverdueEntry> buildOverdueList(const GameProfile& profile, const DigitStatistics& stats) {
  const int n = straightNumberCount(profile);
  std::vector<OverdueEntry> list(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const StraightStat& s = stats.straightStats[static_cast<std::size_t>(i)];
    list[static_cast<std::size_t>(i)] = {straightNumberText(profile, i), s.timesDrawn, s.lastDrawn, i};
  }
  return list;
}

// After pass i, slot i holds the earliest date of those left. Equal dates may lose number order: A
// and B on day 3 and C on day 1 end as C, B, A.
void SortOverdue(std::vector<OverdueEntry>& list) {
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (list[i].lastDrawn > list[j].lastDrawn) std::swap(list[i], list[j]);
}

std::string overdueDateText(Date lastDrawn) {
  return lastDrawn > kZeroDate ? dateText(lastDrawn) : std::string("Never");
}

std::vector<DigitRow> overdueRows(const std::vector<OverdueEntry>& list) {
  std::vector<DigitRow> rows;
  rows.reserve(list.size());
  for (const OverdueEntry& e : list) {
    const bool big = e.count >= 1000;
    // The last value is the exact opposite of the test in overdueDateText, so the flag and the
    // word "Never" agree.
    rows.push_back({"  " + e.text + blanks(big ? 23 : 25) + plainDigits(e.count) + blanks(big ? 22 : 23) +
                        overdueDateText(e.lastDrawn),
                    e.number, e.lastDrawn <= kZeroDate});
  }
  return rows;
}

DigitView overdueView(const GameProfile& profile, const std::vector<OverdueEntry>& list) {
  DigitView view;
  view.title = "See Overdue Numbers below";
  view.hint = "Most Overdue Straight Picks";
  view.bigLabels.assign(static_cast<std::size_t>(profile.ballCount), std::string());
  view.rows = overdueRows(list);
  return view;
}

}  // namespace quinova
