#pragma once
// How often each pair of numbers was drawn together, as a grid: a square per
// pair, coloured by how far its count lies from what chance alone expects
// (standard deviations, blue below, red above, the window's base colour at
// the expected count). Colours and texts follow the window's palette.

#include <QWidget>

#include "analysis/pattern_tally.h"

namespace quinova {

class PairHeatMap final : public QWidget {
  Q_OBJECT
 public:
  explicit PairHeatMap(QWidget* parent = nullptr);

  void setPairs(const PairTally& pairs);
  const PairTally& pairs() const { return pairs_; }
  // The pair under a point of the widget, {0, 0} when none.
  std::pair<int, int> pairAt(const QPoint& point) const;
  // "7 and 23: drawn together 31 times (chance alone: 12.4)"
  QString pairText(int first, int second) const;

  QSize sizeHint() const override { return {560, 560}; }
  QSize minimumSizeHint() const override { return {300, 300}; }

 signals:
  void pairPointed(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QRectF gridRect() const;
  QColor colourOf(double deviations) const;

  PairTally pairs_;
};

}  // namespace quinova
