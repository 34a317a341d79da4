#include "lotto/widgets/lotto_main_window.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "lotto/lotto_statistics.h"
#include "lotto/overdue_view.h"
#include "lotto/super_pick.h"
#include "lotto/widgets/view_game.h"
#include "shell/artwork.h"
#include "shell/ball_reveal.h"
#include "shell/history_opening.h"
#include "shell/home_page_picture.h"
#include "shell/report_actions.h"
#include "shell/report_printer.h"
#include "shell/shell_layout.h"
#include "shell/simulator_controls.h"
#include "shell/window_support.h"

namespace quinova {

namespace {

// Room kept below the lowest control, above the status bar.
constexpr int kBottomMarginTwips = 120;
// Caption bar and borders of the design's outer window size.
constexpr int kNonClientWidthTwips = 120;

// The width a column's widest cell needs, with the cell's margins.
int textWidth(const ReportListView* list, int column) {
  constexpr int kCellMargins = 8;
  const QFontMetrics metrics(list->font());
  int widest = 0;
  for (int r = 0; r < list->rowCount(); ++r)
    widest = std::max(widest, metrics.horizontalAdvance(list->cellText(r, column)));
  return widest + kCellMargins;
}

std::vector<QStringList> rowTexts(const std::vector<LottoListRow>& rows) {
  std::vector<QStringList> out;
  out.reserve(rows.size());
  for (const LottoListRow& row : rows)
    out.push_back({QString::fromStdString(row.number), QString::fromStdString(row.won),
                   QString::fromStdString(row.lastDate)});
  return out;
}

}  // namespace

LottoMainWindow::LottoMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                                 std::filesystem::path folder, QWidget* parent)
    : ProgramMainWindow(profile, std::move(services), parent),
      design_(lottoWindowDesign(profile.id)),
      model_(profile, std::move(folder)),
      simulator_(std::make_unique<LottoSimulator>(profile_, services_->random)),
      pickLock_(std::make_unique<PickControlsLock>()),
      reveal_(std::make_unique<BallReveal>(*services_, text(profile_.soundFile))) {
  setObjectName(text(design_.formName));
  buildControls();
  buildMenus(QStringLiteral("mnuFile"), QStringLiteral("Print Winning Number Summary"),
             text(design_.searchMenu), text(design_.searchEntry));
  buildStatusBar();
  // A fixed border: the window keeps the size of its design.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // Load step: the start state is set by the design table (Start, Quick
  // Pick, Overdue, Print off until the first load); then the list columns,
  // the read view, and the focus on History.
  setListColumns();
  const StoreStatus opened = openHistoryReadView(model_.datGameData, *services_->prompts, this, title());
  if (opened) showHistoryOrigin();
  button(QStringLiteral("History"))->setFocus();
}

LottoMainWindow::~LottoMainWindow() = default;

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
    placeTwips(label, {left + (kBallWidth - kBallLabelWidth) / 2, design_.ballLabelTop, kBallLabelWidth,
                       kBallLabelHeight});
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

  list1_ = new ReportListView(central);
  list1_->setObjectName(QStringLiteral("ListView1"));
  placeTwips(list1_, design_.list1);
  if (design_.hasList2()) {
    list2_ = new ReportListView(central);
    list2_->setObjectName(QStringLiteral("ListView2"));
    placeTwips(list2_, design_.list2);
  }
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
  for (const QWidget* child : central->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    bottom = std::max(bottom, child->geometry().bottom() + 1);
  central->setFixedSize(twipsToPixels(design_.windowWidth - kNonClientWidthTwips),
                        bottom + twipsToPixels(kBottomMarginTwips));
  // Games reaches to the right edge of the window: a count in the billions
  // is wider than its design box in the local stand-in fonts, and nothing
  // stands to its right.
  games_->setFixedWidth(
      std::max(games_->width(), central->width() - games_->x() - twipsToPixels(kBottomMarginTwips)));

  connect(button(QStringLiteral("History")), &QPushButton::clicked, this, &LottoMainWindow::HistoryClick);
  connect(button(QStringLiteral("Overdue")), &QPushButton::clicked, this, &LottoMainWindow::OverdueClick);
  connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, &LottoMainWindow::exitProgram);
  connect(list1_, &ReportListView::rowClicked, this,
          [this](int row) { model_.selectedDateText = list1_->cellText(row, 2).toStdString(); });
  connect(list1_, &ReportListView::doubleClicked, this, [this] { ShowDrawingOfDate(DetailList::Main); });
  if (list2_) {
    connect(list2_, &ReportListView::rowClicked, this,
            [this](int row) { model_.selectedDateText = list2_->cellText(row, 2).toStdString(); });
    connect(list2_, &ReportListView::doubleClicked, this, [this] { ShowDrawingOfDate(DetailList::Extra); });
  }
  connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &LottoMainWindow::Command1Click);
  connect(button(QStringLiteral("Quit")), &QPushButton::clicked, this, &LottoMainWindow::QuitClick);
  connect(button(QStringLiteral("Continue")), &QPushButton::clicked, this, &LottoMainWindow::ContinueClick);
  connect(button(QStringLiteral("QuickPick")), &QPushButton::clicked, this, &LottoMainWindow::QuickPickDraw);
  connect(button(QStringLiteral("SuperPick")), &QPushButton::clicked, this, &LottoMainWindow::SuperPickDraw);
  connect(button(QStringLiteral("EnterResults")), &QPushButton::clicked, this,
          &LottoMainWindow::EnterResultsClick);
  installCancelShortcut(design_.cancelButton);
}

