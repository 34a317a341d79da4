/*
 * Builds the lotto main window from a per-game design table and connects its buttons to the
 * history model, the simulator and the ball reveal. History, overdue and simulation results all
 * reach the screen through showView, while a pick is revealed ball by ball from runPick through
 * showPickBall to finishPick. The controller is asked before a history press or a pick goes ahead
 * and is told when each has been shown. The history must be loaded before picks run, and
 * shownPick_ holds a value only while a finished pick is on the screen.
 */
#include "lotto/widgets/lotto_main_window.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "dialogs/widgets/dialog_windows.h"
#include "lotto/lotto_statistics.h"
#include "lotto/overdue_view.h"
#include "lotto/super_pick.h"
#include "lotto/widgets/lotto_list_view.h"
#include "lotto/widgets/lotto_report_actions.h"
#include "lotto/widgets/view_game.h"
#include "shell/artwork.h"
#include "shell/ball_reveal.h"
#include "shell/history_opening.h"
#include "shell/home_page_picture.h"
#include "shell/report_printer.h"
#include "shell/shell_layout.h"
#include "shell/window_support.h"

namespace quinova {

namespace {

// Room kept below the lowest control, above the status bar.
constexpr int kBottomMarginTwips = 120;
// Caption bar and borders of the design's outer window size.
constexpr int kNonClientWidthTwips = 120;

}  // namespace

// The order of the steps matters: the controls must exist before setListColumns measures the first
// list, and the status bar before showHistoryOrigin writes into a panel. The simulator and the
// reveal both draw on services_, which the base class has taken over by then.
LottoMainWindow::LottoMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                                 std::filesystem::path folder, QWidget* parent)
    : ProgramMainWindow(profile, std::move(services), parent),
      design_(lottoWindowDesign(profile.id)),
      store_(profile, std::move(folder)),
      model_(profile),
      simulator_(std::make_unique<LottoSimulator>(profile_, services_->random)),
      reveal_(std::make_unique<BallReveal>(*services_, text(profile_.soundFile))) {
  setObjectName(text(design_.formName));
  buildControls();
  buildMenus(QStringLiteral("mnuFile"), QStringLiteral("Print Winning Number Summary"),
             text(design_.searchMenu), text(design_.searchEntry));
  buildStatusBar();
  // Only a plain pointer is handed over; simulator_ stays the owner, which is why endRunAndReveal
  // closes the controller before destroying it.
  setUpSimulator(design_.simulator, simulator_.get());

  // Load step: the start state is set by the design table (Start, Quick
  // Pick, Overdue, Print off until the first load); then the list columns,
  // the read view, and the focus on History.
  setListColumns();
  // A failed opening does not stop the window from coming up. LoadLottoHistory tries again at the
  // next load.
  const StoreStatus opened = openHistoryReadView(store_, *services_->prompts, this, title());
  if (opened) showHistoryOrigin();
  historyButton_->setFocus();
}

LottoMainWindow::~LottoMainWindow() = default;

