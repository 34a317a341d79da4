#pragma once
// tetravix's Past Year view: the drawings of the past 365 days, newest first.

#include <string>
#include <vector>

#include "core/game_profile.h"
#include "digit/digit_statistics.h"
#include "digit/digit_views.h"

namespace quinova {

// Exchange sort, newest first: a slot only moves past one whose date is
// strictly later, so equal dates keep the order this procedure leaves.
void SortPastYear(std::vector<PastYearEntry>& list);

// " " + text + blanks + count + blanks + date; counts of 10 and more take one
// blank less on each side.
std::vector<DigitRow> pastYearRows(const std::vector<PastYearEntry>& list);

// The Past Year view of the list in its current order.
DigitView pastYearView(const GameProfile& profile, const std::vector<PastYearEntry>& list);

// Why the past year holds no drawing, for the Games label beside the empty
// list: the history is empty, or its last drawing lies before the year
// began. Empty when the list holds drawings.
std::string pastYearEmptyReason(const DigitStatistics& stats, std::size_t listed);
// The same in a sentence, for the label's tooltip: "No drawing since ...".
std::string pastYearEmptyExplanation(const DigitStatistics& stats, std::size_t listed);

}  // namespace quinova