void LottoMainWindow::buildStatusBar() {
  installHistoryStatusBar(this, designFont(kListFont), twipsToPixels(kStatusBarHeight), panels_);
}

void LottoMainWindow::setListColumns() {
  // Both lists' widths follow ListView1's width at load time.
  const double w = list1_->width();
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
    std::vector<int>& widths = list == list1_ ? designWidths1_ : designWidths2_;
    widths.clear();
    for (int c = 0; c < list->columnCount(); ++c) widths.push_back(list->columnWidth(c));
  }
}

void LottoMainWindow::fitWonColumn(ReportListView* list, const std::vector<int>& designWidths) {
  for (int c = 0; c < static_cast<int>(designWidths.size()); ++c)
    list->setColumnWidth(c, designWidths[static_cast<std::size_t>(c)]);
  if (designWidths.size() < 3 || list->rowCount() == 0) return;
  // A simulated count can be wider than Won in the local stand-in fonts.
  // The room comes from what the list leaves free on the right, then from
  // Number and Last Date down to what their header and texts need.
  int missing = textWidth(list, 1) - list->columnWidth(1);
  if (missing <= 0) return;
  const int used = list->columnWidth(0) + list->columnWidth(1) + list->columnWidth(2);
  const int free = std::max(list->viewport()->width() - used, 0);
  int grow = std::min(missing, free);
  missing -= grow;
  const QFontMetrics header(list->header()->font());
  for (const int c : {0, 2}) {
    const int needs =
        std::max(textWidth(list, c), header.horizontalAdvance(list->headerItem()->text(c)) + 12);
    const int take = std::min(missing, std::max(list->columnWidth(c) - needs, 0));
    list->setColumnWidth(c, list->columnWidth(c) - take);
    missing -= take;
    grow += take;
  }
  list->setColumnWidth(1, list->columnWidth(1) + grow);
}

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
  list1_->setRows(rowTexts(view.list1));
  fitWonColumn(list1_, designWidths1_);
  if (list2_) {
    list2_->setRows(rowTexts(view.list2));
    fitWonColumn(list2_, designWidths2_);
  }
  if (view.games) games_->setText(text(*view.games));
}

void LottoMainWindow::HistoryClick() {
  const LottoStatistics& stats = model_.stats;
  if (!stats.historyLoaded || stats.historyStale) {
    if (!LoadLottoHistory()) return;
  }
  ShowLottoHistory();
}

bool LottoMainWindow::LoadLottoHistory() {
  HistoryStore& store = model_.datGameData;
  const bool wasOpen = store.readViewOpen();
  if (!openHistoryReadView(store, *services_->prompts, this, title())) return false;
  if (!wasOpen) showHistoryOrigin();

  LottoStatistics& stats = model_.stats;
  const StoreStatus status =
      quinova::LoadLottoHistory(stats, store, profile_, services_->clock->today(), services_->random);
  if (!status) {
    // The next press computes again from the start.
    stats.historyStale = true;
    message(status.message, PromptIcon::Exclamation);
    return false;
  }
  panels_[0]->setText(text(firstGameStatusText(stats.firstGameDate)));
  panels_[2]->setText(text(lastGameStatusText(stats.lastGameDate)));
  if (stats.skippedCount > 0)
    services_->prompts->message(this, skippedDrawingsMessage(stats.skippedCount, stats.skippedDates), title(),
                                PromptIcon::Exclamation);
  return true;
}

