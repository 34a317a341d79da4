/*
 * Paints a square matrix of pair counts in which each pair appears twice, mirrored across an empty
 * diagonal, and names the pair under the mouse. setPairs() stores the tally and asks for a
 * repaint; painting turns each count into standard deviations from the expected count, and
 * colourOf() turns those into a colour. Painting and hit testing both take their geometry from
 * gridRect(), so a change to the layout there keeps them in step. A pool of fewer than two numbers
 * has no pairs and leaves the widget blank.
 */
#include "analysis/widgets/pair_heat_map.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace quinova {

namespace {

// Beyond this many standard deviations a square keeps the strongest colour.
constexpr double kStrongest = 3.0;

QColor mix(const QColor& from, const QColor& to, double share) {
  // The clamp is what holds squares beyond kStrongest at the full colour.
  share = std::clamp(share, 0.0, 1.0);
  return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                          float(from.greenF() + (to.greenF() - from.greenF()) * share),
                          float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

}  // namespace

PairHeatMap::PairHeatMap(QWidget* parent) : QWidget(parent) {
  // Without tracking, move events would arrive only while a button is held down, and no tip would
  // show on plain pointing.
  setMouseTracking(true);
  setObjectName(QStringLiteral("hmpPairs"));
}

void PairHeatMap::setPairs(const PairTally& pairs) {
  pairs_ = pairs;
  update();
}

QRectF PairHeatMap::gridRect() const {
  const QFontMetrics metrics(font());
  const double margin = metrics.horizontalAdvance(QStringLiteral("000")) + 6;
  // The key drawn by paintEvent() needs this height: a gap of 0.6, a colour strip of 0.7 and a
  // text line of 1.2 line heights make 2.5.
  const double legend = metrics.height() * 2.5;
  const double side = std::max(10.0, std::min(width() - margin - 8, height() - margin - legend - 8));
  return {margin, margin, side, side};
}

QColor PairHeatMap::colourOf(double deviations) const {
  const QColor base = palette().color(QPalette::Base);
  // The same two hues read on a light and on a dark base.
  const QColor above(0xe0, 0x45, 0x2c), below(0x2f, 0x7f, 0xd8);
  return deviations >= 0 ? mix(base, above, deviations / kStrongest)
                         : mix(base, below, -deviations / kStrongest);
}

std::pair<int, int> PairHeatMap::pairAt(const QPoint& point) const {
  const int n = pairs_.poolSize;
  if (n < 2) return {0, 0};
  const QRectF grid = gridRect();
  if (!grid.contains(point)) return {0, 0};
  const double cell = grid.width() / n;
  // The grid's right and bottom edges count as inside, where the division gives n; the clamp
  // brings that back to the last cell. With low 1, cells of 10 and the grid starting at 30, the
  // point (95, 225) gives column 6 and row 19, so the pair 7 and 20. The mirrored square gives the
  // same pair, smaller number first.
  const int column = std::clamp(int((point.x() - grid.left()) / cell), 0, n - 1);
  const int row = std::clamp(int((point.y() - grid.top()) / cell), 0, n - 1);
  if (row == column) return {0, 0};
  return {pairs_.low + std::min(row, column), pairs_.low + std::max(row, column)};
}

QString PairHeatMap::pairText(int first, int second) const {
  const std::int64_t count = pairs_.count(first, second);
  return QString::number(first) + QStringLiteral(" and ") + QString::number(second) +
         QStringLiteral(": drawn together ") + QString::number(count) +
         (count == 1 ? QStringLiteral(" time") : QStringLiteral(" times")) +
         QStringLiteral(" (chance alone: ") + QString::number(pairs_.expected(), 'f', 1) +
         QStringLiteral(")");
}

void PairHeatMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  painter.fillRect(rect(), pal.color(QPalette::Window));
  const int n = pairs_.poolSize;
  if (n < 2) return;
  const QRectF grid = gridRect();
  const double cell = grid.width() / n;
  const double expected = pairs_.expected();
  const double p = pairs_.pairChance();
  // The binomial standard deviation of a pair's count. With 1000 drawings and p = 0.01 it is about
  // 3.15, so 16 against an expected 10 lies 1.9 deviations up, some 64 percent of the way to red.
  // The lower limit keeps the divisor above zero when there are no drawings.
  const double sd = std::sqrt(std::max(1e-12, double(pairs_.drawings) * p * (1 - p)));
  painter.fillRect(grid, pal.color(QPalette::Base));
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b) {
      if (a == b) continue;
      const std::int64_t count = pairs_.count(pairs_.low + a, pairs_.low + b);
      // Half a pixel of overlap closes the seams that cells of fractional size would leave.
      const QRectF square(grid.left() + b * cell, grid.top() + a * cell, cell + 0.5, cell + 0.5);
      painter.fillRect(square, colourOf((double(count) - expected) / sd));
    }
  painter.setPen(pal.color(QPalette::Mid));
  painter.drawRect(grid);
  // A label on every fifth number along both edges.
  painter.setPen(pal.color(QPalette::WindowText));
  const QFontMetrics metrics(font());
  for (int i = 0; i < n; ++i) {
    const int number = pairs_.low + i;
    // The lowest number is labelled too, so a pool from 1 shows 1, 5, 10 and so on.
    if (number != pairs_.low && number % 5 != 0) continue;
    const QString text = QString::number(number);
    const double middle = (i + 0.5) * cell;
    painter.drawText(
        QRectF(grid.left() + middle - 20, grid.top() - metrics.height() - 2, 40, metrics.height()),
        Qt::AlignCenter, text);
    painter.drawText(
        QRectF(0, grid.top() + middle - metrics.height() / 2.0, grid.left() - 4, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, text);
  }
  // The key below the grid.
  const double keyTop = grid.bottom() + metrics.height() * 0.6;
  const double keyWidth = std::min(grid.width(), 360.0);
  const int steps = 24;
  for (int s = 0; s < steps; ++s) {
    // Takes the middle of each step: the strip runs from -2.875 to +2.875 in steps of 0.25.
    const double deviations = -kStrongest + 2 * kStrongest * (s + 0.5) / steps;
    painter.fillRect(
        QRectF(grid.left() + keyWidth * s / steps, keyTop, keyWidth / steps + 0.5, metrics.height() * 0.7),
        colourOf(deviations));
  }
  painter.drawText(QRectF(grid.left(), keyTop + metrics.height() * 0.7, keyWidth, metrics.height() * 1.2),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("fewer than chance (-3 SD)"));
  painter.drawText(QRectF(grid.left(), keyTop + metrics.height() * 0.7, keyWidth, metrics.height() * 1.2),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("more (+3 SD)"));
}

void PairHeatMap::mouseMoveEvent(QMouseEvent* event) {
  const auto [first, second] = pairAt(event->position().toPoint());
  // A real pair has two different numbers, so {0, 0} cannot be mistaken for one even when the pool
  // starts at 0.
  if (first == 0 && second == 0) {
    QToolTip::hideText();
    return;
  }
  const QString text = pairText(first, second);
  QToolTip::showText(event->globalPosition().toPoint(), text, this);
  emit pairPointed(text);
}

}  // namespace quinova
