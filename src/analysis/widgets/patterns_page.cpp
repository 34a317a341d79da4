/*
 * Shows one pattern at a time out of a list, as a picture, a verdict and a table. showPatterns()
 * stores the tallies and the span, refills the list and the texts that concern all patterns, and
 * ends in showCurrent(), which a change of choice also calls. showCurrent() works from the stored
 * tallies alone and takes one of two paths, heat map or chart, which share the same labels and the
 * same five-column table. The list holds the patterns in their order with the pairs last, so a
 * position in the list is also an index into the patterns.
 */
#include "analysis/widgets/patterns_page.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "analysis/fairness_test.h"
#include "analysis/pattern_report.h"
#include "analysis/pattern_test.h"
#include "analysis/widgets/analysis_window_chart.h"
#include "analysis/widgets/pair_heat_map.h"
#include "shell/window_support.h"

namespace quinova {

namespace {

QTableWidgetItem* cellItem(const QString& text, bool number) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// Serves as list entry, as start of the verdict and, through currentSlug(), as source of a file
// name, so changing it changes all three.
const QString kPairsTitle = QStringLiteral("Pairs drawn together");

}  // namespace

PatternsPage::PatternsPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pgPatterns"));
  auto* choiceRow = new QHBoxLayout;
  auto* choiceLabel = new QLabel(QStringLiteral("P&attern:"));
  choice_ = new QComboBox;
  choice_->setObjectName(QStringLiteral("cboPattern"));
  choice_->setMinimumContentsLength(30);
  choiceLabel->setBuddy(choice_);
  choiceRow->addWidget(choiceLabel);
  choiceRow->addWidget(choice_);
  choiceRow->addStretch();

  verdict_ = new QLabel;
  verdict_->setObjectName(QStringLiteral("lblPatternVerdict"));
  QFont big = verdict_->font();
  big.setPointSizeF(big.pointSizeF() * 1.25);
  big.setBold(true);
  verdict_->setFont(big);
  verdict_->setWordWrap(true);
  note_ = new QLabel;
  note_->setObjectName(QStringLiteral("lblPatternNote"));
  note_->setWordWrap(true);
  caution_ = new QLabel;
  caution_->setObjectName(QStringLiteral("lblPatternCaution"));
  caution_->setWordWrap(true);
  QFont italic = caution_->font();
  italic.setItalic(true);
  caution_->setFont(italic);
  summary_ = new QLabel;
  summary_->setObjectName(QStringLiteral("lblPatternSummary"));
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // The view starts with an empty chart, which showCurrent() replaces and deletes like any later
  // one.
  chart_ = new QChartView(new QChart);
  chart_->setObjectName(QStringLiteral("chvPattern"));
  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setMinimumSize(320, 200);
  heatMap_ = new PairHeatMap;
  views_ = new QStackedWidget;
  views_->setObjectName(QStringLiteral("stkPatternView"));
  views_->addWidget(chart_);
  views_->addWidget(heatMap_);

  table_ = new QTableWidget;
  table_->setObjectName(QStringLiteral("tblPattern"));
  // Both kinds of content use five columns; showCurrent() changes the headers and the rows but
  // never this count.
  table_->setColumnCount(5);
  table_->verticalHeader()->setVisible(false);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->setObjectName(QStringLiteral("splPatterns"));
  splitter->addWidget(views_);
  splitter->addWidget(table_);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  splitter->setSizes({720, 520});

  // The widgets above were made without a parent; adding them to this layout, directly or through
  // the row and the splitter, makes them children of the page, which then deletes them.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choiceRow);
  layout->addWidget(verdict_);
  layout->addWidget(note_);
  layout->addWidget(caution_);
  layout->addWidget(summary_);
  layout->addWidget(splitter, 1);

  connect(choice_, &QComboBox::currentIndexChanged, this, [this] { showCurrent(); });
  connect(heatMap_, &PairHeatMap::pairPointed, this, &PatternsPage::pointed);
}

