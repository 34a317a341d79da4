#pragma once
// The gaps table beside the chart: a row per number with its count, the
// band, its last date, its current gap with what chance alone expects and how
// likely a gap this long is, and its longest gap. Every column sorts by its
// value (dates by date, chances by chance), not by its text.

#include <QTableWidget>

#include "analysis/fairness_test.h"
#include "analysis/frequency_tally.h"

namespace quinova {

enum GapsColumn {
  kColNumber,
  kColCount,
  kColBand,
  kColLastDrawn,
  kColCurrentGap,
  kColExpectedGap,
  kColChance,
  kColGroupChance,
  kColLongestGap,
  kGapsColumns
};

// Sets up the columns of an empty table.
void prepareGapsTable(QTableWidget& table);
// One row per number of the group; the sort order the user chose is kept.
void fillGapsTable(QTableWidget& table, const NumberGroup& group, const FairnessResult& fairness);
// The row that shows `number`, or -1.
int gapsRowOf(const QTableWidget& table, int number);

}  // namespace quinova
