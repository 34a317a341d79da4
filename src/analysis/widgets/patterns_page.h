#pragma once
// The Analysis window's "Patterns" page: the pattern chosen in its list as
// observed bars beside the exact distribution of a fair drawing, with its
// cells in a table and a plain sentence with p; for a lotto game also the
// pairs drawn together as a heat map with the most and least frequent pairs.
// Above them every pattern's sentence, and the caution that several tests
// (and maybe a span chosen after looking) are read at once.

#include <QWidget>

#include "analysis/frequency_tally.h"

class QChartView;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableWidget;

namespace quinova {

class PairHeatMap;

class PatternsPage final : public QWidget {
  Q_OBJECT
 public:
  explicit PatternsPage(QWidget* parent = nullptr);

  // Shows the patterns of a count; the chosen pattern stays chosen.
  void showPatterns(const PatternTallies& patterns, const DrawingSpan& span);

  // The pattern on screen: an index into patterns, or patterns.size() for the pairs.
  int currentIndex() const;
  bool showingPairs() const;
  // The picture on screen (the chart or the heat map) and its sentence, for saving.
  QWidget* picture() const;
  QChartView* chartView() const { return chart_; }
  QString verdictText() const;
  // "sum-of-the-numbers", "pairs-drawn-together": for a file name.
  QString currentSlug() const;

 signals:
  void pointed(const QString& text);

 private:
  void showCurrent();

  PatternTallies patterns_;
  DrawingSpan span_;
  QComboBox* choice_;
  QLabel* summary_;
  QLabel* caution_;
  QLabel* verdict_;
  QLabel* note_;
  QStackedWidget* views_;
  QChartView* chart_;
  PairHeatMap* heatMap_;
  QTableWidget* table_;
};

}  // namespace quinova