void LottoMainWindow::showHistoryOrigin() {
  const bool synthetic = model_.datGameData.isSynthetic();
  panels_[1]->setText(synthetic ? syntheticHistoryNotice() : QString());
  panels_[1]->setToolTip(synthetic ? syntheticHistoryExplanation() : QString());
}

void LottoMainWindow::ShowLottoHistory() {
  LottoStatistics& stats = model_.stats;
  showView(lottoHistoryView(profile_, stats));
  for (const char* name : {"QuickPick", "Overdue", "SuperPick"}) button(text(name))->setEnabled(true);
  // Start follows the simulator: a Show History during a run (after a pick
  // or Overdue gave History back) must not offer a second run.
  if (simulator_) {
    simulator_->historyLoaded();
    enableButton("Command1", simulator_->buttons().startEnabled);
  }
  menuAction(QStringLiteral("mnuFPrint"))->setEnabled(true);
  setWindowTitle(text(lottoResultsCaption(profile_, stats.lastGameDate)));
  QPushButton* history = button(QStringLiteral("History"));
  history->setText(QStringLiteral("Show History"));
  history->setEnabled(false);
  stats.historyStale = false;
  stats.historyLoaded = true;
  emit historyShown();
}

void LottoMainWindow::OverdueClick() {
  button(QStringLiteral("History"))->setEnabled(true);
  showView(lottoOverdueView(profile_, model_.stats));
  if (design_.overdueDisablesItself) button(QStringLiteral("Overdue"))->setEnabled(false);
}

