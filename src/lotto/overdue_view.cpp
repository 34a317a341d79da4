/*
 * Presents the stored overdue orders as rows and ball labels. These orders run from the oldest
 * date to the newest, so both functions read forward from entry 1, where the rankings are read
 * from the end. Formatting of dates is left to LastDrawnText, as in the ranking lists.
 */
#include "lotto/overdue_view.h"

#include "core/number_format.h"
#include "lotto/lotto_texts.h"

namespace quinova {

std::vector<LottoListRow> overdueRows(const GameProfile& profile, const std::vector<NumberStat>& overdue) {
  std::vector<LottoListRow> rows;
  // Without this check, size() - 1 on an empty vector would wrap around to a huge reserve.
  if (overdue.size() < 2) return rows;
  rows.reserve(overdue.size() - 1);
  for (std::size_t i = 1; i < overdue.size(); ++i) {
    const NumberStat& entry = overdue[i];
    rows.push_back({plainDigits(entry.number), plainDigits(entry.timesDrawn),
                    LastDrawnText(profile, entry.lastDrawn), entry.number, entry.lastDrawn});
  }
  return rows;
}

LottoView lottoOverdueView(const GameProfile& profile, const LottoStatistics& stats) {
  LottoView view;
  view.title = lottoTexts(profile).overdueTitle;
  view.hint = "Overdue Numbers History";
  // The size test stops early when there are fewer entries than balls, leaving fewer labels.
  for (int i = 1; i <= profile.ballCount && i < static_cast<int>(stats.mainOverdue.size()); ++i)
    view.ballLabels.push_back(plainDigits(stats.mainOverdue[static_cast<std::size_t>(i)].number));
  view.list1 = overdueRows(profile, stats.mainOverdue);
  if (profile.hasSeparateExtraBall()) {
    if (stats.extraOverdue.size() > 1) view.ballLabels.push_back(plainDigits(stats.extraOverdue[1].number));
    view.list2 = overdueRows(profile, stats.extraOverdue);
  }
  return view;
}

}  // namespace quinova
