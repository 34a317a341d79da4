/*
 * Lets the player enter a pool, keys and a guarantee, runs the search on a worker thread and shows
 * the wheel. The make step checks the input, fills pending_ and starts the worker; from then on
 * pending_ belongs to the worker until it sets done_. A timer on the window's thread polls
 * control_ for progress, and once done_ is set it joins the worker and moves pending_ into sheet_.
 * The display, the ticket checker, the printer and the CSV file all read sheet_, never the input
 * fields, so they agree with the wheel that was searched for.
 */
#include "wheels/widgets/wheel_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/ticket_parse.h"
#include "analysis/widgets/ticket_check_window.h"
#include "exchange/widgets/file_choice.h"
#include "shell/history_opening.h"
#include "shell/program_main_window.h"
#include "shell/report_printer.h"
#include "shell/shared_files.h"
#include "shell/window_placement.h"
#include "wheels/wheel_texts.h"

namespace quinova {

namespace {

QString qs(const std::string& s) {
  return QString::fromStdString(s);
}

// Numbers separated by blanks, commas or semicolons; false with the first
// word that is not a whole number.
bool readNumbers(const QString& text, wheels::Numbers& out, QString& bad) {
  // Blank text gives an empty list and true, which is what lets the key field stay empty.
  // Separators may be mixed or repeated, so "3, 8;11" reads as 3 8 11. Range and duplicates are
  // not looked at here.
  out.clear();
  for (const QString& word : text.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int n = word.toInt(&ok);
    if (!ok) {
      bad = word;
      return false;
    }
    out.push_back(n);
  }
  return true;
}

QString numbersText(const wheels::Numbers& numbers) {
  return qs(wheels::ticketText(numbers));
}

}  // namespace

WheelWindow::WheelWindow(ProgramMainWindow& main) : QWidget(&main, Qt::Window), main_(main) {
  setObjectName(QStringLiteral("WheelWindow"));
  // Closing destroys the window, so opening it again from the menu starts with fresh fields and no
  // sheet.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title());
  resize(940, 720);
  placeWithinScreen(this, QStringLiteral("Wheel"));
  const GameProfile& profile = main.profile();
  const int k = profile.ballCount;

  // A table that is absent or malformed leaves table_ empty, and the make step then passes no
  // table to the search. The error text is not shown to the player.
  const QString tablePath = locateSharedFile(QString::fromLatin1(wheels::kTableFileName));
  std::string tableError;
  if (!tablePath.isEmpty()) table_.load(tablePath.toStdString(), tableError);  // without it: search alone

  auto* hint = new QLabel(
      QStringLiteral("A wheel: the fewest tickets from your pool of numbers that guarantee a match. "
                     "\"t if m\": whenever m of the drawn numbers are in your pool, at least one ticket "
                     "holds t of them."),
      this);
  hint->setObjectName(QStringLiteral("lblWheelHint"));
  hint->setWordWrap(true);

  pool_ = new QLineEdit(this);
  pool_->setObjectName(QStringLiteral("txtWheelPool"));
  pool_->setPlaceholderText(QStringLiteral("e.g. 3 8 11 17 22 29 31 36 40 44"));
  auto* fromPicks = new QPushButton(QStringLiteral("From Current &Pick"), this);
  fromPicks->setObjectName(QStringLiteral("cmdPoolFromPicks"));
  fromPicks->setToolTip(
      QStringLiteral("Add the Quick Pick or Super Pick shown in the main window to the pool"));
  poolCount_ = new QSpinBox(this);
  poolCount_->setObjectName(QStringLiteral("spnPoolCount"));
  // The upper end is the smaller of the planner's limit and the count of numbers in the game:
  // 1..59 gives 40, while 1..35 gives 35.
  poolCount_->setRange(k, std::min(wheels::kMaxPool, profile.highNumber - profile.lowNumber + 1));
  poolCount_->setValue(std::max(k, 12));
  auto* mostDrawn = new QPushButton(QStringLiteral("Most &Drawn"), this);
  mostDrawn->setObjectName(QStringLiteral("cmdPoolMostDrawn"));
  auto* mostOverdue = new QPushButton(QStringLiteral("Most &Overdue"), this);
  mostOverdue->setObjectName(QStringLiteral("cmdPoolMostOverdue"));
  keys_ = new QLineEdit(this);
  keys_->setObjectName(QStringLiteral("txtWheelKeys"));
  keys_->setPlaceholderText(QStringLiteral("optional: numbers on every ticket"));

  t_ = new QSpinBox(this);
  t_->setObjectName(QStringLiteral("spnWheelT"));
  // The boxes for t and m are independent: nothing here keeps t at or below m, and both values go
  // to planWheel as entered.
  t_->setRange(2, k);
  t_->setValue(3);
  m_ = new QSpinBox(this);
  m_->setObjectName(QStringLiteral("spnWheelM"));
  m_->setRange(2, k);
  m_->setValue(3);
  ticketLimit_ = new QSpinBox(this);
  ticketLimit_->setObjectName(QStringLiteral("spnTicketLimit"));
  ticketLimit_->setRange(0, 100000);
  // Qt shows this text in place of the minimum, so the player reads "Fewest" where the value is 0,
  // and 0 is what SearchOptions takes as no limit on tickets.
  ticketLimit_->setSpecialValueText(QStringLiteral("Fewest"));
  ticketLimit_->setToolTip(
      QStringLiteral("Fewest: as few tickets as the search finds. A number: stop at that "
                     "many; below the wheel's size the window says what stays uncovered."));
  seconds_ = new QDoubleSpinBox(this);
  seconds_->setObjectName(QStringLiteral("spnWheelSeconds"));
  seconds_->setRange(0.5, 3600);
  seconds_->setDecimals(1);
  seconds_->setValue(5);
  seconds_->setSuffix(QStringLiteral(" s"));

  make_ = new QPushButton(QStringLiteral("&Make"), this);
  make_->setObjectName(QStringLiteral("cmdWheelMake"));
  make_->setDefault(true);
  stop_ = new QPushButton(QStringLiteral("&Stop"), this);
  stop_->setObjectName(QStringLiteral("cmdWheelStop"));
  stop_->setEnabled(false);
  check_ = new QPushButton(QStringLiteral("Check These &Tickets"), this);
  check_->setObjectName(QStringLiteral("cmdWheelCheck"));
  check_->setToolTip(QStringLiteral("Send the tickets to the ticket checker: how they would have done"));
  print_ = new QPushButton(QStringLiteral("P&rint..."), this);
  print_->setObjectName(QStringLiteral("cmdWheelPrint"));
  save_ = new QPushButton(QStringLiteral("Save as &CSV..."), this);
  save_->setObjectName(QStringLiteral("cmdWheelSave"));
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("cmdWheelClose"));

