#include "digit/digit_model.h"

#include "digit/past_year.h"

namespace quinova {

DigitModel::DigitModel(const GameProfile& profile)
    : profile_(profile), texts_(digitTexts(profile)), stats_(emptyDigitStatistics(profile)) {
  sortProgress.cap = texts_.progressCap;
}

StoreStatus DigitModel::tallyHistory(DrawingCursor& cursor, Date today, RandomSource& random) {
  StoreStatus status = TallyDigitHistory(stats_, cursor, profile_, today, random, &sortProgress);
  if (!status) return status;
  // The walk refilled the past-year list in the order read, so the next Past
  // Year press must sort it again even when it sorted the earlier list.
  pastYearSorted = false;
  return status;
}

void DigitModel::sortHistory(RandomSource& random) {
  sortProgress.on = true;
  sortProgress.count = 0;
  SortStraightRanking(stats_, profile_, random, &sortProgress);
}

void DigitModel::finishHistoryPress() {
  historyLoaded = true;
  if (historyStale) {
    if (texts_.listFeature == DigitListFeature::Overdue) overdueStale = true;
    historyStale = false;
  }
}

void DigitModel::markHistoryStale() {
  historyStale = true;
  if (texts_.keepsPastYear) pastYearStale = true;
}

void DigitModel::sortPastYear() {
  SortPastYear(stats_.pastYearList);
  pastYearSorted = true;
  pastYearStale = false;
}

void DigitModel::buildOverdue() {
  overdueList_ = buildOverdueList(profile_, stats_);
  SortOverdue(overdueList_);
  overdueSorted = true;
  overdueStale = false;
}

}  // namespace quinova