// Object names are part of the logic here: button(), control() and shape() find widgets by them
// later, so renaming one breaks its lookup. Optional parts, such as the second list and the extra
// ball's caption, are created only when the design has them, and later code tests for null.
void LottoMainWindow::buildControls() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("centralWidget"));
  setCentralWidget(central);

  auto* image = new HomePagePicture(central);
  image->setObjectName(QStringLiteral("Image1"));
  image->setToolTip(text(design_.imageTooltip));
  if (design_.imageBorder) image->setFrameShape(QFrame::Box);
  image->openHomePageOnClick(*services_, profile_);
  placeTwips(image, design_.image);

  title_ = new QLabel(text(design_.initialTitle), central);
  title_->setObjectName(QStringLiteral("Label7"));
  title_->setFont(designFont(kTitleFont));
  title_->setAlignment(Qt::AlignCenter);
  placeTwips(title_, design_.title);

  // All circles are created before the labels because Qt stacks later siblings on top; the numbers
  // would otherwise lie behind their circles.
  for (int i = 0; i < static_cast<int>(design_.ballLefts.size()); ++i) {
    const bool extra = i == design_.extraBallIndex;
    const int left = design_.ballLefts[static_cast<std::size_t>(i)];
    auto* shape = new BallShape(central, extra ? kLightYellow : QColor(Qt::white));
    shape->setObjectName(QStringLiteral("Shape1_%1").arg(i));
    placeTwips(shape, {left, design_.ballTop, kBallWidth, kBallHeight});
  }
  for (int i = 0; i < static_cast<int>(design_.ballLefts.size()); ++i) {
    const bool extra = i == design_.extraBallIndex;
    const int left = design_.ballLefts[static_cast<std::size_t>(i)];
    auto* label = new QLabel(central);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label->setFont(designFont(kBallFont));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, extra ? QColor(Qt::black) : kDarkBlue);
    label->setPalette(palette);
    // Half the difference in width centres the label on its circle.
    placeTwips(label, {left + (kBallWidth - kBallLabelWidth) / 2, design_.ballLabelTop, kBallLabelWidth,
                       kBallLabelHeight});
    // The index in ballLabels_ is the ball number that views and reveal steps use, and it matches
    // the number in the Shape1 name.
    ballLabels_.push_back(label);
  }
  if (design_.extraBallCaption) {
    auto* caption = new QLabel(text(design_.extraBallCaption), central);
    caption->setObjectName(QStringLiteral("Label2"));
    caption->setFont(designFont(kExtraCaptionFont));
    caption->setAlignment(Qt::AlignCenter);
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    caption->setPalette(palette);
    placeTwips(caption, design_.extraBallCaptionRect);
  }

  hint_ = new QLabel(QStringLiteral("Click Load History to get started"), central);
  hint_->setObjectName(QStringLiteral("Label8"));
  hint_->setFont(designFont(kHintFont));
  hint_->setAlignment(Qt::AlignCenter);
  placeTwips(hint_, design_.hint);

  list1_ = new LottoListView(central);
  list1_->setObjectName(QStringLiteral("ListView1"));
  placeTwips(list1_, design_.list1);
  if (design_.hasList2()) {
    list2_ = new LottoListView(central);
    list2_->setObjectName(QStringLiteral("ListView2"));
    placeTwips(list2_, design_.list2);
  }
  // list2_ is null in a game with one list, so loops over both lists skip it.
  for (ReportListView* list : {list1_, list2_}) {
    if (!list) continue;
    list->setToolTip(text(kListTooltip));
    list->setFont(designFont(kListFont));
  }

  std::array<QGroupBox*, 3> frames{};
  for (int f = 0; f < 3; ++f) {
    const FrameDesign& fd = design_.frames[static_cast<std::size_t>(f)];
    auto* frame = new QGroupBox(text(fd.caption), central);
    frame->setObjectName(QStringLiteral("Frame%1").arg(f + 1));
    frame->setFont(designFont(fd.font.family ? fd.font : design_.windowFont));
    placeTwips(frame, fd.rect);
    frames[static_cast<std::size_t>(f)] = frame;
  }
  for (const ButtonDesign& bd : design_.buttons) {
    QWidget* parent =
        bd.frame > 0 ? static_cast<QWidget*>(frames[static_cast<std::size_t>(bd.frame - 1)]) : central;
    TwipsRect rect = bd.rect;
    // The design gives button positions relative to the window, but Qt places a child relative to
    // its parent. A button at left 1500 inside a frame at left 1200 therefore goes to 300. Frame
    // numbers count from 1, and 0 means no frame.
    if (bd.frame > 0) {
      const TwipsRect& fr = design_.frames[static_cast<std::size_t>(bd.frame - 1)].rect;
      rect.left -= fr.left;
      rect.top -= fr.top;
    }
    auto* b = new QPushButton(text(bd.caption), parent);
    b->setObjectName(text(bd.name));
    if (bd.tooltip) b->setToolTip(text(bd.tooltip));
    b->setFont(designFont(bd.frame > 0 ? kLeftButtonFont : kBottomButtonFont));
    b->setEnabled(bd.enabledAtStart);
    b->setAutoDefault(false);
    placeTwips(b, rect);
  }

  games_ = new QLabel(text(design_.gamesInitial), central);
  games_->setObjectName(QStringLiteral("Games"));
  games_->setFont(designFont(kGamesFont));
  placeTwips(games_, design_.games);

  int bottom = 0;
  // QRect::bottom() is the last row inside the rectangle, so 1 is added: top 10 with height 20
  // gives 29 + 1 = 30. Only direct children are measured, because a button inside a frame has
  // coordinates relative to that frame.
  for (const QWidget* child : central->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    bottom = std::max(bottom, child->geometry().bottom() + 1);
  central->setFixedSize(twipsToPixels(design_.windowWidth - kNonClientWidthTwips),
                        bottom + twipsToPixels(kBottomMarginTwips));
  // Games reaches to the right edge of the window: a count in the billions
  // is wider than its design box in the local stand-in fonts, and nothing
  // stands to its right.
  games_->setFixedWidth(
      std::max(games_->width(), central->width() - games_->x() - twipsToPixels(kBottomMarginTwips)));

  historyButton_ = button(QStringLiteral("History"));
  overdueButton_ = button(QStringLiteral("Overdue"));
  quickPickButton_ = button(QStringLiteral("QuickPick"));
  superPickButton_ = button(QStringLiteral("SuperPick"));
  connect(historyButton_, &QPushButton::clicked, this, &LottoMainWindow::HistoryClick);
  connect(overdueButton_, &QPushButton::clicked, this, &LottoMainWindow::OverdueClick);
  connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, &LottoMainWindow::exitProgram);
  // A row click stores the row's date in the model, and the double click, which passes no row on,
  // works from that stored date.
  connect(list1_, &ReportListView::rowClicked, this,
          [this](int row) { model_.selectDate(list1_->lastDrawnOfRow(row)); });
  connect(list1_, &ReportListView::doubleClicked, this, [this] { ShowDrawingOfDate(DetailList::Main); });
  if (list2_) {
    connect(list2_, &ReportListView::rowClicked, this,
            [this](int row) { model_.selectDate(list2_->lastDrawnOfRow(row)); });
    connect(list2_, &ReportListView::doubleClicked, this, [this] { ShowDrawingOfDate(DetailList::Extra); });
  }
  connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &LottoMainWindow::Command1Click);
  connect(button(QStringLiteral("Quit")), &QPushButton::clicked, this, &LottoMainWindow::QuitClick);
  connect(button(QStringLiteral("Continue")), &QPushButton::clicked, this, &LottoMainWindow::ContinueClick);
  connect(quickPickButton_, &QPushButton::clicked, this, &LottoMainWindow::QuickPickDraw);
  connect(superPickButton_, &QPushButton::clicked, this, &LottoMainWindow::SuperPickDraw);
  connect(button(QStringLiteral("EnterResults")), &QPushButton::clicked, this,
          &LottoMainWindow::EnterResultsClick);
  installCancelShortcut(design_.cancelButton);
}