  progress_ = new QLabel(this);
  progress_->setObjectName(QStringLiteral("lblWheelProgress"));
  size_ = new QLabel(this);
  size_->setObjectName(QStringLiteral("lblWheelSize"));
  bound_ = new QLabel(this);
  bound_->setObjectName(QStringLiteral("lblWheelBound"));
  bound_->setWordWrap(true);
  proof_ = new QLabel(this);
  proof_->setObjectName(QStringLiteral("lblWheelProof"));
  proof_->setWordWrap(true);
  proof_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  tickets_ = new QListWidget(this);
  tickets_->setObjectName(QStringLiteral("lstWheelTickets"));
  coverage_ = new QTableWidget(0, 4, this);
  coverage_->setObjectName(QStringLiteral("tblWheelCoverage"));
  coverage_->setHorizontalHeaderLabels({QStringLiteral("Pool numbers drawn"), QStringLiteral("Least match"),
                                        QStringLiteral("Typical best match"), QStringLiteral("Outcomes")});
  coverage_->verticalHeader()->hide();
  coverage_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  coverage_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // The columns share the width, but none gets narrower than the widest heading.
  int widestHeading = 0;
  for (int column = 0; column < coverage_->columnCount(); ++column)
    widestHeading = std::max(widestHeading, coverage_->horizontalHeader()->sectionSizeHint(column));
  coverage_->horizontalHeader()->setMinimumSectionSize(widestHeading);
  // Leaves room for every column at the minimum width plus the frame on both sides. With a widest
  // heading of 130 and a frame of 1 that is 4 * 130 + 2 = 522 pixels.
  coverage_->setMinimumWidth(coverage_->columnCount() * widestHeading + 2 * coverage_->frameWidth());
  fullWheel_ = new QLabel(this);
  fullWheel_->setObjectName(QStringLiteral("lblFullWheel"));
  fullWheel_->setWordWrap(true);

