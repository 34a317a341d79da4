#pragma once
// The state a lotto program keeps for its whole run, owned by the main
// window: the read view on the history (datGameData), the statistics of the
// last computation with their flags (historyLoaded, historyStale), and the
// Last Date text of the row clicked last. The simulator's state joins it
// here when the simulator arrives.

#include <filesystem>
#include <string>

#include "core/game_profile.h"
#include "store/history_store.h"
#include "lotto/lotto_statistics.h"

namespace quinova {

struct LottoModel {
  LottoModel(const GameProfile& gameProfile, std::filesystem::path folder)
      : profile(gameProfile),
        datGameData(gameProfile, std::move(folder)),
        stats(emptyLottoStatistics(gameProfile)) {}

  const GameProfile& profile;
  HistoryStore datGameData;
  LottoStatistics stats;
  std::string selectedDateText;
};

}  // namespace quinova