// Must run before anything writes to panels_: panels 0 and 2 take the first and last game dates,
// and panel 1 the note on synthetic history.
void LottoMainWindow::buildStatusBar() {
  installHistoryStatusBar(this, designFont(kListFont), twipsToPixels(kStatusBarHeight), panels_);
}

void LottoMainWindow::setListColumns() {
  // Both lists' widths follow ListView1's width at load time.
  const double w = list1_->width();
  // Divides the list width by each column's divisor and rounds to the nearest pixel: 300 / 3.2 =
  // 93.75 becomes 94.
  const auto columns = [w](const std::array<ColumnDesign, 3>& design) {
    std::vector<ListColumn> out;
    for (const ColumnDesign& c : design)
      out.push_back({text(c.header), static_cast<int>(w / c.divisor + 0.5), c.alignment});
    return out;
  };
  list1_->setColumns(columns(design_.list1Columns));
  if (list2_) list2_->setColumns(columns(design_.list2Columns));
  for (ReportListView* list : {list1_, list2_}) {
    if (!list) continue;
    // The widths are read back before fitColumns is called, so each later fit starts from the
    // design widths and not from those of an earlier fit.
    std::vector<int>& widths = list == list1_ ? designWidths1_ : designWidths2_;
    widths.clear();
    for (int c = 0; c < list->columnCount(); ++c) widths.push_back(list->columnWidth(c));
    // Even an empty list shows its headings whole.
    list->fitColumns(widths);
  }
}

