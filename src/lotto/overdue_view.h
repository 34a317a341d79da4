#pragma once
// The overdue view: the numbers drawn longest ago (or never) first, in the
// ball labels and the lists. It computes nothing of its own and reads only
// the overdue orders of the last history computation, so it never touches
// the database and leaves the Games text as it is.

#include <vector>

#include "core/game_profile.h"
#include "lotto/lotto_statistics.h"
#include "lotto/lotto_views.h"

namespace quinova {

// Rows of an overdue order, most overdue first; counts as plain digits in
// every program.
std::vector<LottoListRow> overdueRows(const GameProfile& profile, const std::vector<NumberStat>& overdue);

LottoView lottoOverdueView(const GameProfile& profile, const LottoStatistics& stats);

}  // namespace quinova
