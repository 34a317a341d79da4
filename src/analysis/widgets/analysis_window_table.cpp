/*
 * Builds and fills a sortable table in which each cell carries both a text to show and a value to
 * sort by. prepareGapsTable() must run first: it creates the columns and sets the first sort
 * order, which fillGapsTable() reads back, suspends while it writes the rows, and applies again.
 * Because sorting moves rows, gapsRowOf() finds a number by the value stored in its cell and not
 * by its place in the group.
 */
#include "analysis/widgets/analysis_window_table.h"

#include <QHeaderView>
#include <cstdio>

#include "analysis/gaps_table.h"
#include "shell/window_support.h"

namespace quinova {

namespace {

// Sorts on the value kept in Qt::UserRole rather than on the text shown.
// Figures stand right-aligned, words left-aligned.
class ValueItem final : public QTableWidgetItem {
 public:
  ValueItem(const QString& text, const QVariant& value, bool figure = true) : QTableWidgetItem(text) {
    setData(Qt::UserRole, value);
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (figure) setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // Compared as text, "10" would come before "9"; compared as values, 9 comes first. The values of
  // one column must be of comparable types: an unordered result counts as not less, which would
  // leave such cells without a proper order.
  bool operator<(const QTableWidgetItem& other) const override {
    return QVariant::compare(data(Qt::UserRole), other.data(Qt::UserRole)) == QPartialOrdering::Less;
  }
};

QString fixed(double value, int decimals) {
  return QString::number(value, 'f', decimals);
}

}  // namespace

void prepareGapsTable(QTableWidget& table) {
  table.setColumnCount(kGapsColumns);
  table.setHorizontalHeaderLabels({QStringLiteral("Number"), QStringLiteral("Drawn"), QStringLiteral("Band"),
                                   QStringLiteral("Last drawn"), QStringLiteral("Gap"),
                                   QStringLiteral("Expected"), QStringLiteral("Chance"),
                                   QStringLiteral("Group"), QStringLiteral("Longest")});
  // The tips stand in the order of GapsColumn. The header items they are set on exist because
  // setHorizontalHeaderLabels() has just created them.
  const QStringList tips = {QStringLiteral("The number"),
                            QStringLiteral("Times drawn in the span"),
                            QStringLiteral("Whether the count lies inside the band chance alone gives"),
                            QStringLiteral("The last drawing of the number in the span"),
                            QStringLiteral("Drawings since it was last drawn"),
                            QStringLiteral("The gap a fair drawing gives on average"),
                            QStringLiteral("The chance of a gap at least this long by chance alone"),
                            QStringLiteral("The chance that the longest current gap of all the numbers "
                                           "is at least this long: the fair figure when all are looked at"),
                            QStringLiteral("The longest run of drawings without it in the span")};
  for (int c = 0; c < kGapsColumns; ++c) table.horizontalHeaderItem(c)->setToolTip(tips[c]);
  table.verticalHeader()->setVisible(false);
  table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 6);
  table.setSelectionBehavior(QAbstractItemView::SelectRows);
  table.setSelectionMode(QAbstractItemView::SingleSelection);
  table.setEditTriggers(QAbstractItemView::NoEditTriggers);
  table.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table.setSortingEnabled(true);
  // Sorting the still empty table sets the sort indicator, so the first fill finds a column and an
  // order to keep.
  table.sortByColumn(kColNumber, Qt::AscendingOrder);
}

void fillGapsTable(QTableWidget& table, const NumberGroup& group, const FairnessResult& fairness) {
  const int sortColumn = table.horizontalHeader()->sortIndicatorSection();
  const Qt::SortOrder order = table.horizontalHeader()->sortIndicatorOrder();
  // With sorting on, setting the item of the sort column could move the row at once, and the
  // remaining cells of row r would then land in another number's row.
  table.setSortingEnabled(false);
  table.clearContents();
  const std::vector<GapRow> rows = gapRows(group);
  table.setRowCount(int(rows.size()));
  for (int r = 0; r < int(rows.size()); ++r) {
    const GapRow& row = rows[std::size_t(r)];
    const bool above = double(row.count) > fairness.band.high;
    const bool inside = fairness.band.contains(row.count);
    // The rank makes the column sort as below, inside, above instead of by the alphabet. With a
    // band from 10 to 20, a count of 23 gets 2, a count of 15 gets 1 and a count of 4 gets 0.
    const int bandRank = inside ? 1 : (above ? 2 : 0);
    const QString last =
        row.lastDate == kZeroDate ? QStringLiteral("never") : QString::fromStdString(dateText(row.lastDate));
    table.setItem(r, kColNumber, new ValueItem(QString::fromStdString(row.label), row.number));
    table.setItem(r, kColCount, new ValueItem(QString::number(row.count), qlonglong(row.count)));
    auto* band = new ValueItem(
        inside ? QStringLiteral("inside") : (above ? QStringLiteral("above") : QStringLiteral("below")),
        bandRank, false);
    if (!inside) band->setForeground(warningRed(table.palette(), QColor(0xd9, 0x48, 0x1c)));
    table.setItem(r, kColBand, band);
    // Sorts on the date's count from the epoch, so the order is that of time whatever the text
    // looks like. Numbers never drawn share the value of kZeroDate and so stay together.
    table.setItem(r, kColLastDrawn,
                  new ValueItem(last, qlonglong(row.lastDate.time_since_epoch().count()), false));
    table.setItem(r, kColCurrentGap,
                  new ValueItem(QString::number(row.currentGap), qlonglong(row.currentGap)));
    table.setItem(r, kColExpectedGap, new ValueItem(fixed(row.expectedGap, 1), row.expectedGap));
    table.setItem(r, kColChance, new ValueItem(QString::fromStdString(chanceText(row.chance)), row.chance));
    table.setItem(r, kColGroupChance,
                  new ValueItem(QString::fromStdString(chanceText(row.groupChance)), row.groupChance));
    table.setItem(r, kColLongestGap,
                  new ValueItem(QString::number(row.longestGap), qlonglong(row.longestGap)));
  }
  table.setSortingEnabled(true);
  table.sortByColumn(sortColumn, order);
}

// Searches the rows from the top, since the user's sort order decides where a number stands. Each
// row needs an item in the number column, as fillGapsTable() provides.
int gapsRowOf(const QTableWidget& table, int number) {
  for (int r = 0; r < table.rowCount(); ++r)
    if (table.item(r, kColNumber)->data(Qt::UserRole).toInt() == number) return r;
  return -1;
}

}  // namespace quinova
