/*
 * Builds the main window of a digit program from its design table and turns button presses into
 * views. A view handler first makes sure the model has what it needs, then passes a DigitView to
 * showView, which fills the title, hint, big digits, list and games label. The statistics come
 * from the store through loadHistory, which tallies and then sorts, and the other views draw on
 * them. Simulation and Quick Pick use the same labels and list, so the controller is asked before
 * a pick or a history view starts, and shownPick_ is dropped when other content takes over.
 */
#include "digit/widgets/digit_main_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>

#include "dialogs/widgets/dialog_windows.h"
#include "dialogs/widgets/enter_results_dialog.h"
#include "dialogs/widgets/search_results_dialog.h"
#include "digit/check_number.h"
#include "digit/past_year.h"
#include "digit/widgets/digit_list_box.h"
#include "digit/widgets/digit_report_actions.h"
#include "digit/widgets/view_details.h"
#include "shell/artwork.h"
#include "shell/ball_reveal.h"
#include "shell/history_opening.h"
#include "shell/home_page_picture.h"
#include "shell/report_printer.h"
#include "shell/window_support.h"

namespace quinova {

namespace {

// Room kept below the lowest control, above the status bar.
constexpr int kBottomMarginTwips = 120;
// Caption bar and borders of the design's outer window size.
constexpr int kNonClientWidthTwips = 120;

const char kBallSound[] = "ballpop.wav";

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  setDesignTextColour(widget, role, colour);
}

}  // namespace

DigitMainWindow::DigitMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                                 std::filesystem::path folder, QWidget* parent)
    : ProgramMainWindow(profile, std::move(services), parent),
      design_(digitWindowDesign(profile.id)),
      store_(profile, std::move(folder)),
      model_(profile),
      simulator_(std::make_unique<DigitSimulator>(profile_, services_->random)),
      reveal_(std::make_unique<BallReveal>(*services_, QString::fromLatin1(kBallSound))) {
  setObjectName(text(design_.formName));
  // ternavix's last digit has no pause: the pick is complete as soon as its
  // sound has ended.
  reveal_->setNextAtSoundEnd(true);
  buildControls();
  buildMenus(text(design_.fileMenuName), text(design_.printEntry), QStringLiteral("Search"),
             text(design_.searchEntry));
  buildStatusBar();
  // The simulator is handed over as a plain pointer while simulator_ keeps ownership, which is why
  // endRunAndReveal closes the controller before it resets simulator_.
  setUpSimulator(design_.simulator, simulator_.get());

  // Load step: the simulator's and the views' flags start cleared (the
  // model's defaults), the progress bar is hidden with its maximum, the
  // buttons take their start states from the design table; then the read
  // view, and the focus on History.
  model_.sortProgress.onStep = [this](std::int32_t value) {
    // The first step reported while the bar is hidden brings it up and paints it at once, because
    // the sort keeps the event loop from doing so. Later steps only move the value, and
    // hideProgress takes the bar away.
    if (!progress_->isVisible()) {
      progress_->show();
      progress_->repaint();
    }
    progress_->setValue(value);
  };
  // A failed open does not stop the window from being built; loadHistory tries again at the next
  // History press that needs a load. This must follow buildStatusBar, since setMiddlePanelText
  // writes to its panels.
  const StoreStatus opened = openHistoryReadView(store_, *services_->prompts, this, title());
  if (opened && store_.isSynthetic()) setMiddlePanelText(syntheticHistoryNotice());
  button(QStringLiteral("History"))->setFocus();
}

DigitMainWindow::~DigitMainWindow() = default;

