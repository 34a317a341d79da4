/*
 * Checks typed tickets against the drawing history and lets the user go from a ticket to its best
 * matches and on to a single drawing. checkTickets() parses the text, opens the history, stores
 * the outcome in report_ and calls showReport(), which fills the results table; selecting a row
 * there fills the list of top matches. Both lists refer to report_ by index, so they must be
 * cleared or refilled whenever it changes. A failed parse or check empties report_, while an
 * inverted date range or a history that does not open leaves the earlier report standing.
 */
#include "analysis/widgets/ticket_check_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "analysis/ticket_parse.h"
#include "analysis/ticket_view.h"
#include "shell/history_opening.h"
#include "shell/program_main_window.h"
#include "shell/window_placement.h"
#include "shell/window_support.h"

namespace quinova {

namespace {

// The row of each top-match item points back into the report.
constexpr int kTicketRole = Qt::UserRole;
// Together the two roles lead to one drawing: the first holds the index of the ticket in the
// report, the second the index of the match within that ticket.
constexpr int kMatchRole = Qt::UserRole + 1;

}  // namespace

// Qt::Window makes this a window of its own although it has a parent. As a child of the main
// window it is deleted with it, which keeps the reference main_ valid.
TicketCheckWindow::TicketCheckWindow(ProgramMainWindow& main) : QWidget(&main, Qt::Window), main_(main) {
  setObjectName(QStringLiteral("TicketCheckWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title());
  resize(1060, 680);
  placeWithinScreen(this, QStringLiteral("CheckTickets"));

  auto* hint =
      new QLabel(qs("Paste or type the tickets you play, one per line (" + ticketFormatHint(main.profile()) +
                    (main.profile().isDigit() ? "; several per line are fine" : "; commas or spaces") + ")."),
                 this);
  hint->setObjectName(QStringLiteral("lblTicketsHint"));
  hint->setWordWrap(true);

  tickets_ = new QPlainTextEdit(this);
  tickets_->setObjectName(QStringLiteral("txtTickets"));
  // Drops the first five characters of the hint, which therefore must be at least that long:
  // substr() throws otherwise.
  tickets_->setPlaceholderText(qs(ticketFormatHint(main.profile()).substr(5)));
  // Tab moves on to the next control instead of putting a tab character among the tickets.
  tickets_->setTabChangesFocus(true);
  tickets_->setMaximumHeight(120);

  useRange_ = new QCheckBox(QStringLiteral("Only drawings from"), this);
  useRange_->setObjectName(QStringLiteral("chkDateRange"));
  const QDate today = toQDate(main.services().clock->today());
  from_ = new QDateEdit(today.addYears(-1), this);
  from_->setObjectName(QStringLiteral("dteFrom"));
  to_ = new QDateEdit(today, this);
  to_->setObjectName(QStringLiteral("dteTo"));
  for (QDateEdit* edit : {from_, to_}) {
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    // Both dates start disabled to match the unticked box; its toggled signal switches them from
    // then on.
    edit->setEnabled(false);
  }
  connect(useRange_, &QCheckBox::toggled, from_, &QWidget::setEnabled);
  connect(useRange_, &QCheckBox::toggled, to_, &QWidget::setEnabled);

  check_ = new QPushButton(QStringLiteral("&Check"), this);
  check_->setObjectName(QStringLiteral("cmdCheck"));
  check_->setDefault(true);
  check_->setToolTip(QStringLiteral("Check every ticket against the history (Ctrl+Enter)"));
  usePicks_ = new QPushButton(QStringLiteral("Add Current &Picks"), this);
  usePicks_->setObjectName(QStringLiteral("cmdUsePicks"));
  // The digit programs have no Super Pick.
  usePicks_->setToolTip(
      main.profile().isDigit()
          ? QStringLiteral("Add the Quick Pick shown in the main window and check")
          : QStringLiteral("Add the Quick Pick or Super Pick shown in the main window and check"));
  close_ = new QPushButton(QStringLiteral("Close"), this);
  close_->setObjectName(QStringLiteral("cmdClose"));
  connect(check_, &QPushButton::clicked, this, &TicketCheckWindow::checkTickets);
  connect(usePicks_, &QPushButton::clicked, this, &TicketCheckWindow::addCurrentPicks);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  // A plain Enter in the ticket field starts a new line, so checking from the keyboard needs a
  // shortcut of its own.
  auto* checkKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
  connect(checkKey, &QShortcut::activated, this, &TicketCheckWindow::checkTickets);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  problems_ = new QLabel(this);
  problems_->setObjectName(QStringLiteral("lblProblems"));
  problems_->setWordWrap(true);
  problems_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  problems_->setStyleSheet(redTextStyle(problems_, QColor(0xa0, 0x00, 0x00)));
  problems_->hide();

  summary_ = new QLabel(QStringLiteral("Enter tickets and press Check."), this);
  summary_->setObjectName(QStringLiteral("lblSummary"));
  summary_->setWordWrap(true);

  results_ = new QTableWidget(this);
  results_->setObjectName(QStringLiteral("tblResults"));
  results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  results_->setSelectionBehavior(QAbstractItemView::SelectRows);
  results_->setSelectionMode(QAbstractItemView::SingleSelection);
  results_->verticalHeader()->hide();
  results_->setToolTip(QStringLiteral(
      "Drawings that matched each tier, and in brackets what a fair drawing expects for that many "
      "drawings"));
  // The current row drives the list of top matches, for the mouse, the keyboard and the
  // setCurrentCell() call in showReport() alike.
  connect(results_, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { showTopMatches(row); });

  topTitle_ = new QLabel(this);
  topTitle_->setObjectName(QStringLiteral("lblTopMatches"));
  topMatches_ = new QTreeWidget(this);
  topMatches_->setObjectName(QStringLiteral("lstTopMatches"));
  topMatches_->setRootIsDecorated(false);
  // showTopMatches() builds its cells in this same order, with the extra Instance column for digit
  // games; the two must change together.
  topMatches_->setHeaderLabels(
      main.profile().isDigit()
          ? QStringList{QStringLiteral("Date"), QStringLiteral("Drawing"), QStringLiteral("Instance"),
                        QStringLiteral("Match")}
          : QStringList{QStringLiteral("Date"), QStringLiteral("Drawing"), QStringLiteral("Match")});
  topMatches_->setToolTip(QStringLiteral("Double-click a drawing (or press Enter) to see it"));
  connect(topMatches_, &QTreeWidget::itemActivated, this, [this] { openSelectedDrawing(); });

  auto* rangeRow = new QHBoxLayout;
  rangeRow->addWidget(useRange_);
  rangeRow->addWidget(from_);
  rangeRow->addWidget(new QLabel(QStringLiteral("to"), this));
  rangeRow->addWidget(to_);
  rangeRow->addStretch(1);
  rangeRow->addWidget(usePicks_);
  rangeRow->addWidget(check_);
  rangeRow->addWidget(close_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addWidget(tickets_);
  layout->addLayout(rangeRow);
  layout->addWidget(problems_);
  layout->addWidget(summary_);
  layout->addWidget(results_, 3);
  layout->addWidget(topTitle_);
  layout->addWidget(topMatches_, 2);
  tickets_->setFocus();
}

QString TicketCheckWindow::title() const {
  return qs(main_.profile().appTitle) + QStringLiteral(" - Check Tickets");
}

void TicketCheckWindow::addTickets(const std::vector<std::string>& lines) {
  QString text = tickets_->toPlainText();
  // Without this line break the first new ticket would join the last one typed: "123" and "456"
  // would read "123456".
  if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
  for (const std::string& line : lines) text += qs(line) + QLatin1Char('\n');
  tickets_->setPlainText(text);
}

// Checks everything in the field afterwards, so tickets typed earlier are checked again along with
// the added picks.
void TicketCheckWindow::addCurrentPicks() {
  const std::vector<std::string> picks = main_.currentPickTickets();
  if (picks.empty()) {
    main_.services().prompts->message(
        this,
        main_.profile().isDigit()
            ? QStringLiteral("There is no Quick Pick on the main window's "
                             "screen. Draw one first, then send it here.")
            : QStringLiteral("There is no Quick Pick or Super Pick on the main window's "
                             "screen. Draw one first, then send it here."),
        title(), PromptIcon::Information);
    return;
  }
  addTickets(picks);
  checkTickets();
}

void TicketCheckWindow::checkTickets() {
  const GameProfile& profile = main_.profile();
  const ParsedTickets parsed = parseTickets(profile, tickets_->toPlainText().toStdString());
  const std::string problems = ticketProblemsText(parsed.problems);
  // Lines that could not be read are listed but do not stop the check as long as at least one
  // ticket is left.
  problems_->setText(qs(problems));
  problems_->setVisible(!problems.empty());
  if (parsed.tickets.empty()) {
    // Drops the old report before showing, so that the tables are emptied and no longer show
    // results for text that has since changed.
    report_.reset();
    showReport();
    main_.services().prompts->message(
        this,
        parsed.problems.empty()
            ? qs("Please enter at least one ticket (" + ticketFormatHint(profile) + ").")
            : QStringLiteral("None of the tickets could be checked: see the reasons listed."),
        title(), PromptIcon::Exclamation);
    // showReport() returns without touching the summary when there is no report, so the text is
    // set here.
    summary_->setText(QStringLiteral("Nothing checked."));
    return;
  }
  // Both ends stay unset unless the box is ticked, and then no date limit is passed on.
  TicketDateRange range;
  if (useRange_->isChecked()) {
    range.from = fromQDate(from_->date());
    range.to = fromQDate(to_->date());
    // Equal dates pass and give a range of a single day.
    if (*range.from > *range.to) {
      main_.services().prompts->message(this,
                                        QStringLiteral("The first date of the range is after the last one."),
                                        title(), PromptIcon::Exclamation);
      from_->setFocus();
      return;
    }
  }
  DrawingCursor* history = main_.openHistoryCursor(this, title());
  if (!history) return;

  QApplication::setOverrideCursor(Qt::WaitCursor);
  summary_->setText(QStringLiteral("Checking..."));
  // Paints the label at once: the check below keeps the event loop waiting, so an ordinary update
  // would not show until it is over.
  summary_->repaint();
  // The namespace is written out because the member function of the same name would otherwise hide
  // the free function.
  TicketCheckReport report = quinova::checkTickets(profile, parsed.tickets, *history, range);
  // Each override cursor needs one restore. It comes before the status is looked at, so that an
  // error message does not appear under the wait cursor.
  QApplication::restoreOverrideCursor();
  if (!report.status.ok()) {
    main_.services().prompts->message(this, qs(report.status.message), title(), PromptIcon::Exclamation);
    report_.reset();
    showReport();
    summary_->setText(QStringLiteral("Nothing checked."));
    return;
  }
  // The report has to be in place before showReport(), which reads it both directly and through
  // the row selection it sets off.
  report_ = std::move(report);
  showReport();
  emit checked();
}

void TicketCheckWindow::showReport() {
  results_->clear();
  // Removing the rows also leaves the table without a current cell, so that choosing row 0 at the
  // end counts as a change and fires the signal, even when row 0 was current before.
  results_->setRowCount(0);
  topMatches_->clear();
  topTitle_->clear();
  if (!report_) return;
  const TicketTableView view = ticketTableView(main_.profile(), *report_);
  // The mark is brought up to date before it is read, since it decides both the summary's warning
  // and the window title.
  main_.refreshHistoryMark();
  const bool synthetic = main_.showsSyntheticMark();
  summary_->setText((synthetic
                         ? QStringLiteral("SYNTHETIC sample history (invented drawings, not real results): ")
                         : QString()) +
                    qs(ticketSummaryText(*report_)));
  setWindowTitle(synthetic ? title() + syntheticTitleSuffix() : title());
  results_->setColumnCount(static_cast<int>(view.headers.size()));
  QStringList headers;
  for (const std::string& h : view.headers) headers << qs(h);
  results_->setHorizontalHeaderLabels(headers);
  results_->setRowCount(static_cast<int>(view.rows.size()));
  for (int r = 0; r < static_cast<int>(view.rows.size()); ++r) {
    const auto& row = view.rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < static_cast<int>(row.size()); ++c) {
      auto* item = new QTableWidgetItem(qs(row[static_cast<std::size_t>(c)]));
      // Column 0 stays left-aligned and the tier counts follow it: with three tiers, columns 1 to
      // 3 stand right-aligned and anything after them does not.
      if (c > 0 && c <= static_cast<int>(report_->tierNames.size()))
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      results_->setItem(r, c, item);
    }
  }
  results_->resizeColumnsToContents();
  // Fires currentCellChanged, which fills the top matches of the first ticket.
  if (!view.rows.empty()) results_->setCurrentCell(0, 0);
}

void TicketCheckWindow::showTopMatches(int ticketRow) {
  topMatches_->clear();
  // The row is -1 when the table has no current cell. A valid row is used directly as an index
  // into the results, so the table must keep the order of the report and must not be made sortable
  // by the user.
  if (!report_ || ticketRow < 0 || ticketRow >= static_cast<int>(report_->results.size())) {
    topTitle_->clear();
    return;
  }
  const TicketResult& result = report_->results[static_cast<std::size_t>(ticketRow)];
  const std::vector<TopMatchRow> rows = topMatchRows(main_.profile(), result);
  topTitle_->setText(
      rows.empty() ? qs("No drawing matched " + result.ticket.text + ".")
                   : qs("Top matches of " + result.ticket.text + " (double-click a drawing to see it):"));
  const bool digit = main_.profile().isDigit();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TopMatchRow& row = rows[i];
    QStringList cells{qs(row.date), qs(row.drawing)};
    if (digit) cells << qs(row.instance);
    cells << qs(row.match);
    auto* item = new QTreeWidgetItem(topMatches_, cells);
    item->setData(0, kTicketRole, ticketRow);
    // The position among the rows is later used as an index into the ticket's topMatches, so
    // topMatchRows() has to keep their order.
    item->setData(0, kMatchRole, static_cast<int>(i));
  }
  for (int c = 0; c < topMatches_->columnCount(); ++c) topMatches_->resizeColumnToContents(c);
}

void TicketCheckWindow::openSelectedDrawing() {
  QTreeWidgetItem* item = topMatches_->currentItem();
  if (!item || !report_) return;
  const auto ticket = static_cast<std::size_t>(item->data(0, kTicketRole).toInt());
  const auto match = static_cast<std::size_t>(item->data(0, kMatchRole).toInt());
  // A negative number turns into a very large one in the cast to std::size_t, so these two
  // comparisons catch it as well.
  if (ticket >= report_->results.size() || match >= report_->results[ticket].topMatches.size()) return;
  main_.showDrawingDetail(report_->results[ticket].topMatches[match].drawing);
}

void installTicketChecker(ProgramMainWindow& window) {
  const auto open = [&window]() {
    // Found by type among the direct children, so both menu entries share one window. Closing
    // deletes it, and the next call then builds a fresh one without the earlier tickets.
    auto* checker = window.findChild<TicketCheckWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!checker) checker = new TicketCheckWindow(window);
    checker->show();
    checker->raise();
    checker->activateWindow();
    return checker;
  };
  QMenu* menu = window.analysisMenu();
  QAction* check = menu->addAction(QStringLiteral("Check &Tickets..."));
  check->setObjectName(QStringLiteral("mnuCheckTickets"));
  check->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  // The connection keeps its own copy of the local lambda. With the main window as context it ends
  // with that window, so the captured reference is not used after it.
  QObject::connect(check, &QAction::triggered, &window, [open] { open(); });
  QAction* picks = menu->addAction(QStringLiteral("Check Current &Picks..."));
  picks->setObjectName(QStringLiteral("mnuCheckPicks"));
  picks->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
  // Opens or raises the window first, so that a message about missing picks has a visible window
  // behind it.
  QObject::connect(picks, &QAction::triggered, &window, [open] { open()->addCurrentPicks(); });
}

}  // namespace quinova
