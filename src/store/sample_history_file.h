#pragma once
// A sample history file filled with synthetic drawings.

#include <cstdint>
#include <filesystem>

#include "core/date.h"
#include "core/game_profile.h"
#include "core/store_status.h"

namespace quinova {

// Creates the game's history file in `folder` (it must not exist yet) and
// fills it with synthetic drawings. Returns the number written through count.
StoreStatus writeSyntheticHistory(const GameProfile& profile, const std::filesystem::path& folder, Date from,
                                  Date to, std::uint64_t seed, std::int64_t maxCount, std::int64_t* count);

}  // namespace quinova
