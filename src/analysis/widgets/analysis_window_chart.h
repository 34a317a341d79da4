#pragma once
// The frequency chart of one group: a bar per number, the count a fair
// drawing expects as a line, the band of two standard deviations around it,
// and the bars outside the band in a colour of their own.

#include <QChart>
#include <functional>

#include "analysis/fairness_test.h"
#include "analysis/frequency_tally.h"

class QBarSet;

namespace quinova {

struct FrequencyChartParts {
  QBarSet* inside = nullptr;   // counts inside the band (0 for the others)
  QBarSet* outside = nullptr;  // counts outside it
};

// Fills `chart` (emptied first) with the group's figures. `onHover(index,
// entered)` and `onClick(index)` get the position of the number in the group.
FrequencyChartParts fillFrequencyChart(QChart& chart, const NumberGroup& group,
                                       const FairnessResult& fairness,
                                       const std::function<void(int, bool)>& onHover,
                                       const std::function<void(int)>& onClick);

}  // namespace quinova