void LottoMainWindow::ShowDrawingOfDate(DetailList from) {
  const std::string& selected = model_.selectedDateText;
  if (const auto refusal = checkDetailSelection(profile_, selected, from)) {
    message(refusal->text, refusal->exclamation ? PromptIcon::Exclamation : PromptIcon::None);
    return;
  }
  const auto found = model_.datGameData.drawingOnDate(selected);
  if (!found.ok()) {
    message(found.status().message, PromptIcon::Exclamation);
    return;
  }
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

std::vector<std::string> LottoMainWindow::currentPickTickets() const {
  if (!shownPick_) return {};
  std::string line;
  for (const int n : shownPick_->numbers) line += (line.empty() ? "" : " ") + std::to_string(n);
  if (profile_.hasSeparateExtraBall())
    line += " " + profile_.extraBallLabel + " " + std::to_string(shownPick_->extra);
  return {line};
}

void LottoMainWindow::markHistoryStale() {
  model_.stats.historyStale = true;
  // During a pick History stays off (no history view inside a reveal); the
  // pick gives it back at its end.
  if (!pickRunning()) enableButton("History", true);
  emit historyStaleMarked();
}

void LottoMainWindow::endRunAndReveal() {
  endPick();
  pickAfterStop_.reset();
  simulator_.reset();
}

QWidget* LottoMainWindow::shape(int ball) const {
  return control(QStringLiteral("Shape1_%1").arg(ball));
}

void LottoMainWindow::setSimulatorOptions(const LottoSimulator::Options& options) {
  replaceSimulator(simulator_, options);
}

bool LottoMainWindow::pickRunning() const {
  return pick_.has_value();
}

// --- simulator ---

void LottoMainWindow::Command1Click() {
  if (!simulator_ || pick_) return;
  const LottoSimulator::StartResult result = simulator_->StartSimulation();
  if (!result.started) return;
  if (result.gamesText) games_->setText(text(*result.gamesText));
  applySimulatorButtons(true);
  startPolling();
}

void LottoMainWindow::ContinueClick() {
  if (!simulator_ || pick_) return;
  if (!simulator_->ContinueSimulation()) return;
  applySimulatorButtons(true);
  startPolling();
}

void LottoMainWindow::QuitClick() {
  if (!simulator_ || pick_ || simulator_->simulatorState() != SimulatorState::Running) return;
  simulator_->StopSimulation();
  // Stopping: all three off for the moment until the workers park.
  applySimulatorButtons(false);
  simTimer_->start(kStopPollMs);
}

void LottoMainWindow::startPolling() {
  simTimer_->start(kSimulationPollMs);
}

void LottoMainWindow::simulationTick() {
  pollSimulator(simulator_.get());
}

void LottoMainWindow::showSimulationResults() {
  applySimulatorButtons(true);
  enableButton("History", true);
  if (simulator_->state().simCapReached) {
    // The results come after the message is dismissed.
    message(kSimulationCapMessage, PromptIcon::None);
    if (!simulator_) return;  // the window closed meanwhile
    simulator_->capMessageShown();
  }
  showView(simulationResultsView(profile_, simulator_->state(), model_.stats));
  emit simulationResultsShown();

  if (pickAfterStop_) {
    const PickKind kind = *pickAfterStop_;
    pickAfterStop_.reset();
    runPick(kind);
  }
}

void LottoMainWindow::applySimulatorButtons(bool withFocus) {
  ProgramMainWindow::applySimulatorButtons(simulator_->buttons(), withFocus);
}

// --- Quick Pick and Super Pick ---

void LottoMainWindow::QuickPickDraw() {
  runPick(PickKind::Quick);
}

void LottoMainWindow::SuperPickDraw() {
  runPick(PickKind::Super);
}

void LottoMainWindow::runPick(PickKind kind) {
  if (!simulator_ || pick_ || !model_.stats.historyLoaded) return;
  if (simulator_->simulatorState() == SimulatorState::Stopping) {
    pickAfterStop_ = kind;
    return;
  }
  Pick pick;
  pick.pick = kind == PickKind::Quick
                  ? quinova::QuickPickDraw(profile_, model_.stats, services_->random)
                  : quinova::SuperPickDraw(profile_, model_.stats, services_->random).pick;
  const auto find = [this](const std::string& name) { return button(text(name)); };
  pickLock_->lock(pick.pick.controls, find);
  pick.simulatorAtPress = simulator_->simulatorState();
  if (pick.simulatorAtPress == SimulatorState::Running) {
    // The run holds still while the pick is shown.
    simulator_->pauseForPick();
    simTimer_->stop();
    pick.pausedRun = true;
  }

  for (const int ball : pick.pick.hiddenBalls) {
    if (QWidget* circle = shape(ball)) circle->hide();
    ballLabels_[static_cast<std::size_t>(ball)]->hide();
  }
  if (pick.pick.hidesExtraCaption) {
    if (QWidget* caption = control(QStringLiteral("Label2"))) caption->hide();
  }
  shownPick_.reset();
  list1_->setRows({});
  if (list2_) list2_->setRows({});
  title_->setText(text(pick.pick.view.title));
  hint_->setText(text(pick.pick.view.hint));
  games_->setText(text(pick.pick.gamesText));

  std::vector<bool> pauses;
  for (const RevealStep& step : pick.pick.reveal) pauses.push_back(step.pauseAfter);
  pick_ = std::move(pick);
  reveal_->start(
      std::move(pauses), [this](std::size_t step) { showPickBall(step); }, [this] { finishPick(); });
}

void LottoMainWindow::showPickBall(std::size_t step) {
  const RevealStep& ball = pick_->pick.reveal[step];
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
  if (QWidget* circle = shape(ball.ball)) area = area.united(circle->geometry());
  if (ball.showsExtraCaption) {
    if (QWidget* caption = control(QStringLiteral("Label2"))) area = area.united(caption->geometry());
  }
  centralWidget()->repaint(area);
}

void LottoMainWindow::finishPick() {
  Pick pick = std::move(*pick_);
  pick_.reset();
  shownPick_ = pick.pick;
  list1_->setRows(rowTexts(pick.pick.view.list1));
  fitWonColumn(list1_, designWidths1_);
  if (list2_) {
    list2_->setRows(rowTexts(pick.pick.view.list2));
    fitWonColumn(list2_, designWidths2_);
  }
  const auto find = [this](const std::string& name) { return button(text(name)); };
  const bool sameState = simulator_ && simulator_->simulatorState() == pick.simulatorAtPress;
  pickLock_->release(find, sameState);
  if (!sameState && simulator_) applySimulatorButtons(false);
  if (pick.pausedRun && simulator_) {
    simulator_->resumeAfterPick();
    startPolling();
  }
  emit pickShown();
}

void LottoMainWindow::endPick() {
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
  if (!printer_) return;
  printLottoSummary(this, *services_->prompts, *printer_, profile_, model_.stats);
}

}  // namespace quinova
