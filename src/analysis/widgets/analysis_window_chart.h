#pragma once
// The frequency chart of one group: a bar per number, the count a fair
// drawing expects as a line, the band of two standard deviations around it,
// and the bars outside the band in a colour of their own.

#include <QChart>
#include <QPalette>
#include <functional>

#include "analysis/fairness_test.h"
#include "analysis/frequency_tally.h"
#include "analysis/pattern_tally.h"

class QPalette;

namespace quinova {

// Background, texts, axes and grid in the colours of the palette, so that a
// chart reads as well on a dark desktop as on a light one.
void followPalette(QChart& chart, const QPalette& palette);

// A new chart of the group's figures. `onHover(index, entered)` and
// `onClick(index)` get the position of the number in the group. A new chart
// for each group, since Qt Charts leaves traces of axes taken off a chart.
QChart* makeFrequencyChart(const NumberGroup& group, const FairnessResult& fairness,
                           const std::function<void(int, bool)>& onHover,
                           const std::function<void(int)>& onClick);

// A pattern's chart: for each cell the drawings observed beside what a fair
// drawing gives (its exact share times the drawings), as two bars.
QChart* makePatternChart(const PatternTally& pattern);

// Background, texts, axes, grid and legend in the window's colours, so that a
// dark palette stays readable.
void followPalette(QChart& chart, const QPalette& palette);

}  // namespace quinova