  auto* form = new QGridLayout;
  form->addWidget(new QLabel(QStringLiteral("Pool:"), this), 0, 0);
  form->addWidget(pool_, 0, 1, 1, 4);
  form->addWidget(fromPicks, 0, 5);
  auto* fromHistory = new QHBoxLayout;
  fromHistory->addWidget(new QLabel(QStringLiteral("Or take the"), this));
  fromHistory->addWidget(poolCount_);
  fromHistory->addWidget(mostDrawn);
  fromHistory->addWidget(mostOverdue);
  fromHistory->addWidget(new QLabel(QStringLiteral("numbers of the history"), this));
  fromHistory->addStretch();
  form->addLayout(fromHistory, 1, 1, 1, 5);
  form->addWidget(new QLabel(QStringLiteral("Key numbers:"), this), 2, 0);
  form->addWidget(keys_, 2, 1, 1, 5);
  auto* guarantee = new QHBoxLayout;
  guarantee->addWidget(t_);
  guarantee->addWidget(new QLabel(QStringLiteral("if"), this));
  guarantee->addWidget(m_);
  guarantee->addWidget(new QLabel(QStringLiteral("pool numbers are drawn"), this));
  guarantee->addSpacing(20);
  guarantee->addWidget(new QLabel(QStringLiteral("Tickets:"), this));
  guarantee->addWidget(ticketLimit_);
  guarantee->addWidget(new QLabel(QStringLiteral("Time limit:"), this));
  guarantee->addWidget(seconds_);
  guarantee->addStretch();
  form->addWidget(new QLabel(QStringLiteral("Guarantee:"), this), 3, 0);
  form->addLayout(guarantee, 3, 1, 1, 5);
  // extraBall_ is created only for a game with a separate extra ball. Other code must test the
  // pointer before using it, as extraBall() and poolFromPicks() do.
  if (profile.hasSeparateExtraBall()) {
    auto* note = new QLabel(
        QStringLiteral("The Zentara Ball is not part of a wheel: the tickets wheel the %1 main numbers. "
                       "Pick the Zentara Ball to play on every ticket:")
            .arg(k),
        this);
    note->setObjectName(QStringLiteral("lblZentaraNote"));
    note->setWordWrap(true);
    extraBall_ = new QSpinBox(this);
    extraBall_->setObjectName(QStringLiteral("spnZentaraBall"));
    extraBall_->setRange(profile.extraLow, profile.extraHigh);
    extraBall_->setMaximumWidth(90);
    form->addWidget(note, 4, 0, 1, 5);
    form->addWidget(extraBall_, 4, 5);
  }

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {make_, stop_, check_, print_, save_}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addLayout(form);
  layout->addLayout(buttons);
  layout->addWidget(progress_);
  layout->addWidget(size_);
  layout->addWidget(bound_);
  layout->addWidget(proof_);
  auto* results = new QHBoxLayout;
  results->addWidget(tickets_, 1);
  auto* coverageColumn = new QVBoxLayout;
  auto* coverageTitle =
      new QLabel(QStringLiteral("Coverage: over every way the drawn numbers can fall in your pool"), this);
  coverageTitle->setObjectName(QStringLiteral("lblCoverageTitle"));
  coverageTitle->setWordWrap(true);
  coverageColumn->addWidget(coverageTitle);
  coverageColumn->addWidget(coverage_);
  coverageColumn->addWidget(fullWheel_);
  results->addLayout(coverageColumn, 2);
  layout->addLayout(results, 1);

  timer_ = new QTimer(this);
  // The timer is only set up here. It runs from a successful start of the worker until poll() has
  // seen the end of it.
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, &WheelWindow::poll);
  connect(make_, &QPushButton::clicked, this, &WheelWindow::make);
  connect(stop_, &QPushButton::clicked, this, &WheelWindow::stop);
  connect(check_, &QPushButton::clicked, this, &WheelWindow::checkTickets);
  connect(print_, &QPushButton::clicked, this, &WheelWindow::printWheel);
  connect(save_, &QPushButton::clicked, this, &WheelWindow::saveCsv);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  connect(fromPicks, &QPushButton::clicked, this, &WheelWindow::poolFromPicks);
  connect(mostDrawn, &QPushButton::clicked, this, [this] { poolFromHistory(wheels::PoolSource::MostDrawn); });
  connect(mostOverdue, &QPushButton::clicked, this,
          [this] { poolFromHistory(wheels::PoolSource::MostOverdue); });
  // With no sheet yet this clears the result labels and, through setRunning(false), puts the
  // buttons into their idle state.
  showSheet();
}

WheelWindow::~WheelWindow() {
  // The worker uses this object's members, so it has to end before they are destroyed; destroying
  // a std::thread that is still joinable would also terminate the program. This covers a window
  // deleted by its parent without a close event. After closeEvent there is nothing left to join.
  control_.stop = true;
  if (worker_.joinable()) worker_.join();
}