void DigitMainWindow::buildControls() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("centralWidget"));
  setCentralWidget(central);

  auto* image = new HomePagePicture(central);
  image->setObjectName(text(design_.imageName));
  image->setToolTip(text(design_.imageTooltip));
  image->openHomePageOnClick(*services_, profile_);
  placeTwips(image, design_.image);

  title_ = new QLabel(QStringLiteral("Top Winning Numbers"), central);
  title_->setObjectName(QStringLiteral("Label7"));
  title_->setFont(designFont(kDigitTitleFont));
  title_->setAlignment(Qt::AlignCenter);
  placeTwips(title_, design_.title);

  // All circles are made before the first digit label. Later siblings lie on top in Qt, so each
  // digit is drawn over its circle. The number in the object name matches the index in bigLabels_,
  // and the Quick Pick reveal uses it to find the circle that belongs to a digit.
  for (std::size_t i = 0; i < design_.circleLefts.size(); ++i) {
    const TwipsRect rect{design_.circleLefts[i], design_.circleTop, kCircleWidth, kCircleHeight};
    auto* shape = new BallShape(central);
    shape->setObjectName(QStringLiteral("Shape1_%1").arg(i));
    placeTwips(shape, rect);
  }
  for (std::size_t i = 0; i < design_.circleLefts.size(); ++i) {
    const TwipsRect rect{design_.circleLefts[i], design_.circleTop, kCircleWidth, kCircleHeight};
    auto* label = new QLabel(central);
    label->setObjectName(text(kBigLabelNames[i]));
    label->setFont(designFont(kBigDigitFont));
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextColour(label, QPalette::WindowText, kDigitDarkBlue);
    placeTwips(label, rect);
    bigLabels_.push_back(label);
  }

  auto* frame = new QGroupBox(QStringLiteral("Simulate Games"), central);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setFont(designFont(kDigitFrameFont));
  placeTwips(frame, design_.frame);

  for (const DigitButtonDesign& bd : design_.buttons) {
    TwipsRect rect = bd.rect;
    QWidget* parent = central;
    // The design gives window coordinates, but a child of the frame is placed relative to the
    // frame. A button at left 1500 in a frame at left 1200 would therefore go to 300.
    if (bd.inFrame) {
      parent = frame;
      rect.left -= design_.frame.left;
      rect.top -= design_.frame.top;
    }
    auto* b = new QPushButton(text(bd.caption), parent);
    b->setObjectName(text(bd.name));
    if (bd.tooltip) b->setToolTip(text(bd.tooltip));
    b->setFont(designFont(kDigitButtonFont));
    b->setEnabled(bd.enabledAtStart);
    b->setAutoDefault(false);
    placeTwips(b, rect);
  }

  hint_ = new QLabel(QStringLiteral("Click History button to get started"), central);
  hint_->setObjectName(QStringLiteral("Label8"));
  hint_->setFont(designFont(kDigitHintFont));
  hint_->setAlignment(Qt::AlignCenter);
  placeTwips(hint_, design_.hint);

  for (const HeadLabelDesign& hd : design_.heads) {
    auto* head = new QLabel(text(hd.caption), central);
    head->setObjectName(text(hd.name));
    head->setFont(designFont(kHeadFont));
    head->setFrameShape(QFrame::Box);
    head->setAutoFillBackground(true);
    QPalette palette = head->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    head->setPalette(palette);
    placeTwips(head, hd.rect);
  }

  list1_ = new DigitListBox(central);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setToolTip(text(design_.listTooltip));
  QFont listFont = designFont(design_.listFont);
  if (design_.listFixedPitch) {
    listFont.setStyleHint(QFont::TypeWriter);
    listFont.setFixedPitch(true);
  }
  list1_->setFont(listFont);
  setTextColour(list1_, QPalette::Text, design_.listColour);
  placeTwips(list1_, design_.list);

  progress_ = new QProgressBar(central);
  progress_->setObjectName(QStringLiteral("ProgressBar1"));
  progress_->setRange(0, model_.texts().progressCap);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  placeTwips(progress_, design_.progress);
  progress_->hide();

  games_ = new QLabel(text(design_.gamesInitial), central);
  games_->setObjectName(QStringLiteral("Games"));
  games_->setFont(designFont(kDigitGamesFont));
  games_->setWordWrap(true);
  games_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  placeTwips(games_, design_.games);

  // The height follows the lowest direct child, whether visible or not, so the hidden progress bar
  // counts too. Buttons inside the frame are left out because their geometry is relative to the
  // frame. QRect::bottom() is the last row inside the rectangle: a child at top 100 with height 20
  // reports 119, and the added 1 gives the true edge, 120.
  int bottom = 0;
  for (const QWidget* child : central->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    bottom = std::max(bottom, child->geometry().bottom() + 1);
  central->setFixedSize(twipsToPixels(design_.windowWidth - kNonClientWidthTwips),
                        bottom + twipsToPixels(kBottomMarginTwips));

  connect(button(QStringLiteral("History")), &QPushButton::clicked, this, &DigitMainWindow::HistoryClick);
  connect(button(QStringLiteral("CheckEntry")), &QPushButton::clicked, this,
          &DigitMainWindow::CheckEntryClick);
  connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, &DigitMainWindow::exitProgram);
  // The design names a single list button, and the model's listFeature decides which of the two
  // list views it opens.
  if (model_.texts().listFeature == DigitListFeature::PastYear)
    connect(button(text(design_.listButton)), &QPushButton::clicked, this, &DigitMainWindow::PastyearClick);
  else
    connect(button(text(design_.listButton)), &QPushButton::clicked, this, &DigitMainWindow::OverdueClick);
  connect(list1_, &DigitListBox::detailsRequested, this, &DigitMainWindow::ShowStraightDetails);
  connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &DigitMainWindow::Command1Click);
  connect(button(QStringLiteral("Quit")), &QPushButton::clicked, this, &DigitMainWindow::QuitClick);
  connect(button(QStringLiteral("Continue")), &QPushButton::clicked, this, &DigitMainWindow::ContinueClick);
  connect(button(QStringLiteral("QuickPick")), &QPushButton::clicked, this, &DigitMainWindow::QuickPickClick);
  connect(button(text(design_.entryButton)), &QPushButton::clicked, this,
          &DigitMainWindow::EnterResultsClick);

  installCancelShortcut(design_.cancelButton);
}

