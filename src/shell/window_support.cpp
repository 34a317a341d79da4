/*
 * Turns twips, design fonts, dates and colours into Qt's terms and supplies the list, circle, date
 * box and status bar that windows are built from. ReportListView depends on an order of calls:
 * setColumns() fixes the column count and the alignments, setRows() applies them to the cells, and
 * fitColumns() measures the headings and rows present at that moment, so it belongs after both. A
 * row chosen by mouse or by keys ends in the same rowClicked signal. The colour helpers share one
 * threshold, a lightness of 128, to tell a dark background from a light one.
 */
#include "shell/window_support.h"

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

namespace quinova {

QString qs(const std::string& text) {
  return QString::fromStdString(text);
}

QDate toQDate(Date date) {
  return QDate(yearOf(date), static_cast<int>(monthOf(date)), static_cast<int>(dayOf(date)));
}

// An invalid QDate reports 0 for year, month and day, so makeDate() would then be called with
// three zeros.
Date fromQDate(const QDate& date) {
  return makeDate(date.year(), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

// The four values are rounded one by one, so a right edge can differ by a pixel from the rounded
// sum: left 100 and width 100 give 7 + 7 = 14, while 200 twips alone give 13.
QRect toPixels(const TwipsRect& r) {
  return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height)};
}

void placeTwips(QWidget* widget, const TwipsRect& rect) {
  widget->setGeometry(toPixels(rect));
}

// Meant for entries that name a font: a DesignFont left at its defaults has 0 points, and Qt
// refuses a point size that is not above zero.
QFont designFont(const DesignFont& font) {
  QFont f(QString::fromLatin1(font.family));
  f.setPointSizeF(font.points);
  f.setBold(font.bold);
  return f;
}

void installDesignFontSubstitutes() {
  // The designs name Windows fonts; prefer metric twins where installed, then
  // a condensed face so captions keep fitting their buttons.
  const QStringList narrow = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                              QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")};
  const QStringList wide = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
  const QStringList comic = {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")};
  const QStringList families = QFontDatabase::families();
  // Keeps the order of preference and drops the families this machine lacks. With none installed
  // the whole list goes in unchanged, which leaves the choice to Qt's font matching.
  const auto installed = [&](const QStringList& wanted) {
    QStringList present;
    for (const QString& name : wanted)
      if (families.contains(name, Qt::CaseInsensitive)) present << name;
    return present.isEmpty() ? wanted : present;
  };
  for (const char* name : {"Arial", "MS Sans Serif", "Tahoma"})
    QFont::insertSubstitutions(QString::fromLatin1(name), installed(narrow));
  QFont::insertSubstitutions(QStringLiteral("Verdana"), installed(wide));
  QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), installed(comic));
}

// --- ReportListView ---

ReportListView::ReportListView(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  // Equal heights spare the view from measuring row by row, and fitColumns() relies on them when
  // it multiplies the height of row 0 by the row count.
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Rows stay in the order given to setRows(), so the number sent with rowClicked is also the
  // index into that vector.
  setSortingEnabled(false);
  // A stretched last section would override the width that fitColumns() works out for it.
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
}

void ReportListView::setColumns(std::span<const ListColumn> columns) {
  QStringList headers;
  alignments_.clear();
  for (const ListColumn& c : columns) {
    headers << c.header;
    alignments_.push_back(c.alignment | Qt::AlignVCenter);
  }
  setColumnCount(static_cast<int>(columns.size()));
  setHeaderLabels(headers);
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    const ListColumn& c = columns[static_cast<std::size_t>(i)];
    setColumnWidth(i, c.widthPixels);
    headerItem()->setTextAlignment(i, alignments_[static_cast<std::size_t>(i)]);
  }
}

void ReportListView::setRows(const std::vector<QStringList>& rows) {
  // Painting is held back until the new rows are in, so the list is not redrawn half filled.
  setUpdatesEnabled(false);
  clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(rows.size()));
  const int columns = columnCount();
  for (const QStringList& cells : rows) {
    // Created without a parent; addTopLevelItems() below hands all items to the tree at once,
    // which then owns them.
    auto* item = new QTreeWidgetItem();
    const int n = std::min(columns, static_cast<int>(cells.size()));
    for (int c = 0; c < n; ++c) {
      item->setText(c, cells[c]);
      // A new tree widget has one column even before setColumns() has run, while alignments_ is
      // still empty, hence the bounds check.
      if (c < static_cast<int>(alignments_.size()))
        item->setTextAlignment(c, alignments_[static_cast<std::size_t>(c)]);
    }
    items.append(item);
  }
  addTopLevelItems(items);
  setUpdatesEnabled(true);
}

