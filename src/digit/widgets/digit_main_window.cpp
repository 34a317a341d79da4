#include "digit/widgets/digit_main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStatusBar>
#include <algorithm>

#include "digit/check_number.h"
#include "digit/past_year.h"
#include "digit/widgets/digit_list_box.h"
#include "digit/widgets/view_details.h"
#include "shell/artwork.h"
#include "shell/history_opening.h"
#include "shell/home_page_picture.h"
#include "shell/window_closing.h"
#include "shell/window_support.h"

namespace quinova {

namespace {

QString text(const char* s) {
  return QString::fromUtf8(s);
}
QString text(const std::string& s) {
  return QString::fromStdString(s);
}

// Room kept below the lowest control, above the status bar.
constexpr int kBottomMarginTwips = 120;
// Caption bar and borders of the design's outer window size.
constexpr int kNonClientWidthTwips = 120;

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

}  // namespace

DigitMainWindow::DigitMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                                 std::filesystem::path folder, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      profile_(profile),
      design_(digitWindowDesign(profile.id)),
      services_(std::move(services)),
      store_(profile, std::move(folder)),
      model_(profile),
      endProgram_([] { QCoreApplication::quit(); }) {
  setObjectName(text(design_.formName));
  setWindowTitle(text(profile_.mainCaption));
  setWindowIcon(programIcon(profile_));
  buildControls();
  buildMenus();
  buildStatusBar();

  // Load step: the simulator's and the views' flags start cleared (the
  // model's defaults), the progress bar is hidden with its maximum, the
  // buttons take their start states from the design table; then the read
  // view, and the focus on History.
  model_.sortProgress.onStep = [this](std::int32_t value) {
    if (!progress_->isVisible()) {
      progress_->show();
      progress_->repaint();
    }
    progress_->setValue(value);
  };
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
  placeTwips(image, design_.image);

  title_ = new QLabel(QStringLiteral("Top Winning Numbers"), central);
  title_->setObjectName(QStringLiteral("Label7"));
  title_->setFont(designFont(kDigitTitleFont));
  title_->setAlignment(Qt::AlignCenter);
  placeTwips(title_, design_.title);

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
  placeTwips(games_, design_.games);

  int bottom = 0;
  for (const QWidget* child : central->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    bottom = std::max(bottom, child->geometry().bottom() + 1);
  central->setFixedSize(twipsToPixels(design_.windowWidth - kNonClientWidthTwips),
                        bottom + twipsToPixels(kBottomMarginTwips));

  connect(button(QStringLiteral("History")), &QPushButton::clicked, this, &DigitMainWindow::HistoryClick);
  connect(button(QStringLiteral("CheckEntry")), &QPushButton::clicked, this,
          &DigitMainWindow::CheckEntryClick);
  connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, &DigitMainWindow::exitProgram);
  if (model_.texts().listFeature == DigitListFeature::PastYear)
    connect(button(text(design_.listButton)), &QPushButton::clicked, this, &DigitMainWindow::PastyearClick);
  else
    connect(button(text(design_.listButton)), &QPushButton::clicked, this, &DigitMainWindow::OverdueClick);
  connect(list1_, &DigitListBox::detailsRequested, this, &DigitMainWindow::ShowStraightDetails);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setObjectName(QStringLiteral("cancelShortcut"));
  connect(escape, &QShortcut::activated, this, &DigitMainWindow::pressCancelButton);
}

void DigitMainWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  const auto addEntry = [this](QMenu* menu, const char* name, const QString& caption,
                               const QKeySequence& keys) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(text(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
  };
  QMenu* file = bar->addMenu(QStringLiteral("File"));
  file->setObjectName(text(design_.fileMenuName));
  addEntry(file, "mnuFPrint", text(design_.printEntry), QKeySequence(Qt::CTRL | Qt::Key_P))
      ->setEnabled(false);
  QAction* exit = addEntry(file, "mnuFExit", QStringLiteral("Exit"), QKeySequence(Qt::CTRL | Qt::Key_X));
  connect(exit, &QAction::triggered, this, &DigitMainWindow::exitProgram);

  QMenu* search = bar->addMenu(QStringLiteral("Search"));
  search->setObjectName(QStringLiteral("mnuSearch"));
  addEntry(search, "mnuByDate", text(design_.searchEntry), QKeySequence(Qt::CTRL | Qt::Key_S));

  QMenu* help = bar->addMenu(QStringLiteral("Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  addEntry(help, "mnuHPB", text(profile_.suiteName + " Help"), QKeySequence(Qt::Key_F1));
  addEntry(help, "mnuHAbout", text("About the " + profile_.suiteName), QKeySequence(Qt::CTRL | Qt::Key_A));
}

void DigitMainWindow::buildStatusBar() {
  auto* bar = new QStatusBar(this);
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setSizeGripEnabled(false);
  bar->setFixedHeight(twipsToPixels(kDigitStatusBarHeight));
  const QFont font = designFont(kDigitStatusFont);
  const QString initial[3] = {QStringLiteral("First Game in History:"), QString(),
                              QStringLiteral("Last Game in History:")};
  for (int i = 0; i < 3; ++i) {
    auto* panel = new QLabel(initial[i], bar);
    panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    panel->setFont(font);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panels_[i] = panel;
  }
  // Panels 1 and 3 hold their text with any date; panel 2 takes the rest, so
  // panel 3 ends at the right edge.
  const int dated =
      QFontMetrics(font).horizontalAdvance(QStringLiteral("First Game in History: 12/31/2099 ")) + 8;
  panels_[0]->setMinimumWidth(dated);
  panels_[2]->setMinimumWidth(dated);
  panels_[1]->setAlignment(Qt::AlignCenter);
  // The middle panel gets what the window's fixed width leaves; a longer
  // text is shortened there and shown whole in its tooltip.
  panels_[1]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bar->addWidget(panels_[0]);
  bar->addWidget(panels_[1], 1);
  bar->addWidget(panels_[2]);
  setStatusBar(bar);
}

void DigitMainWindow::setMiddlePanelText(const QString& full) {
  QLabel* panel = panels_[1];
  constexpr int margins = 24;  // the status bar's gaps and panel frames
  const int room =
      centralWidget()->width() - panels_[0]->minimumWidth() - panels_[2]->minimumWidth() - margins;
  panel->setText(panel->fontMetrics().elidedText(full, Qt::ElideRight, std::max(room, 0)));
  panel->setToolTip(panel->text() == full ? QString() : full);
}

QWidget* DigitMainWindow::control(const QString& name) const {
  if (name == QLatin1String("StatusBar1")) return statusBar();
  return centralWidget()->findChild<QWidget*>(name);
}

QPushButton* DigitMainWindow::button(const QString& name) const {
  return centralWidget()->findChild<QPushButton*>(name);
}

QAction* DigitMainWindow::menuAction(const QString& name) const {
  return findChild<QAction*>(name);
}

QLabel* DigitMainWindow::statusPanel(int panel) const {
  return panel >= 1 && panel <= 3 ? panels_[panel - 1] : nullptr;
}

void DigitMainWindow::showView(const DigitView& view) {
  title_->setText(text(view.title));
  hint_->setText(text(view.hint));
  for (std::size_t i = 0; i < bigLabels_.size(); ++i)
    bigLabels_[i]->setText(i < view.bigLabels.size() ? text(view.bigLabels[i]) : QString());
  list1_->setRows(view.rows);
  if (view.games) games_->setText(text(*view.games));
}

void DigitMainWindow::showSortingRows() {
  list1_->setRows(sortingRows());
  // Painted at once without running other events: nothing the user does
  // meanwhile can start on the tables being sorted.
  list1_->repaint();
}

void DigitMainWindow::hideProgress() {
  progress_->hide();
}

void DigitMainWindow::HistoryClick() {
  if (historyBusy_) return;
  const QScopedValueRollback<bool> busy(historyBusy_, true);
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
  for (const char* name : {"Command1", "QuickPick", "CheckEntry"}) enableButton(name, true);
  enableButton(design_.listButton, true);
  if (design_.printEnabledByHistory) menuAction(QStringLiteral("mnuFPrint"))->setEnabled(true);
  enableButton("History", false);
  emit historyShown();

  const DigitStatistics& stats = model_.stats();
  if (reload && stats.skippedCount > 0)
    services_->prompts->message(this, skippedDrawingsMessage(stats.skippedCount, stats.skippedDates), title(),
                                PromptIcon::Exclamation);
}

bool DigitMainWindow::loadHistory() {
  const bool wasOpen = store_.readViewOpen();
  if (!openHistoryReadView(store_, *services_->prompts, this, title())) return false;
  if (!wasOpen) setMiddlePanelText(store_.isSynthetic() ? syntheticHistoryNotice() : QString());

  const StoreStatus status = model_.tallyHistory(store_, services_->clock->today(), services_->random);
  if (!status) {
    // The flags still ask for a load, so the next press reads again.
    message(status.message, PromptIcon::Exclamation);
    return false;
  }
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
        message(t.rangeMessage);
        continue;
      case CheckAnswerKind::Valid:
        showView(checkNumberView(profile_, model_.stats(), parsed));
        enableButton("History", true);
        return;
    }
  }
}

void DigitMainWindow::ShowStraightDetails() {
  const DetailsRequest request = detailsRequestForRow(profile_, list1_->selectedRow());
  if (request.kind == DetailsRequestKind::NeverWon) {
    message(model_.texts().neverWonMessage, PromptIcon::Information);
    return;
  }
  if (request.kind != DetailsRequestKind::Straight) return;
  const StoreResult<std::vector<DrawRecord>> found = store_.drawingsWithStraight(request.straight);
  if (!found.ok()) {
    message(found.status().message, PromptIcon::Exclamation);
    return;
  }
  showSingleWindow(viewDetails_, [this] {
    return new ViewDetails(this);
  })->showDetails(detailsTitle(request.straight), detailsRows(found.value()));
}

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
    progress_->setValue(std::min(static_cast<int>(model_.overdueList().size()) - 1, progress_->maximum()));
    hideProgress();
  }
  showView(overdueView(profile_, model_.overdueList()));
  enableButton("History", true);
  menuAction(QStringLiteral("mnuFPrint"))->setEnabled(true);
}

void DigitMainWindow::markHistoryStale() {
  model_.markHistoryStale();
  enableButton("History", true);
  emit historyStaleMarked();
}

void DigitMainWindow::exitProgram() {
  close();
  if (endProgram_) endProgram_();
}

void DigitMainWindow::closeEvent(QCloseEvent* event) {
  closeOtherWindows(this);
  store_.closeReadView();
  event->accept();
}

void DigitMainWindow::enableButton(const char* name, bool on) {
  if (QPushButton* b = button(text(name))) b->setEnabled(on);
}

void DigitMainWindow::pressCancelButton() {
  QPushButton* cancel = button(text(design_.cancelButton));
  if (cancel && cancel->isEnabled()) cancel->click();
}

void DigitMainWindow::message(const std::string& message, PromptIcon icon) {
  services_->prompts->message(this, text(message), title(), icon);
}

QString DigitMainWindow::title() const {
  return text(profile_.appTitle);
}

}  // namespace quinova

namespace quinova {

std::unique_ptr<QWidget> makeDigitMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                                             const std::filesystem::path& folder) {
  return std::make_unique<DigitMainWindow>(profile, std::move(services), folder);
}

}  // namespace quinova