void DigitMainWindow::buildStatusBar() {
  installHistoryStatusBar(this, designFont(kDigitStatusFont), twipsToPixels(kDigitStatusBarHeight), panels_);
}

// Fits the text between the two outer panels and cuts it with an ellipsis if needed; the full text
// then becomes the tooltip. With a central width of 600 and outer minimum widths of 150 each, 600
// - 150 - 150 - 24 leaves 276 pixels. A negative result is raised to 0.
void DigitMainWindow::setMiddlePanelText(const QString& full) {
  QLabel* panel = panels_[1];
  constexpr int margins = 24;  // the status bar's gaps and panel frames
  const int room =
      centralWidget()->width() - panels_[0]->minimumWidth() - panels_[2]->minimumWidth() - margins;
  panel->setText(panel->fontMetrics().elidedText(full, Qt::ElideRight, std::max(room, 0)));
  panel->setToolTip(panel->text() == full ? QString() : full);
}

// Replaces what the window shows. Big labels beyond the view's own list are blanked, while a view
// without a games text leaves that label as it was. Clearing shownPick_ means a finished pick
// cannot be put on screen through this method and still be remembered.
void DigitMainWindow::showView(const DigitView& view) {
  shownPick_.reset();
  title_->setText(text(view.title));
  hint_->setText(text(view.hint));
  for (std::size_t i = 0; i < bigLabels_.size(); ++i)
    bigLabels_[i]->setText(i < view.bigLabels.size() ? text(view.bigLabels[i]) : QString());
  list1_->setRows(view.rows);
  if (view.games) games_->setText(text(*view.games));
}

void DigitMainWindow::showSortingRows() {
  shownPick_.reset();
  list1_->setTextRows(sortingRows());
  // Painted at once without running other events: nothing the user does
  // meanwhile can start on the tables being sorted.
  list1_->repaint();
}

void DigitMainWindow::hideProgress() {
  progress_->hide();
}