QString WheelWindow::title() const {
  return qs(main_.profile().appTitle) + QStringLiteral(" - Make a Wheel");
}

int WheelWindow::extraBall() const {
  // 0 stands for a game without a separate extra ball, and the text functions then leave the ball
  // out.
  return extraBall_ ? extraBall_->value() : 0;
}

void WheelWindow::closeEvent(QCloseEvent* event) {
  // The stop flag comes first, so that the join waits only until the worker notices it rather than
  // for the full time limit. The window does not respond during that wait.
  control_.stop = true;
  if (worker_.joinable()) worker_.join();
  QWidget::closeEvent(event);
}

// Adds the main window's picks to what is already typed, where the history buttons replace the
// field. The picks arrive as text lines and go through the ticket parser, which separates main
// numbers from the extra ball.
void WheelWindow::poolFromPicks() {
  const std::vector<std::string> picks = main_.currentPickTickets();
  std::string joined;
  for (const std::string& line : picks) joined += line + "\n";
  const ParsedTickets parsed = parseTickets(main_.profile(), joined);
  if (parsed.tickets.empty()) {
    main_.services().prompts->message(
        this,
        QStringLiteral("There is no Quick Pick or Super Pick on the main window's screen. Draw one first, "
                       "then take it into the pool."),
        title(), PromptIcon::Information);
    return;
  }
  wheels::Numbers pool;
  QString bad;
  readNumbers(pool_->text(), pool, bad);
  for (const Ticket& ticket : parsed.tickets) {
    for (int n : ticket.numbers)
      if (std::find(pool.begin(), pool.end(), n) == pool.end()) pool.push_back(n);
    // With several picks on the screen the last one that has an extra ball decides the value.
    if (extraBall_ && ticket.extra != 0) extraBall_->setValue(ticket.extra);
  }
  std::sort(pool.begin(), pool.end());
  pool_->setText(numbersText(pool));
}

void WheelWindow::poolFromHistory(wheels::PoolSource source) {
  DrawingCursor* history = main_.openHistoryCursor(this, title());
  // Without a cursor there is nothing to rank, and the pool field keeps its text. It also does so
  // when reading the history fails below.
  if (!history) return;
  wheels::Numbers pool;
  const StoreStatus status =
      wheels::poolFromHistory(main_.profile(), *history, source, poolCount_->value(), pool);
  if (!status.ok()) {
    main_.services().prompts->message(this, qs(status.message), title(), PromptIcon::Exclamation);
    return;
  }
  pool_->setText(numbersText(pool));
}

// Runs on the window's thread and returns as soon as the worker is started; poll() picks up the
// result. Each refusal leaves before control_ or pending_ is touched, so a wheel shown earlier
// stays on display.
void WheelWindow::make() {
  if (running()) return;
  const GameProfile& profile = main_.profile();
  wheels::WheelRequest request;
  request.ticketSize = profile.ballCount;
  request.lowNumber = profile.lowNumber;
  request.highNumber = profile.highNumber;
  request.t = t_->value();
  request.m = m_->value();
  QString bad;
  // Returns nothing, so that the checks below can report, move the focus to the field and leave in
  // one statement.
  auto refuse = [&](const QString& message, QWidget* focus) {
    main_.services().prompts->message(this, message, title(), PromptIcon::Exclamation);
    focus->setFocus();
  };
  if (!readNumbers(pool_->text(), request.pool, bad))
    return refuse(QStringLiteral("\"%1\" in the pool is not a number.").arg(bad), pool_);
  if (!readNumbers(keys_->text(), request.keys, bad))
    return refuse(QStringLiteral("\"%1\" in the key numbers is not a number.").arg(bad), keys_);
  if (request.pool.empty()) return refuse(QStringLiteral("Please enter the numbers of your pool."), pool_);
  std::string error;
  if (!wheels::planWheel(request, plan_, error)) return refuse(qs(error), pool_);

  wheels::SearchOptions options;
  options.seconds = seconds_->value();
  options.ticketLimit = static_cast<std::uint64_t>(ticketLimit_->value());
  // The worker reads the table through this pointer while it runs. That works because table_ is
  // filled only in the constructor and the destructor waits for the worker.
  options.table = table_.entries().empty() ? nullptr : &table_;
  // Reset before the thread starts: a stop flag left from the last run would reach the new search,
  // and an old best size or bound would appear as its progress.
  control_.stop = false;
  control_.bestSize = 0;
  control_.bound = 0;
  done_ = false;
  // Filled completely before the worker exists, since the worker owns it afterwards. The extra
  // ball is taken now, so turning its box during the search does not change the tickets shown
  // later.
  pending_ = wheels::WheelSheet{};
  pending_.plan = plan_;
  pending_.extraBall = extraBall();
  setRunning(true);
  progress_->setText(QStringLiteral("Searching..."));
  try {
    // The options are captured by value because the local variable is gone once this function
    // returns, long before the search ends.
    worker_ = std::thread([this, options] {
      pending_.result = wheels::makeWheel(pending_.plan, options, control_);
      // Coverage goes over many subsets, so it is counted on the worker too, where it does not
      // freeze the window. It gets the same stop flag as the search.
      if (!pending_.result.tickets.empty())
        pending_.coverage = wheels::coverageTable(pending_.plan, pending_.result.tickets, &control_.stop);
      // Must stay the last step: as soon as poll() sees done_ it moves pending_ away.
      done_ = true;
    });
  } catch (const std::system_error&) {
    // std::thread throws when the system cannot start one, and worker_ then holds no thread. The
    // running state set above is undone, and the timer is not started, so poll() does not try to
    // join.
    setRunning(false);
    progress_->clear();
    main_.services().prompts->message(
        this, QStringLiteral("The search could not start: the system refused a thread."), title(),
        PromptIcon::Critical);
    return;
  }
  timer_->start();
}

