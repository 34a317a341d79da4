/*
 * Keeps one game's lotto statistics together with flags for loaded and stale history.
 */
#include "lotto/lotto_model.h"

namespace quinova {

LottoModel::LottoModel(const GameProfile& profile)
    : profile_(profile), stats_(emptyLottoStatistics(profile)) {}

StoreStatus LottoModel::loadHistory(DrawingCursor& cursor, Date today, RandomSource& random) {
  const StoreStatus status = LoadLottoHistory(stats_, cursor, profile_, today, random);
  // Failure marks the history stale; success clears nothing here, as finishHistoryPress does that.
  if (!status) historyStale_ = true;
  return status;
}

void LottoModel::finishHistoryPress() {
  historyLoaded_ = true;
  historyStale_ = false;
}

}  // namespace quinova