void DigitMainWindow::HistoryClick() {
  // No history view inside a reveal.
  if (historyBusy_ || !controller().historyPressAllowed()) return;
  // The guard lasts until the method returns by whatever path, including a failed load, and so
  // also covers the message box at the end. A second press arriving while a dialog is open is
  // ignored.
  const QScopedValueRollback<bool> busy(historyBusy_, true);
  // Kept in a variable because it is needed again after finishHistoryPress: it shapes the view and
  // limits the skipped-drawings message to presses that really loaded.
  const bool reload = model_.historyNeedsLoad();
  if (reload) {
    if (!loadHistory()) return;
  } else {
    const std::vector<std::string> labels = topDigitLabels(profile_, model_.stats());
    for (std::size_t i = 0; i < bigLabels_.size(); ++i) bigLabels_[i]->setText(text(labels[i]));
  }
  hideProgress();
  showView(digitHistoryView(profile_, model_.stats(), reload));
  setWindowTitle(text(digitResultsCaption(profile_, model_.stats().lastGameDate)));
  model_.finishHistoryPress();
  for (const char* name : {"QuickPick", "CheckEntry"}) enableButton(name, true);
  // Start follows the simulator: enabled, except in tetravix while a run
  // goes on (where its press would do nothing).
  controller().historyShown();
  enableButton(design_.listButton, true);
  if (design_.printEnabledByHistory) menuAction(QStringLiteral("mnuFPrint"))->setEnabled(true);
  // History stays off while its own view is showing; the check, past year and overdue handlers
  // turn it on again.
  enableButton("History", false);
  emit historyShown();

  const DigitStatistics& stats = model_.stats();
  // The warning comes last, so the user sees the finished view behind it and the buttons already
  // have their new states.
  if (reload && stats.skippedCount > 0)
    services_->prompts->message(this, skippedDrawingsMessage(stats.skippedCount, stats.skippedDates), title(),
                                PromptIcon::Exclamation);
}

// Reads and sorts the history for HistoryClick. On false the caller stops before changing the
// view, and the user has already been told of a failed tally.
bool DigitMainWindow::loadHistory() {
  // Taken before the open call, so the middle panel is rewritten only when this press opened the
  // view and not at each reload.
  const bool wasOpen = store_.readViewOpen();
  if (!openHistoryReadView(store_, *services_->prompts, this, title())) return false;
  if (!wasOpen) setMiddlePanelText(store_.isSynthetic() ? syntheticHistoryNotice() : QString());

  const StoreStatus status = model_.tallyHistory(store_, services_->clock->today(), services_->random);
  if (!status) {
    // The flags still ask for a load, so the next press reads again.
    message(status.message, PromptIcon::Exclamation);
    return false;
  }
  // The top digits are ready after the tally, so they appear before the sort, while the list shows
  // the sorting notice.
  const std::vector<std::string> labels = topDigitLabels(profile_, model_.stats());
  for (std::size_t i = 0; i < bigLabels_.size(); ++i) bigLabels_[i]->setText(text(labels[i]));
  showSortingRows();
  model_.sortHistory(services_->random);
  panels_[0]->setText(text(digitFirstGameStatus(model_.stats())));
  panels_[2]->setText(text(digitLastGameStatus(model_.stats())));
  return true;
}

void DigitMainWindow::CheckEntryClick() {
  const DigitTexts& t = model_.texts();
  for (;;) {
    // A cancelled prompt gives no value and is parsed as an empty string. In the switch below,
    // continue goes on with the surrounding loop and asks again after a bad entry, while an empty
    // or valid answer leaves the method.
    const std::optional<QString> answer =
        services_->prompts->input(this, text(t.checkPrompt), text(std::string(kCheckTitle)));
    const CheckAnswer parsed = ParseCheckAnswer(profile_, answer ? answer->toStdString() : std::string());
    switch (parsed.kind) {
      case CheckAnswerKind::Empty:
        enableButton("History", true);
        return;
      case CheckAnswerKind::NotNumeric:
        message(std::string(kNotNumericMessage));
        continue;
      case CheckAnswerKind::OutOfRange:
        message(straightRangeMessage(profile_));
        continue;
      case CheckAnswerKind::Valid:
        showView(checkNumberView(profile_, model_.stats(), parsed));
        enableButton("History", true);
        return;
    }
  }
}

// A row leads to one of three outcomes: the never-won message, the details window, or nothing at
// all, for instance when the request names no straight number.
void DigitMainWindow::ShowStraightDetails() {
  const DetailsRequest request = detailsRequestForRow(profile_, list1_->selectedRow());
  if (request.kind == DetailsRequestKind::NeverWon) {
    message(model_.texts().neverWonMessage, PromptIcon::Information);
    return;
  }
  if (request.kind != DetailsRequestKind::Straight) return;
  showStraightDetails(request.straight);
}

// Asks the store for the drawings at each call instead of using the model's statistics, so a read
// can fail here even after a good load. The details window is created with this window as its Qt
// parent and is deleted with it at the latest.
void DigitMainWindow::showStraightDetails(const std::string& straight) {
  const StoreResult<std::vector<DrawRecord>> found = store_.drawingsWithStraight(straight);
  if (!found.ok()) {
    message(found.status().message, PromptIcon::Exclamation);
    return;
  }
  showSingleWindow(viewDetails_, [this] {
    return new ViewDetails(this);
  })->showDetails(detailsTitle(straight), detailsRows(found.value()));
}