// Replaces whatever the window shows, including a finished pick: clearing shownPick_ makes
// currentPickTickets return nothing from here on. Balls for which the view has no text are
// blanked.
void LottoMainWindow::showView(const LottoView& view) {
  shownPick_.reset();
  title_->setText(text(view.title));
  hint_->setText(text(view.hint));
  for (std::size_t i = 0; i < ballLabels_.size(); ++i) {
    ballLabels_[i]->setText(i < view.ballLabels.size() ? text(view.ballLabels[i]) : QString());
    // A view always shows every ball, whatever a pick had hidden.
    if (QWidget* circle = shape(static_cast<int>(i))) circle->show();
    ballLabels_[i]->show();
  }
  if (QWidget* caption = control(QStringLiteral("Label2"))) caption->show();
  list1_->showRows(view.list1);
  list1_->fitColumns(designWidths1_);
  if (list2_) {
    list2_->showRows(view.list2);
    list2_->fitColumns(designWidths2_);
  }
  // A view without a games text leaves the label as it was.
  if (view.games) games_->setText(text(*view.games));
}

void LottoMainWindow::HistoryClick() {
  // No history view inside a reveal.
  if (!controller().historyPressAllowed()) return;
  // The load runs only when the model asks for it. If it fails, the press ends here and the
  // present view and button states stay.
  if (model_.historyNeedsLoad() && !LoadLottoHistory()) return;
  ShowLottoHistory();
}

// Returns true only when fresh statistics are in the model. Each failure has been reported by then
// or is left to openHistoryReadView, so HistoryClick shows no message of its own.
bool LottoMainWindow::LoadLottoHistory() {
  // Noted before the call below, which may open the view; the origin note is refreshed only when
  // this load did the opening.
  const bool wasOpen = store_.readViewOpen();
  if (!openHistoryReadView(store_, *services_->prompts, this, title())) return false;
  if (!wasOpen) showHistoryOrigin();

  const StoreStatus status = model_.loadHistory(store_, services_->clock->today(), services_->random);
  if (!status) {
    message(status.message, PromptIcon::Exclamation);
    return false;
  }
  const LottoStatistics& stats = model_.stats();
  panels_[0]->setText(text(firstGameStatusText(stats.firstGameDate)));
  panels_[2]->setText(text(lastGameStatusText(stats.lastGameDate)));
  // Skipped drawings only bring a warning; the load still counts as successful with the remaining
  // ones.
  if (stats.skippedCount > 0)
    services_->prompts->message(this, skippedDrawingsMessage(stats.skippedCount, stats.skippedDates), title(),
                                PromptIcon::Exclamation);
  return true;
}

void LottoMainWindow::showHistoryOrigin() {
  const bool synthetic = store_.isSynthetic();
  // Real history clears both the text and the tooltip, so a note from an earlier opening does not
  // linger.
  panels_[1]->setText(synthetic ? syntheticHistoryNotice() : QString());
  panels_[1]->setToolTip(synthetic ? syntheticHistoryExplanation() : QString());
}

// Needs loaded statistics. This is where picks, the overdue view and printing become available,
// and the controller is told so that it can update the simulator's side.
void LottoMainWindow::ShowLottoHistory() {
  const LottoStatistics& stats = model_.stats();
  showView(lottoHistoryView(profile_, stats));
  for (QPushButton* b : {quickPickButton_, overdueButton_, superPickButton_}) b->setEnabled(true);
  controller().historyShown();
  menuAction(QStringLiteral("mnuFPrint"))->setEnabled(true);
  setWindowTitle(text(lottoResultsCaption(profile_, stats.lastGameDate)));
  historyButton_->setText(QStringLiteral("Show History"));
  // The history is now on the screen, so the button rests until another view replaces it;
  // OverdueClick, for one, enables it again.
  historyButton_->setEnabled(false);
  model_.finishHistoryPress();
  // Emitted last, so that a listener finds the buttons, the caption and the model already settled.
  emit historyShown();
}

void LottoMainWindow::OverdueClick() {
  historyButton_->setEnabled(true);
  showView(lottoOverdueView(profile_, model_.stats()));
  // Depends on the game's design: where it is set, the button goes off while its own view is
  // showing.
  if (design_.overdueDisablesItself) overdueButton_->setEnabled(false);
}