void PatternsPage::showPatterns(const PatternTallies& patterns, const DrawingSpan& span) {
  patterns_ = patterns;
  span_ = span;
  // The choice is kept by position and not by title. Position 3 of a list of five is kept in a new
  // list of four, but position 4 falls back to the first entry.
  const int keep = choice_->currentIndex();
  {
    // Clearing and refilling the list changes its current index, and each change would call
    // showCurrent() while the list and the tallies do not match yet. The blocker ends with this
    // scope, and showCurrent() is then called once at the end.
    const QSignalBlocker quiet(choice_);
    choice_->clear();
    for (const PatternTally& p : patterns_.patterns) choice_->addItem(qs(p.title));
    if (patterns_.hasPairs) choice_->addItem(kPairsTitle);
    choice_->setCurrentIndex(keep >= 0 && keep < choice_->count() ? keep : 0);
  }
  QStringList lines;
  for (const std::string& line : patternSentences(patterns_)) lines << qs(line);
  summary_->setText(lines.join(QLatin1Char('\n')));
  // The caution depends on how many tests are read together, so it is worked out for the whole set
  // and does not change with the chosen pattern.
  const QString caution = qs(cautionText(span_, patternTestCount(patterns_)));
  caution_->setText(caution);
  caution_->setVisible(!caution.isEmpty());
  heatMap_->setPairs(patterns_.pairs);
  showCurrent();
}

int PatternsPage::currentIndex() const {
  return choice_->currentIndex();
}

bool PatternsPage::showingPairs() const {
  // With four patterns at positions 0 to 3, the pairs stand at 4, which is the size of the vector.
  // showCurrent() relies on this test before it uses the position as an index.
  return patterns_.hasPairs && currentIndex() == int(patterns_.patterns.size());
}

QWidget* PatternsPage::picture() const {
  return views_->currentWidget();
}

QString PatternsPage::verdictText() const {
  return verdict_->text();
}

QString PatternsPage::currentSlug() const {
  // Only spaces and colons are handled: "Pairs drawn together" becomes "pairs-drawn-together". A
  // title with other characters that file names do not allow would pass them on.
  return choice_->currentText()
      .toLower()
      .replace(QLatin1Char(' '), QLatin1Char('-'))
      .remove(QLatin1Char(':'));
}