void DigitMainWindow::showDrawingDetail(const DrawRecord& drawing) {
  // The details window lists every drawing of the straight number, this one
  // among them, as a double click on its row in List1 would.
  std::vector<int> digits;
  for (int c = 1; c <= profile_.ballCount; ++c) digits.push_back(drawing.ball(c));
  showStraightDetails(straightText(digits));
}

// Returns the pick only while it is on display. finishQuickPick sets shownPick_, and showView,
// showSortingRows and a new pick clear it, so the result is empty during a reveal and after any
// other view.
std::vector<std::string> DigitMainWindow::currentPickTickets() const {
  if (!shownPick_) return {};
  return {*shownPick_};
}

// Sorts only when the model asks for it; otherwise the press shows the list as it already stands.
// The bar is reset and painted before the sort because the sort runs inside this handler.
void DigitMainWindow::PastyearClick() {
  if (model_.pastYearNeedsSort()) {
    enableButton("History", true);
    progress_->setValue(progress_->minimum());
    showSortingRows();
    progress_->show();
    progress_->repaint();
    model_.sortPastYear();
    // The sort walks its slots once; the bar ends where the walk ends.
    progress_->setValue(std::min(model_.stats().pastYearCount(), progress_->maximum()));
    hideProgress();
  }
  showView(pastYearView(profile_, model_.pastYearList()));
  // An empty list says why: the history ends before the past year began.
  const std::string reason = pastYearEmptyReason(model_.stats(), model_.pastYearList().size());
  // This has to follow showView, which has just written the view's own total into the label. The
  // tooltip is set on each press, so a list with drawings clears an earlier explanation.
  if (!reason.empty()) games_->setText(text(reason));
  games_->setToolTip(text(pastYearEmptyExplanation(model_.stats(), model_.pastYearList().size())));
  enableButton("History", true);
}

void DigitMainWindow::OverdueClick() {
  if (model_.overdueNeedsBuild()) {
    enableButton("History", true);
    progress_->setValue(progress_->minimum());
    showSortingRows();
    progress_->show();
    progress_->repaint();
    model_.buildOverdue();
    // The bar ends at the index of the last slot, 999 for a list of 1000 numbers, unless its
    // maximum is lower.
    progress_->setValue(std::min(static_cast<int>(model_.overdueList().size()) - 1, progress_->maximum()));
    hideProgress();
  }
  showView(overdueView(profile_, model_.overdueList()));
  enableButton("History", true);
  // The report also reads the overdue list, which is ready once this view has been shown.
  menuAction(QStringLiteral("mnuFPrint"))->setEnabled(true);
}

void DigitMainWindow::setSimulatorOptions(const DigitSimulator::Options& options) {
  replaceSimulator(simulator_, options);
}

// --- simulator ---

void DigitMainWindow::Command1Click() {
  controller().startPressed();
}

void DigitMainWindow::ContinueClick() {
  controller().continuePressed();
}

void DigitMainWindow::QuitClick() {
  if (controller().stopPressed()) model_.sortProgress.on = false;
}

void DigitMainWindow::showSimulationResults() {
  // Titles first, then the sorting rows while the straight numbers are
  // ranked with the progress bar, then the results.
  const DigitView titles = digitSimulationResultsView(profile_, DigitSimulationState(), model_.stats());
  // These titles come from a default simulation state, so only the title and hint are taken from
  // this view; the figures follow from resultsView once the ranking is done.
  title_->setText(text(titles.title));
  hint_->setText(text(titles.hint));
  progress_->setValue(progress_->minimum());
  // A Stop shows two rows while it sorts, not the history load's three.
  list1_->setTextRows(simulationSortingRows());
  list1_->repaint();
  // The ranking gets the same sortProgress object as the model's sorts, so any step it reports
  // reaches the bar through the handler set in the constructor. That is why the bar is not shown
  // explicitly here.
  simulator_->rankResults(&model_.sortProgress);
  model_.sortProgress.on = false;
  hideProgress();
  showView(simulator_->resultsView(model_.stats()));
  emit simulationResultsShown();
}

