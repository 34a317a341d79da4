#pragma once
// Random drawings on a game's real drawing days, for sample histories,
// benchmarks and tests. Files written from these are marked as synthetic.

#include <cstdint>
#include <functional>

#include "core/draw_record.h"
#include "core/game_profile.h"

namespace quinova {

// Calls sink for every drawing from `from` to `to` (both included), in date
// order, stopping after maxCount drawings (0: no limit). Digit games get a
// midday drawing (except on noMiddayDays) and an evening drawing per day.
void generateSyntheticDrawings(const GameProfile& profile, Date from, Date to, std::uint64_t seed,
                               std::int64_t maxCount, const std::function<void(const DrawRecord&)>& sink);

}  // namespace quinova