void PatternsPage::showCurrent() {
  const int index = currentIndex();
  // An empty list has the index -1, which must not reach the vector below.
  if (index < 0) return;
  const QString spanPart = QStringLiteral(", ") + qs(spanText(span_)) + QStringLiteral(": ");
  table_->clearContents();
  if (showingPairs()) {
    // The pairs have no PatternTally, so they are summarised here and this branch returns before
    // the patterns are indexed.
    const PairSummary pairs = summarisePairs(patterns_.pairs);
    views_->setCurrentWidget(heatMap_);
    verdict_->setText(kPairsTitle + spanPart + qs(pairs.verdictText) + QStringLiteral("."));
    // The empty style sheet takes away the red that an earlier choice may have left.
    verdict_->setStyleSheet(pairs.verdict == Verdict::UnlikelyForFair
                                ? redTextStyle(verdict_, QColor(0xd0, 0x34, 0x2c))
                                : QString());
    // The verdict text already stands in the label above, so it is cut from the front of the
    // sentence, then the ": " after it, and the rest gets a capital: "as expected: highest count
    // 31" becomes "Highest count 31". The sentence must begin with the verdict text, since the cut
    // goes by length alone, and substr() throws when the sentence is shorter.
    QString detail = qs(pairs.sentence.substr(pairs.verdictText.size()));
    if (detail.startsWith(QStringLiteral(": "))) detail = detail.mid(2);
    if (!detail.isEmpty()) detail[0] = detail[0].toUpper();
    note_->setText(
        detail + QStringLiteral(". Each of the ") + QLocale(QLocale::English).toString(pairs.pairs) +
        QStringLiteral(" pairs is expected together ") + QString::number(pairs.expected, 'f', 1) +
        QStringLiteral(" times (drawings × k(k − 1) / (N(N − 1))). Point at a square for its pair."));
    table_->setHorizontalHeaderLabels({QStringLiteral("End"), QStringLiteral("Pair"),
                                       QStringLiteral("Together"), QStringLiteral("Expected"),
                                       QStringLiteral("SD from expected")});
    table_->setRowCount(int(pairs.most.size() + pairs.least.size()));
    int r = 0;
    // The lambda holds r by reference, so the least frequent pairs continue below the most
    // frequent ones.
    auto addRows = [&](const std::vector<PairRow>& rows, const QString& end) {
      for (const PairRow& row : rows) {
        // A count of 31 against an expected 12.4 with a deviation of 3.1 shows as +6.0. A
        // deviation of zero gives 0 instead of a division by zero.
        const double deviations =
            pairs.deviation > 0 ? (double(row.count) - pairs.expected) / pairs.deviation : 0;
        table_->setItem(r, 0, cellItem(end, false));
        table_->setItem(
            r, 1,
            cellItem(QString::number(row.first) + QStringLiteral(" and ") + QString::number(row.second),
                     false));
        table_->setItem(r, 2, cellItem(QString::number(row.count), true));
        table_->setItem(r, 3, cellItem(QString::number(pairs.expected, 'f', 1), true));
        table_->setItem(r, 4, cellItem(QString::asprintf("%+.1f", deviations), true));
        ++r;
      }
    };
    addRows(pairs.most, QStringLiteral("most often"));
    addRows(pairs.least, QStringLiteral("least often"));
    return;
  }
  const PatternTally& pattern = patterns_.patterns[std::size_t(index)];
  const PatternTest test = testPattern(pattern);
  // The new chart gets its colours before it is shown. setChart() hands the old chart back to the
  // caller, so it is fetched first and deleted once the view has let go of it; without the delete
  // each change of choice would leak a chart.
  QChart* made = makePatternChart(pattern);
  followPalette(*made, palette());
  QChart* previous = chart_->chart();
  chart_->setChart(made);
  delete previous;
  views_->setCurrentWidget(chart_);
  verdict_->setText(qs(pattern.title) + spanPart + qs(test.sentence) + QStringLiteral("."));
  verdict_->setStyleSheet(test.verdict == Verdict::UnlikelyForFair
                              ? redTextStyle(verdict_, QColor(0xd0, 0x34, 0x2c))
                              : QString());
  note_->setText(
      QStringLiteral("Cells: ") + qs(pattern.note) +
      QStringLiteral(". Beside each bar, what a fair drawing gives, worked out exactly; the test pools "
                     "neighbouring cells until each expects at least 5."));
  table_->setHorizontalHeaderLabels({qs(pattern.cellTitle), QStringLiteral("Observed"),
                                     QStringLiteral("Fair drawing"), QStringLiteral("Share"),
                                     QStringLiteral("Fair share")});
  table_->setRowCount(int(pattern.cells.size()));
  for (int r = 0; r < int(pattern.cells.size()); ++r) {
    const PatternCell& cell = pattern.cells[std::size_t(r)];
    // 150 of 1000 observations show as 15.0%. With no observations the share is 0, since dividing
    // would give no number.
    const double share =
        pattern.observations > 0 ? double(cell.observed) / double(pattern.observations) : 0.0;
    table_->setItem(r, 0, cellItem(qs(cell.label), false));
    table_->setItem(r, 1, cellItem(QString::number(cell.observed), true));
    table_->setItem(r, 2, cellItem(QString::number(pattern.expected(cell), 'f', 1), true));
    table_->setItem(r, 3, cellItem(QString::number(share * 100, 'f', 1) + QLatin1Char('%'), true));
    table_->setItem(r, 4, cellItem(QString::number(cell.chance * 100, 'f', 2) + QLatin1Char('%'), true));
  }
}

}  // namespace quinova
