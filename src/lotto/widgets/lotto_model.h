#pragma once
// The state a lotto program keeps for its whole run, owned by the main
// window: the read view on the history (datGameData), the statistics of the
// last computation with their flags (historyLoaded, historyStale), and the
// last drawn date of the row clicked last (nothing before the first click). The simulator's state joins it
// here when the simulator arrives.

#include <filesystem>
#include <optional>
#include <string>

#include "core/game_profile.h"
#include "lotto/lotto_statistics.h"
#include "store/history_store.h"

namespace quinova {

struct LottoModel {
  LottoModel(const GameProfile& gameProfile, std::filesystem::path folder)
      : profile(gameProfile),
        datGameData(gameProfile, std::move(folder)),
        stats(emptyLottoStatistics(gameProfile)) {}

  const GameProfile& profile;
  HistoryStore datGameData;
  LottoStatistics stats;
  std::optional<Date> selectedDate;
};

}  // namespace quinova