// Looks up the selected date in the store and shows that drawing. Three outcomes end it early,
// each with its own message: the selection is refused, the store reports an error, or the date has
// no drawing.
void LottoMainWindow::ShowDrawingOfDate(DetailList from) {
  const std::optional<Date> selected = model_.selectedDate();
  // A missing date has to be refused at this point, because the lookup below dereferences the
  // selection.
  if (const auto refusal = checkDetailSelection(profile_, selected, from)) {
    message(refusal->text, refusal->exclamation ? PromptIcon::Exclamation : PromptIcon::None);
    return;
  }
  const auto found = store_.findDrawing(*selected);
  if (!found.ok()) {
    message(found.status().message, PromptIcon::Exclamation);
    return;
  }
  // The lookup can succeed and still hold no drawing, so the value is tested separately from ok().
  if (!found.value()) {
    message(drawingNotFound().text, PromptIcon::None);
    return;
  }
  showDrawingDetail(*found.value());
}

void LottoMainWindow::showDrawingDetail(const DrawRecord& drawing) {
  const DrawingDetailView view = drawingDetailView(profile_, dateText(drawing.gameDate), drawing);
  // A new window starts at "?" and is filled before it shows; an open one
  // is refilled and raised.
  if (!viewGame_) viewGame_ = new ViewGame(profile_, this);
  viewGame_->showDrawing(view);
  showSingleWindow(viewGame_, [this] { return new ViewGame(profile_, this); });
}

// Gives the finished pick as one ticket line, or an empty list while no pick is shown. Numbers are
// joined by single blanks in the order the pick holds them, such as 4 11 23 38 50, and a separate
// extra ball follows after its label.
std::vector<std::string> LottoMainWindow::currentPickTickets() const {
  if (!shownPick_) return {};
  std::string line;
  for (const int n : shownPick_->numbers) line += (line.empty() ? "" : " ") + std::to_string(n);
  if (profile_.hasSeparateExtraBall())
    line += " " + profile_.extraBallLabel + " " + std::to_string(shownPick_->extra);
  return {line};
}

// Both sides must hear of it: HistoryClick asks the model whether to load again, and the
// controller keeps its own view of the history state.
void LottoMainWindow::markHistoryStale() {
  model_.markHistoryStale();
  controller().historyMarkedStale();
  emit historyStaleMarked();
}

// Ends all activity in dependency order: first the reveal, whose callbacks use the pick, then the
// controller, which works with the simulator, and last the simulator itself, whose destruction
// joins its workers. Nothing may use simulator_ afterwards, as it is null.
void LottoMainWindow::endRunAndReveal() {
  endPick();
  controller().close();
  simulator_.reset();
}

// Returns null when the window has no such circle, which is why callers test the result.
QWidget* LottoMainWindow::shape(int ball) const {
  return control(QStringLiteral("Shape1_%1").arg(ball));
}

void LottoMainWindow::setSimulatorOptions(const LottoSimulator::Options& options) {
  replaceSimulator(simulator_, options);
}

bool LottoMainWindow::pickRunning() const {
  return controller().pickRunning();
}

// --- simulator ---

void LottoMainWindow::Command1Click() {
  // Command1 is the simulator's Start button.
  controller().startPressed();
}

void LottoMainWindow::ContinueClick() {
  controller().continuePressed();
}

void LottoMainWindow::QuitClick() {
  // Quit stops the simulation run, not the program; leaving the program is wired to Command2.
  controller().stopPressed();
}

// Reads the rankings in the simulator's state, which exist only once a run has settled, and takes
// the last drawn dates from the history statistics.
void LottoMainWindow::showSimulationResults() {
  showView(simulationResultsView(profile_, simulator_->state(), model_.stats()));
  emit simulationResultsShown();
}

// --- Quick Pick and Super Pick ---

void LottoMainWindow::QuickPickDraw() {
  runPick(PickKind::Quick);
}

void LottoMainWindow::SuperPickDraw() {
  runPick(PickKind::Super);
}