void WheelWindow::stop() {
  // Only asks the worker to stop. The buttons stay in the running state until poll() sees done_
  // and takes over the result.
  control_.stop = true;
  progress_->setText(QStringLiteral("Stopping: keeping the best proved wheel so far..."));
}

void WheelWindow::setRunning(bool running) {
  make_->setEnabled(!running);
  stop_->setEnabled(running);
  // Check, print and save need a sheet with tickets and no search under way. Because sheet_ is
  // read here, it has to be set before this call for the buttons to match it.
  const bool shown = !running && sheet_ && !sheet_->result.tickets.empty();
  check_->setEnabled(shown);
  print_->setEnabled(shown);
  save_->setEnabled(shown);
}

// Called by the timer. Until done_ is set it reads only the atomics in control_, because pending_
// still belongs to the worker.
void WheelWindow::poll() {
  if (!done_) {
    // Keeps the "Stopping" message from being overwritten while the worker winds down.
    if (control_.stop) return;
    const std::uint64_t best = control_.bestSize;
    const std::uint64_t bound = control_.bound;
    // A best size or bound of 0 means none is known yet and is shown in words. The seconds are
    // rounded up: 4.2 + 0.999 is cut to 5, while exactly 3 stays 3, so 0 appears only when the
    // time is used up.
    progress_->setText(QStringLiteral("Searching: best so far %1; lower bound %2; %3 seconds left")
                           .arg(best ? qs(wheels::grouped(best) + " tickets") : QStringLiteral("none yet"))
                           .arg(bound ? qs(wheels::grouped(bound)) : QStringLiteral("..."))
                           .arg(static_cast<int>(control_.secondsLeft() + 0.999)));
    return;
  }
  timer_->stop();
  // done_ was the worker's last step, so this returns almost at once. It is still required, as
  // assigning a new thread to worker_ in the next run would terminate the program if the old one
  // were joinable.
  worker_.join();
  sheet_ = std::move(pending_);
  // A moved-from sheet has unspecified contents, so it is replaced by an empty one.
  pending_ = wheels::WheelSheet{};
  const wheels::WheelResult& result = sheet_->result;
  progress_->setText(QStringLiteral("%1 in %2 seconds.")
                         .arg(result.stopped ? QStringLiteral("Stopped") : QStringLiteral("Done"))
                         .arg(result.seconds, 0, 'f', 1));
  // The sheet is shown and the buttons are updated before an error is reported, so the window
  // behind the message is already up to date. The signal comes last, when listeners find the new
  // state in place.
  showSheet();
  setRunning(false);
  if (!result.error.empty())
    main_.services().prompts->message(this, qs(result.error), title(), PromptIcon::Critical);
  emit finished();
}