// --- Quick Pick ---

void DigitMainWindow::QuickPickClick() {
  // The controller locks the pick's controls and holds a run meanwhile.
  if (!model_.historyLoaded || !controller().pickRequested(PickKind::Quick)) return;
  // The whole pick is drawn here, before anything is revealed; the steps that follow only show
  // digits already decided.
  DigitQuickPick pick = DigitQuickPickDraw(profile_, model_.stats(), services_->random);

  // This refers into the local pick, so it must not be used after pick is moved into pick_ further
  // down.
  const DigitView& view = pick.view;
  if (view.games) games_->setText(text(*view.games));
  title_->setText(text(view.title));
  hint_->setText(text(view.hint));
  // Digits and circles are all hidden now, and showPickDigit brings them back one pair at a time.
  for (std::size_t i = 0; i < bigLabels_.size(); ++i) {
    bigLabels_[i]->hide();
    if (QWidget* shape = control(QStringLiteral("Shape1_%1").arg(i))) shape->hide();
  }
  shownPick_.reset();
  list1_->setRows(std::vector<DigitRow>{});
  std::vector<bool> pauses;
  for (const DigitRevealStep& step : pick.reveal) pauses.push_back(step.pauseAfter);
  // Stored before the reveal starts, because both callbacks read pick_. The pauses are collected
  // earlier, while the local pick still holds its steps.
  pick_ = std::move(pick);
  reveal_->start(
      std::move(pauses), [this](std::size_t step) { showPickDigit(step); }, [this] { finishQuickPick(); });
}

void DigitMainWindow::showPickDigit(std::size_t step) {
  // step counts the reveal's order, while digit.label says which position it fills, so the two
  // need not be equal.
  const DigitRevealStep& digit = pick_->reveal[step];
  QLabel* label = bigLabels_[static_cast<std::size_t>(digit.label)];
  label->setText(text(digit.text));
  if (QWidget* shape = control(QStringLiteral("Shape1_%1").arg(digit.label))) shape->show();
  label->show();
  label->raise();
  // Painted now, so the digit is on the screen while its sound plays.
  label->repaint();
}

void DigitMainWindow::finishQuickPick() {
  // The pick is taken out and pick_ cleared first, so code reached through the controller or the
  // signal finds no reveal pending. The rows go straight to the list, since showView would clear
  // the shownPick_ set here.
  const DigitQuickPick pick = std::move(*pick_);
  pick_.reset();
  shownPick_ = pick.pickText;
  list1_->setRows(pick.view.rows);
  controller().pickRevealed();
  emit quickPickShown();
}

void DigitMainWindow::endReveal() {
  // Cancel before clearing: showPickDigit and finishQuickPick dereference pick_ without testing
  // it, so no callback may run once it is empty.
  reveal_->cancel();
  pick_.reset();
}

// --- dialogs, print ---

void DigitMainWindow::EnterResultsClick() {
  showEnterResults(*this);
}

void DigitMainWindow::mnuByDateClick() {
  showSearchResults(*this);
}

// Prints from the lists the model holds at this moment and loads or builds nothing; without a
// printer the entry does nothing.
void DigitMainWindow::mnuFPrintClick() {
  if (!printer_) return;
  printTopStraightWinners(this, *services_->prompts, *printer_, profile_, model_.stats(),
                          model_.overdueList());
}

void DigitMainWindow::markHistoryStale() {
  // The mark makes a later HistoryClick read the drawings again; the view on screen stays as it
  // is.
  model_.markHistoryStale();
  // During a pick History stays off; the pick gives it back at its end.
  controller().historyMarkedStale();
  emit historyStaleMarked();
}

// The order matters: the reveal ends first, then the controller closes while the simulator it was
// given still exists, and only then is the simulator destroyed. simulator_ is null afterwards, so
// handlers that use it must not run any more.
void DigitMainWindow::endRunAndReveal() {
  endReveal();
  controller().close();
  simulator_.reset();
}

}  // namespace quinova

namespace quinova {

std::unique_ptr<QWidget> makeDigitMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                                             const std::filesystem::path& folder) {
  return std::make_unique<DigitMainWindow>(profile, std::move(services), folder);
}

}  // namespace quinova