// All numbers are chosen here, before the first ball appears; the reveal only plays them back.
// Without a loaded history the controller is not even asked, so a refused pick leaves no lock
// behind.
void LottoMainWindow::runPick(PickKind kind) {
  // The controller locks the pick's controls and holds a run meanwhile.
  if (!model_.historyLoaded() || !controller().pickRequested(kind)) return;
  // The quinova:: prefix is needed because the window's own methods have the same names and would
  // hide the free functions.
  LottoPick pick = kind == PickKind::Quick
                       ? quinova::QuickPickDraw(profile_, model_.stats(), services_->random)
                       : quinova::SuperPickDraw(profile_, model_.stats(), services_->random).pick;

  // Only the balls the pick lists are hidden; showPickBall brings them back one at a time.
  for (const int ball : pick.hiddenBalls) {
    if (QWidget* circle = shape(ball)) circle->hide();
    ballLabels_[static_cast<std::size_t>(ball)]->hide();
  }
  if (pick.hidesExtraCaption) {
    if (QWidget* caption = control(QStringLiteral("Label2"))) caption->hide();
  }
  // No ticket is available during the reveal: shownPick_ stays empty until finishPick fills it.
  shownPick_.reset();
  list1_->showRows({});
  if (list2_) list2_->showRows({});
  title_->setText(text(pick.view.title));
  hint_->setText(text(pick.view.hint));
  games_->setText(text(pick.gamesText));

  std::vector<bool> pauses;
  // Copied out before the pick is moved into pick_ below. There is one entry per reveal step, so
  // the step number the reveal passes back also indexes pick_->reveal.
  for (const RevealStep& step : pick.reveal) pauses.push_back(step.pauseAfter);
  // Stored before the reveal starts, since both callbacks read pick_.
  pick_ = std::move(pick);
  reveal_->start(
      std::move(pauses), [this](std::size_t step) { showPickBall(step); }, [this] { finishPick(); });
}

// Needs pick_ to be set, which holds from runPick until finishPick or endPick.
void LottoMainWindow::showPickBall(std::size_t step) {
  const RevealStep& ball = pick_->reveal[step];
  QLabel* label = ballLabels_[static_cast<std::size_t>(ball.ball)];
  label->setText(text(ball.text));
  if (QWidget* circle = shape(ball.ball)) circle->show();
  if (ball.showsExtraCaption) {
    if (QWidget* caption = control(QStringLiteral("Label2"))) caption->show();
  }
  label->show();
  label->raise();
  // Painted now, so the ball is on the screen while its sound plays.
  QRect area = label->geometry();
  // The area grows to take in the circle and, when this step shows it, the extra ball's caption,
  // so that a single repaint covers everything that has just appeared.
  if (QWidget* circle = shape(ball.ball)) area = area.united(circle->geometry());
  if (ball.showsExtraCaption) {
    if (QWidget* caption = control(QStringLiteral("Label2"))) area = area.united(caption->geometry());
  }
  // repaint() draws at once, whereas update() would wait for the event loop.
  centralWidget()->repaint(area);
}

void LottoMainWindow::finishPick() {
  // Moved into a local and pick_ cleared first, so no pick counts as pending when the controller
  // and the listeners are told below.
  const LottoPick pick = std::move(*pick_);
  pick_.reset();
  shownPick_ = pick;
  list1_->showRows(pick.view.list1);
  list1_->fitColumns(designWidths1_);
  if (list2_) {
    list2_->showRows(pick.view.list2);
    list2_->fitColumns(designWidths2_);
  }
  // Called once the lists are filled, as it ends the hold that pickRequested placed on the
  // controls and on a simulation run.
  controller().pickRevealed();
  emit pickShown();
}

void LottoMainWindow::endPick() {
  // Cancelled before the pick is dropped: a step arriving after the reset would dereference an
  // empty pick_.
  reveal_->cancel();
  pick_.reset();
}

// --- dialogs, print ---

void LottoMainWindow::EnterResultsClick() {
  showEnterResults(*this);
}

void LottoMainWindow::mnuByDateClick() {
  showSearchResults(*this);
}

void LottoMainWindow::mnuFPrintClick() {
  // Without a printer the menu entry does nothing.
  if (!printer_) return;
  // Prints from the history statistics even while simulation results are on the screen.
  printLottoSummary(this, *services_->prompts, *printer_, profile_, model_.stats());
}

}  // namespace quinova
