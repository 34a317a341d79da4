/*
 * Builds the Qt charts for number frequencies and for patterns, and colours a chart from a
 * palette. Both builders turn tallies into bar sets whose order matches the tally, then add the
 * series, then the axes, and attach the two last, because Qt attaches an axis only to a series
 * already in the same chart. The frequency chart colours itself through followPalette before it is
 * returned; the pattern chart leaves that call to its caller. Each builder returns a new chart
 * without a parent, so the caller takes ownership.
 */
#include "analysis/widgets/analysis_window_chart.h"

#include <QApplication>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPalette>
#include <QPen>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>

namespace quinova {

namespace {

// Up to this many numbers each bar gets its label; beyond, a label on
// every fifth number leaves room for each.
constexpr int kLabelledBars = 20;

const QColor kInsideColour(0x3b, 0x6e, 0xa5);
const QColor kOutsideColour(0xd9, 0x48, 0x1c);
const QColor kExpectedColour(0x20, 0x20, 0x20);
// The fourth value is alpha: 0x60 is 96 of 255, so the grid stays visible through the band.
const QColor kBandColour(0x7a, 0xb8, 0x4a, 0x60);
const QColor kBandEdgeColour(0x3d, 0x8a, 0x2a);

// The series comes back without an owner; the caller must add it to a chart or give it a parent,
// or it leaks.
QLineSeries* horizontalLine(double y, double from, double to) {
  auto* line = new QLineSeries;
  line->append(from, y);
  line->append(to, y);
  return line;
}

}  // namespace

// The one band in `fairness` is applied to every number of the group. Both callbacks are copied
// into the chart's connections, so whatever they capture must outlive the chart. They receive a
// position in `group.numbers`, not the number drawn.
QChart* makeFrequencyChart(const NumberGroup& group, const FairnessResult& fairness,
                           const std::function<void(int, bool)>& onHover,
                           const std::function<void(int)>& onClick) {
  auto* made = new QChart;
  QChart& chart = *made;
  chart.setAnimationOptions(QChart::NoAnimation);
  chart.setTitle(QString::fromStdString(group.title) + QStringLiteral(": times drawn"));

  const int n = int(group.numbers.size());
  // Bar i is centred on x = i, so half a unit on each side takes in the outer bars whole: ten
  // numbers span -0.5 to 9.5.
  const double left = -0.5, right = n - 0.5;

  // The band lies behind the bars; its edges are drawn again over them so
  // that it shows across the bars. Only the bars take the mouse.
  auto* band = new QAreaSeries(horizontalLine(fairness.band.high, left, right),
                               horizontalLine(fairness.band.low, left, right));
  // An area series does not own its edges: the band takes them, so they go with the chart.
  band->upperSeries()->setParent(band);
  band->lowerSeries()->setParent(band);
  band->setName(QStringLiteral("Chance alone ± 2 SD"));
  band->setColor(kBandColour);
  band->setBorderColor(kBandColour);

  // A bar set has a single colour, so each number gets an entry in both sets, its count in one and
  // zero in the other. Stacked, they look like one bar in the right colour, and an index means the
  // same number in either set.
  struct {
    QBarSet* inside;
    QBarSet* outside;
  } parts{new QBarSet(QStringLiteral("Inside the band")), new QBarSet(QStringLiteral("Outside the band"))};
  parts.inside->setColor(kInsideColour);
  parts.inside->setBorderColor(kInsideColour);
  parts.outside->setColor(kOutsideColour);
  parts.outside->setBorderColor(kOutsideColour);
  QStringList labels;
  std::int64_t highest = 0;
  for (const NumberFrequency& t : group.numbers) {
    const bool inside = fairness.band.contains(t.count);
    *parts.inside << (inside ? double(t.count) : 0.0);
    *parts.outside << (inside ? 0.0 : double(t.count));
    labels << QString::fromStdString(group.label(t.number));
    highest = std::max(highest, t.count);
  }
  auto* bars = new QStackedBarSeries;
  bars->append(parts.inside);
  bars->append(parts.outside);
  // Above 100 numbers the bars touch, since gaps between such narrow bars would only add flicker.
  bars->setBarWidth(n > 100 ? 1.0 : 0.7);

  auto* expected = horizontalLine(fairness.band.expected, left, right);
  expected->setName(QStringLiteral("Expected"));
  QPen pen(kExpectedColour);
  pen.setWidth(2);
  pen.setStyle(Qt::DashLine);
  expected->setPen(pen);

  QPen edgePen(kBandEdgeColour);
  edgePen.setWidthF(1.2);
  QLineSeries* edges[2] = {horizontalLine(fairness.band.low, left, right),
                           horizontalLine(fairness.band.high, left, right)};

  // Series added later are drawn over earlier ones: band, bars, band edges, then the expected line
  // on top.
  chart.addSeries(band);
  chart.addSeries(bars);
  for (QLineSeries* edge : edges) {
    edge->setPen(edgePen);
    chart.addSeries(edge);
    // The legend has markers for a series only once the chart holds it, so hiding them must follow
    // addSeries.
    for (QLegendMarker* marker : chart.legend()->markers(edge)) marker->setVisible(false);
  }
  chart.addSeries(expected);

  auto* y = new QValueAxis;
  // The scale leaves room above the taller of the highest bar and the band: with a count of 50 and
  // a band up to 46 it ends at 55 before rounding. The added 1 keeps the range from collapsing
  // when everything is zero.
  y->setRange(0, std::max(double(highest), fairness.band.high) * 1.08 + 1);
  y->setLabelFormat(QStringLiteral("%.0f"));
  y->setTitleText(QStringLiteral("Times drawn"));
  y->applyNiceNumbers();
  chart.addAxis(y, Qt::AlignLeft);

  QAbstractAxis* x = nullptr;
  if (n <= kLabelledBars) {
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    x = categories;
  } else {
    // Too many bars for a label each: a label on the first number and on
    // every fifth (every hundredth straight number).
    const int step = n > 100 ? 100 : 5;
    auto* scale = new QCategoryAxis;
    scale->setRange(left, right);
    scale->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The test is on the number but the label sits at its position: in a group running from 1 to
    // 49, labels fall on 1, 5, 10 and so on, with 5 at x = 4.
    for (int i = 0; i < n; ++i) {
      const int number = group.numbers[std::size_t(i)].number;
      if (i == 0 || number % step == 0) scale->append(labels[i], i);
    }
    x = scale;
  }
  x->setTitleText(group.kind == GroupKind::DigitPosition ? QStringLiteral("Digit")
                  : group.kind == GroupKind::DigitPair   ? QStringLiteral("Digits")
                                                         : QStringLiteral("Number"));
  chart.addAxis(x, Qt::AlignBottom);
  // Sharing both axes keeps the lines and band on the same scale as the bars; it runs after the
  // last addSeries so that none is missed.
  for (QAbstractSeries* s : chart.series()) {
    s->attachAxis(x);
    s->attachAxis(y);
  }

  QObject::connect(bars, &QStackedBarSeries::hovered, &chart,
                   [onHover](bool entered, int index, QBarSet*) { onHover(index, entered); });
  QObject::connect(bars, &QStackedBarSeries::clicked, &chart,
                   [onClick](int index, QBarSet*) { onClick(index); });
  chart.legend()->setAlignment(Qt::AlignBottom);
  // Must come after the axes are added, as followPalette colours just those it finds. It leaves
  // series alone, hence the separate recolouring of the dashed line.
  followPalette(chart, QApplication::palette());
  // The dashed line in the palette's text colour shows on dark and light.
  QPen expectedPen = expected->pen();
  expectedPen.setColor(QApplication::palette().color(QPalette::Text));
  expected->setPen(expectedPen);
  return made;
}

// Draws two bars side by side for each cell. Cell labels must differ, because the category axis
// drops duplicates and later bars would then stand over the wrong label.
QChart* makePatternChart(const PatternTally& pattern) {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setTitle(QString::fromStdString(pattern.title) + QStringLiteral(": observed and a fair drawing"));
  auto* observed = new QBarSet(QStringLiteral("Observed"));
  auto* fair = new QBarSet(QStringLiteral("Fair drawing (exact)"));
  // Hues that read on a light and a dark background alike.
  observed->setColor(QColor(0x2f, 0x7f, 0xd8));
  observed->setBorderColor(QColor(0x2f, 0x7f, 0xd8));
  fair->setColor(QColor(0xe8, 0x9a, 0x2c));
  fair->setBorderColor(QColor(0xe8, 0x9a, 0x2c));
  QStringList labels;
  double highest = 0;
  for (const PatternCell& cell : pattern.cells) {
    *observed << double(cell.observed);
    *fair << pattern.expected(cell);
    labels << QString::fromStdString(cell.label);
    highest = std::max({highest, double(cell.observed), pattern.expected(cell)});
  }
  auto* bars = new QBarSeries;
  bars->append(observed);
  bars->append(fair);
  bars->setBarWidth(0.8);
  chart->addSeries(bars);
  auto* x = new QBarCategoryAxis;
  x->append(labels);
  x->setTitleText(QString::fromStdString(pattern.cellTitle));
  if (labels.size() > 14) x->setLabelsAngle(-90);
  auto* y = new QValueAxis;
  y->setRange(0, highest * 1.08 + 1);
  y->setLabelFormat(QStringLiteral("%.0f"));
  // The decades pattern counts single numbers, the other kinds whole drawings, so the unit in the
  // title changes.
  y->setTitleText(pattern.kind == PatternKind::Decades ? QStringLiteral("Numbers drawn")
                                                       : QStringLiteral("Drawings"));
  y->applyNiceNumbers();
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  bars->attachAxis(x);
  bars->attachAxis(y);
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

// Sets colours only, so it can be called again on the same chart when the palette changes.
void followPalette(QChart& chart, const QPalette& palette) {
  const QColor text = palette.color(QPalette::WindowText);
  const QColor grid = palette.color(QPalette::Mid);
  chart.setBackgroundBrush(palette.color(QPalette::Base));
  chart.setBackgroundPen(QPen(palette.color(QPalette::Mid)));
  chart.setPlotAreaBackgroundVisible(false);
  chart.setTitleBrush(text);
  chart.legend()->setLabelColor(text);
  for (QAbstractAxis* axis : chart.axes()) {
    axis->setLabelsColor(text);
    axis->setTitleBrush(text);
    axis->setLinePenColor(grid);
    axis->setGridLineColor(grid);
  }
}

}  // namespace quinova