// Works on a copy of the design widths and applies it at the end. Example: room 300, design widths
// 100, 100, 80 and needs 130, 60, 80. 20 pixels are free, so column 0 takes these and then the 10
// it still lacks from column 1, which has 40 to spare; the result is 130, 90, 80.
void ReportListView::fitColumns(const std::vector<int>& designWidths) {
  constexpr int kCellMargins = 8;
  const int n = std::min(columnCount(), static_cast<int>(designWidths.size()));
  if (n == 0) return;
  std::vector<int> width(designWidths.begin(), designWidths.begin() + n);
  std::vector<int> need(static_cast<std::size_t>(n));
  const QFontMetrics cells(font());
  for (int c = 0; c < n; ++c) {
    // The heading's own need, with the style's margins.
    int widest = header()->sectionSizeHint(c);
    for (int r = 0; r < rowCount(); ++r)
      widest = std::max(widest, cells.horizontalAdvance(cellText(r, c)) + kCellMargins);
    need[static_cast<std::size_t>(c)] = widest;
  }
  // The width the rows get: the list's inside, less the vertical scroll bar
  // when the rows will not all show.
  int room = maximumViewportSize().width();
  // Without rows this stays 0 and no scroll bar is allowed for. maximumViewportSize() leaves
  // scroll bars out of account, so the width of the vertical one has to be taken off by hand.
  const int rowHeight = rowCount() > 0 ? sizeHintForRow(0) : 0;
  if (rowHeight > 0 &&
      rowCount() * rowHeight > maximumViewportSize().height() - header()->sizeHint().height())
    room -= verticalScrollBar()->sizeHint().width();
  // Falls below zero when the design widths add up to more than the room; the first loop then
  // hands out nothing from it, and the last loop brings it back towards 0.
  int free = room;
  for (int w : width) free -= w;
  for (int c = 0; c < n; ++c) {
    int& w = width[static_cast<std::size_t>(c)];
    int missing = need[static_cast<std::size_t>(c)] - w;
    if (missing <= 0) continue;
    const int fromFree = std::clamp(free, 0, missing);
    w += fromFree;
    free -= fromFree;
    missing -= fromFree;
    for (int d = 0; d < n && missing > 0; ++d) {
      int& other = width[static_cast<std::size_t>(d)];
      // A column still waiting for its own widening has a negative spare and is passed over, so no
      // column is pushed below its need.
      const int spare = other - need[static_cast<std::size_t>(d)];
      if (d == c || spare <= 0) continue;
      const int take = std::min(spare, missing);
      // Width moved from one column to another leaves the total as it was, so free is not touched
      // here.
      other -= take;
      w += take;
      missing -= take;
    }
    // A figure is never cut: rather than hide digits, the list scrolls sideways.
    w += missing;
  }
  // Design widths wider than the list give back what they can spare.
  for (int d = 0; d < n && free < 0; ++d) {
    int& w = width[static_cast<std::size_t>(d)];
    // With free at -25 and a column 40 pixels wider than its need, the column gives 25 and the
    // loop ends.
    const int take = std::min(w - need[static_cast<std::size_t>(d)], -free);
    if (take <= 0) continue;
    w -= take;
    free += take;
  }
  for (int c = 0; c < n; ++c) setColumnWidth(c, width[static_cast<std::size_t>(c)]);
}

QString ReportListView::cellText(int row, int column) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item ? item->text(column) : QString();
}

void ReportListView::mousePressEvent(QMouseEvent* event) {
  // The base class goes first, so that the selection has already moved when a receiver of
  // rowClicked looks at it.
  QTreeWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid()) emit rowClicked(index.row());
}

void ReportListView::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  // This signal without arguments hides QAbstractItemView's doubleClicked(const QModelIndex&), so
  // a connection to ReportListView::doubleClicked gets this one, which also comes from the empty
  // space below the rows.
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

void ReportListView::keyPressEvent(QKeyEvent* event) {
  // Taken before the base class handles the key, as the comparison below needs the old position. A
  // key that moves nothing, such as Down on the last row, emits no signal.
  const QModelIndex before = currentIndex();
  QTreeWidget::keyPressEvent(event);
  // Moving to another row with the keys counts as clicking it.
  const QModelIndex after = currentIndex();
  if (after.isValid() && after != before) emit rowClicked(after.row());
}

// --- BallShape ---