void WheelWindow::showSheet() {
  tickets_->clear();
  coverage_->setRowCount(0);
  // Two cases end here: no search has finished yet, which leaves the size label blank, and a
  // search that brought no tickets, which says so. The old list and coverage rows are already
  // cleared.
  if (!sheet_ || sheet_->result.tickets.empty()) {
    size_->setText(sheet_ ? QStringLiteral("No wheel was proved in the time; try a longer time limit.")
                          : QString());
    bound_->clear();
    proof_->clear();
    fullWheel_->clear();
    setRunning(false);
    return;
  }
  const wheels::WheelSheet& sheet = *sheet_;
  const GameProfile& profile = main_.profile();
  size_->setText(qs(wheels::sizeLine(sheet.result)));
  bound_->setText(qs(wheels::boundLine(sheet.result)));
  // An unproved ticket set is shown as well, as can happen with a ticket limit below the wheel's
  // size. Then this label tells what stays uncovered instead of giving the proof.
  proof_->setText(qs(sheet.result.proved ? wheels::proofLine(sheet.plan, sheet.result)
                                         : wheels::uncoveredLine(sheet.plan, sheet.result)));
  for (const wheels::Numbers& ticket : sheet.result.tickets)
    tickets_->addItem(qs(wheels::checkerLine(profile, ticket, sheet.extraBall)));
  coverage_->setRowCount(static_cast<int>(sheet.coverage.size()));
  for (int r = 0; r < static_cast<int>(sheet.coverage.size()); ++r) {
    const wheels::CoverageRow& row = sheet.coverage[r];
    const QStringList cells = {QString::number(row.drawn), QString::number(row.least),
                               QString::number(row.typical), qs(wheels::grouped(row.outcomes))};
    for (int c = 0; c < cells.size(); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the item and deletes it when the rows are cleared for the
      // next sheet.
      coverage_->setItem(r, c, item);
    }
  }
  fullWheel_->setText(qs(wheels::fullWheelLine(sheet.plan)));
}

void WheelWindow::checkTickets() {
  if (!sheet_ || sheet_->result.tickets.empty()) return;
  // A checker already open under the main window is used again, so repeated clicks do not pile up
  // windows.
  auto* checker = main_.findChild<TicketCheckWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!checker) checker = new TicketCheckWindow(main_);
  std::vector<std::string> lines;
  // The lines are built from the sheet with the extra ball stored in it, in the same form as the
  // list on the screen.
  for (const wheels::Numbers& ticket : sheet_->result.tickets)
    lines.push_back(wheels::checkerLine(main_.profile(), ticket, sheet_->extraBall));
  checker->addTickets(lines);
  checker->show();
  checker->raise();
  checker->activateWindow();
  checker->checkTickets();
}

void WheelWindow::printWheel() {
  if (!sheet_ || sheet_->result.tickets.empty()) return;
  main_.reportPrinter().print(this, wheels::wheelReport(main_.profile(), *sheet_));
}

void WheelWindow::saveCsv() {
  if (!sheet_ || sheet_->result.tickets.empty()) return;
  const auto path = chooseFileToWrite(main_.services(), this, QStringLiteral("Save the Wheel as CSV"),
                                      qs(main_.profile().programName + "-wheel.csv"));
  // No path means that no file was chosen, so nothing is written and no message appears.
  if (!path) return;
  // QSaveFile writes to a temporary file and replaces the target only in commit(). If opening or
  // writing fails, commit() is not reached and an existing file keeps its contents.
  QSaveFile file(*path);
  const std::string text = wheels::wheelCsv(main_.profile(), sheet_->result.tickets, sheet_->extraBall);
  if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
      !file.commit()) {
    main_.services().prompts->message(
        this, QStringLiteral("The wheel could not be saved to %1: %2").arg(*path, file.errorString()),
        title(), PromptIcon::Exclamation);
  }
}

void installWheelMaker(ProgramMainWindow& window) {
  // Games that are not lotto games get neither the menu entry nor its shortcut.
  if (!window.profile().isLotto()) return;
  QAction* entry = window.analysisMenu()->addAction(QStringLiteral("Make a &Wheel..."));
  entry->setObjectName(QStringLiteral("mnuMakeWheel"));
  entry->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
  QObject::connect(entry, &QAction::triggered, &window, [&window] {
    // The lookup relies on the object name set in the constructor and on the main window being the
    // parent. A window already open is brought to the front with its fields and any running search
    // intact; otherwise a new one is made, which the main window owns.
    auto* open = window.findChild<WheelWindow*>(QStringLiteral("WheelWindow"), Qt::FindDirectChildrenOnly);
    if (!open) open = new WheelWindow(window);
    open->show();
    open->raise();
    open->activateWindow();
  });
}

}  // namespace quinova
