/*
 * Shows a heading and a three-column list in a window of its own, filled by showDetails. No copy
 * of the rows is kept: title and shownRows read the text back from the widgets. Closing the window
 * destroys it, so whoever holds a pointer to it needs one that notices the deletion.
 */
#include "digit/widgets/view_details.h"

#include <QLabel>
#include <QPushButton>

#include "shell/shell_layout.h"
#include "shell/window_support.h"

namespace quinova {

namespace {

// Client area in twips; the list columns keep the list view's default width.
constexpr int kClientWidth = 5280;
constexpr int kClientHeight = 4200;
// Three columns take 4320 of the list's 4800 twips, which leaves 480 spare.
constexpr int kDefaultColumnTwips = 1440;

}  // namespace

// Qt::Window keeps this a separate window although it has a parent, which still owns it.
// CustomizeWindowHint drops the default buttons, so only the title and close button asked for here
// remain.
ViewDetails::ViewDetails(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("ViewDetails"));
  setWindowTitle(QStringLiteral("View Details"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));

  label1_ = new QLabel(QStringLiteral("Winning History Details for: "), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setFont(designFont({"Arial", 9.75, true}));
  label1_->setAlignment(Qt::AlignCenter);
  placeTwips(label1_, {120, 120, kClientWidth - 240, 330});

  list_ = new ReportListView(this);
  list_->setObjectName(QStringLiteral("ListView1"));
  const int w = twipsToPixels(kDefaultColumnTwips);
  const ListColumn columns[] = {{QStringLiteral("Winning #"), w, Qt::AlignLeft},
                                {QStringLiteral("Dates Won"), w, Qt::AlignLeft},
                                {QStringLiteral("Drawing"), w, Qt::AlignHCenter}};
  list_->setColumns(columns);
  placeTwips(list_, {240, 540, kClientWidth - 480, 2880});

  close_ = new QPushButton(QStringLiteral("Close"), this);
  close_->setObjectName(QStringLiteral("Command1"));
  placeTwips(close_, {(kClientWidth - 1200) / 2, 3600, 1200, 375});
  connect(close_, &QPushButton::clicked, this, &QWidget::close);

  centreOnScreen(this);
}

// The cells must follow the column order set in the constructor: number, date, drawing.
void ViewDetails::showDetails(const std::string& title, const std::vector<DetailsRow>& rows) {
  label1_->setText(QString::fromStdString(title));
  std::vector<QStringList> cells;
  cells.reserve(rows.size());
  for (const DetailsRow& r : rows)
    cells.push_back({QString::fromStdString(r.strNum), QString::fromStdString(r.date),
                     QString::fromStdString(r.instance)});
  list_->setRows(cells);
}

QString ViewDetails::title() const {
  return label1_->text();
}

// Reads columns 0, 1 and 2 back into the fields in the order showDetails wrote them; change both
// together.
std::vector<DetailsRow> ViewDetails::shownRows() const {
  std::vector<DetailsRow> rows;
  for (int i = 0; i < list_->rowCount(); ++i)
    rows.push_back({list_->cellText(i, 0).toStdString(), list_->cellText(i, 1).toStdString(),
                    list_->cellText(i, 2).toStdString()});
  return rows;
}

}  // namespace quinova