BallShape::BallShape(QWidget* parent, QColor fill, int borderWidth)
    : QWidget(parent), fill_(fill), borderWidth_(borderWidth) {
  // Clicks pass through to whatever lies beneath the ball.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BallShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(Qt::black);
  pen.setWidth(borderWidth_);
  painter.setPen(pen);
  painter.setBrush(fill_);
  // The pen runs centred on the outline, so half of it falls outside the ellipse. The inset keeps
  // that half inside the widget, with half a pixel more for the smoothed edge: a border of 2 gives
  // 1.5 on each side.
  const qreal inset = borderWidth_ / 2.0 + 0.5;
  painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

// The labels belong to the bar and the bar to the window, so the pointers handed back in `panels`
// must not be deleted by the caller and end with the bar.
void installHistoryStatusBar(QMainWindow* window, const QFont& font, int heightPx, QLabel* (&panels)[3]) {
  auto* bar = new QStatusBar(window);
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setSizeGripEnabled(false);
  bar->setFixedHeight(heightPx);
  const QString initial[3] = {QStringLiteral("First Game in History:"), QString(),
                              QStringLiteral("Last Game in History:")};
  for (int i = 0; i < 3; ++i) {
    auto* panel = new QLabel(initial[i], bar);
    panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    panel->setFont(font);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panels[i] = panel;
  }
  const int dated =
      QFontMetrics(font).horizontalAdvance(QStringLiteral("First Game in History: 12/31/2099 ")) + 8;
  panels[0]->setMinimumWidth(dated);
  panels[2]->setMinimumWidth(dated);
  panels[1]->setAlignment(Qt::AlignCenter);
  // Ignored takes the text's width out of the layout's reckoning; the stretch of 1 below then
  // gives this panel what the outer two leave.
  panels[1]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bar->addWidget(panels[0]);
  bar->addWidget(panels[1], 1);
  bar->addWidget(panels[2]);
  window->setStatusBar(bar);
}

bool isDarkPalette(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() < 128;
}

QColor warningRed(const QPalette& palette, const QColor& onLight) {
  return isDarkPalette(palette) ? QColor(0xff, 0x8a, 0x80) : onLight;
}

// The colour is worked out once, from the palette at the time of the call ("color: #ff8a80;" on a
// dark one), so a later change of theme needs a new call.
QString redTextStyle(const QWidget* widget, const QColor& onLight) {
  return QStringLiteral("color: %1;").arg(warningRed(widget->palette(), onLight).name());
}

void setDesignTextColour(QWidget* widget, QPalette::ColorRole textRole, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(textRole, colour);
  // Qt draws Text on Base, as in entry fields and lists, and captions on Window, so the text's
  // role decides which background is checked and replaced.
  const bool onBase = textRole == QPalette::Text;
  const QPalette::ColorRole background = onBase ? QPalette::Base : QPalette::Window;
  if (palette.color(background).lightness() < 128) {
    palette.setColor(background, Qt::white);
    // Striped rows would otherwise keep their dark second colour under the design's text.
    if (onBase) palette.setColor(QPalette::AlternateBase, QColor(0xf0, 0xf0, 0xf0));
    // A plain child widget does not paint its Window colour by itself; without this the parent's
    // dark background would still show through.
    if (!onBase) widget->setAutoFillBackground(true);
  }
  widget->setPalette(palette);
}

namespace {

// Selects the part of the date where the click or the focus put the cursor.
class DatePartSelector : public QObject {
 public:
  // The edit is also the parent, so the filter is destroyed with it and edit_ does not outlive its
  // target.
  explicit DatePartSelector(QDateEdit* edit) : QObject(edit), edit_(edit) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::FocusIn) {
      // Put off until the edit has handled the event itself, since that handling places the cursor
      // and would undo a selection made now. With edit_ as context, the call is dropped if the
      // edit is destroyed first.
      QTimer::singleShot(0, edit_, [edit = edit_] {
        if (edit->hasFocus()) edit->setSelectedSection(edit->currentSection());
      });
    }
    // The event is only watched; returning true would keep it from the edit.
    return false;
  }

 private:
  QDateEdit* edit_;
};

}  // namespace

void setUpDateBox(QDateEdit* edit) {
  edit->setDisplayFormat(QStringLiteral("M/d/yyyy"));
  edit->setCalendarPopup(true);
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("12/30/2026")) + 40);
  auto* selector = new DatePartSelector(edit);
  edit->installEventFilter(selector);
  // Mouse events land in the line edit inside the date box, not in the box, so the filter has to
  // watch both.
  if (QLineEdit* line = edit->findChild<QLineEdit*>()) line->installEventFilter(selector);
}

}  // namespace quinova
