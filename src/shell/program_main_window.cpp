/*
 * Runs the common half of a main window: menus and keys, the poll timer, the widget side of the
 * simulator controller and the mark for invented drawings. Timer ticks go to the controller, whose
 * answers come back through the ControllerOutput overrides and reach buttons looked up by object
 * name. History signals lead to refreshHistoryMark(), which sets the one flag that the status
 * panel, the title and the printer wrapper share. A derived window must set its central widget and
 * games_ before the controller sends outputs, and call buildMenus() before asking for the History
 * or Analysis menu.
 */
#include "shell/program_main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>

#include "shell/about_window.h"
#include "shell/artwork.h"
#include "shell/history_opening.h"
#include "shell/launches.h"
#include "shell/report_printer.h"
#include "shell/window_closing.h"
#include "store/history_store.h"

namespace quinova {

namespace {

// The main window's keys belong to the main window. Qt lets a window's keys
// fire from a tool window it owns (Browse, Search, Enter Results, About),
// where they would steal that window's own keys: Ctrl+A would open About in
// place of selecting all, Ctrl+X would end the program, Escape would press the
// main window's cancel button. A key the main window holds, pressed in one of
// those windows, is claimed for the focused control there (a ShortcutOverride
// accepted), so it acts as that window's key or not at all.
class MainWindowKeyScope : public QObject {
 public:
  // The filter sits on the application, since the events to catch go to other windows. The main
  // window is its parent, so it goes when the window goes.
  explicit MainWindowKeyScope(QMainWindow* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Every event of the application passes here, so the cheap type test comes first; the widget
    // test makes the cast below valid.
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
    QWidget* owner = static_cast<QWidget*>(watched)->window();
    // Only windows of type Qt::Tool are covered; a key pressed in a dialog or in the main window
    // itself passes through untouched.
    if (owner == window_ || owner->windowType() != Qt::Tool) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAccepted() || !heldByMainWindow(key)) return false;
    key->accept();
    return true;
  }

 private:
  bool heldByMainWindow(const QKeyEvent* key) const {
    // The keypad flag is dropped so that a keypad key compares equal to the same key without it.
    // Ctrl+X pressed in a tool window becomes Ctrl+X here and matches the Exit entry exactly.
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    const auto held = [&](const QKeySequence& keys) {
      return !keys.isEmpty() && keys.matches(pressed) == QKeySequence::ExactMatch;
    };
    // The windows the main window owns are its children too: only its own
    // menus' entries and its own keys count.
    QList<QAction*> actions = window_->actions();
    // The bar's actions only stand for its menus, so the entries are collected one level down.
    // Those from buildMenus() are then listed twice, which is harmless because the first match
    // returns.
    for (QAction* menu : window_->menuBar()->actions())
      if (menu->menu()) actions += menu->menu()->actions();
    for (const QAction* action : actions)
      for (const QKeySequence& keys : action->shortcuts())
        if (held(keys)) return true;
    // The Alt+letter and Escape keys are QShortcut objects rather than actions, so they need a
    // search of their own.
    for (const QShortcut* shortcut : window_->findChildren<QShortcut*>())
      if (auto* owner = qobject_cast<QWidget*>(shortcut->parent());
          owner && owner->window() == window_ && held(shortcut->key()))
        return true;
    return false;
  }

  QMainWindow* window_;
};

}  // namespace

// historyStore() is pure virtual and cannot be called until the derived constructor has run, so
// the first refreshHistoryMark() waits for the event loop through a zero timer.
ProgramMainWindow::ProgramMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                                     QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      profile_(profile),
      services_(std::move(services)),
      endProgram_([] { QCoreApplication::quit(); }) {
  setWindowTitle(text(profile_.mainCaption));
  setWindowIcon(programIcon(profile_));
  // The printer is given the prompts object that services_ owns. services_ is declared before
  // printer_, so it is destroyed after it; keep that order.
  setReportPrinter(makeDesktopReportPrinter(*services_->prompts, title()));
  simTimer_ = new QTimer(this);
  // A fixed border for both families: the window keeps the size of its
  // design and offers no maximize.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  simTimer_->setObjectName(QStringLiteral("simulationTimer"));
  // controller_ is read at each timeout, not now, so connecting before it exists is fine: the
  // timer first starts in setPollPace().
  connect(simTimer_, &QTimer::timeout, this, [this] { controller_->tick(); });
  // ControllerOutput is a protected base, so the conversion has to be made here, inside the class;
  // make_unique could not do it from *this.
  ControllerOutput& output = *this;
  controller_ = std::make_unique<SimulatorController>(simulatorTable(profile_.id), output);
  new MainWindowKeyScope(this);
  connect(this, &ProgramMainWindow::historyStaleMarked, this, &ProgramMainWindow::refreshHistoryMark);
  connect(this, &ProgramMainWindow::historyShown, this, &ProgramMainWindow::refreshHistoryMark);
  // Once the family's window is built and has opened its history.
  QTimer::singleShot(0, this, &ProgramMainWindow::refreshHistoryMark);
}

// Three cases: no database file clears the mark, a readable one sets it to the answer, and a
// failed read leaves it alone. The title is updated even when the panel has not been set.
void ProgramMainWindow::refreshHistoryMark() {
  const HistoryStore& store = historyStore();
  const StoreResult<bool> invented =
      store.databaseExists() ? store.holdsInventedDrawings() : StoreResult<bool>(false);
  // An unreadable history keeps the mark it had; its failure is told elsewhere.
  if (invented.ok()) syntheticMark_ = invented.value();
  QLabel* panel = panels_[1];
  if (panel) {
    if (syntheticMark_) {
      // The word itself must show in a narrow designed panel.
      const QString notice = syntheticHistoryNotice();
      // A width of 0 or less counts as fitting. Otherwise 8 pixels are kept spare: a notice 150
      // pixels wide fits a panel of 158 but not one of 157.
      const bool fits =
          panel->width() <= 0 || panel->fontMetrics().horizontalAdvance(notice) + 8 <= panel->width();
      panel->setText(fits ? notice : QStringLiteral("SYNTHETIC"));
      panel->setToolTip(syntheticHistoryExplanation());
    } else if (panel->text().startsWith(QStringLiteral("SYNTHETIC"))) {
      // Only a text beginning with the mark's word is cleared, so anything else shown in this
      // panel survives. The long notice must begin with SYNTHETIC too, or it would stay after the
      // mark is gone.
      panel->clear();
      panel->setToolTip(QString());
    }
  }
  applyTitleMark();
}

void ProgramMainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowTitleChange) applyTitleMark();
}

// Setting the title raises WindowTitleChange, so changeEvent() calls this again. The suffix test
// ends that: the second pass finds the caption already as the flag wants it and changes nothing.
// It also keeps the suffix from being added twice.
void ProgramMainWindow::applyTitleMark() {
  const QString suffix = syntheticTitleSuffix();
  const QString caption = windowTitle();
  const bool marked = caption.endsWith(suffix);
  if (syntheticMark_ && !marked) setWindowTitle(caption + suffix);
  if (!syntheticMark_ && marked) setWindowTitle(caption.chopped(suffix.size()));
}

// Defined here because the header only declares ReportPrinter, and deleting it through unique_ptr
// needs the full type.
ProgramMainWindow::~ProgramMainWindow() = default;

namespace {

// Hands every report on, with a first line saying so while the window's
// figures come from invented drawings; a real history's reports are untouched.
class SyntheticMarkPrinter final : public ReportPrinter {
 public:
  SyntheticMarkPrinter(const ProgramMainWindow& window, std::unique_ptr<ReportPrinter> inner)
      : window_(window), inner_(std::move(inner)) {}
  PrintOutcome print(QWidget* parent, const Report& report) override {
    // The flag is read at each print, so one wrapper follows the mark as it comes and goes. A
    // report without sections is passed on as it is, since front() below needs one.
    if (!window_.showsSyntheticMark() || report.sections.empty()) return inner_->print(parent, report);
    Report marked = report;
    marked.documentName += " (SYNTHETIC sample)";
    auto& lines = marked.sections.front().lines;
    ReportLine note;
    note.text("SYNTHETIC sample history: invented drawings, not real results");
    // The first section grows by two lines, the note and a blank one: 73 lines become 75. The
    // inner printer gets this copy, so a preview or PDF made from it carries the note too.
    lines.insert(lines.begin(), {note, ReportLine()});
    return inner_->print(parent, marked);
  }

 private:
  const ProgramMainWindow& window_;
  std::unique_ptr<ReportPrinter> inner_;
};

}  // namespace

// Whatever printer is handed in gets wrapped, so a replacement marks its reports as well. A
// reference taken earlier from reportPrinter() is dead after this call.
void ProgramMainWindow::setReportPrinter(std::unique_ptr<ReportPrinter> printer) {
  printer_ = std::make_unique<SyntheticMarkPrinter>(*this, std::move(printer));
}

// The status bar lies outside the central widget, so the search there would miss it. The central
// widget must be set before any other name is looked up.
QWidget* ProgramMainWindow::control(const QString& name) const {
  if (name == QLatin1String("StatusBar1")) return statusBar();
  return centralWidget()->findChild<QWidget*>(name);
}

// A control of that name that is not a push button also gives nullptr, which the callers here take
// as nothing to do.
QPushButton* ProgramMainWindow::button(const QString& name) const {
  return centralWidget()->findChild<QPushButton*>(name);
}

QAction* ProgramMainWindow::menuAction(const QString& name) const {
  return findChild<QAction*>(name);
}

// Panels count from 1 and the array from 0: panel 3 is panels_[2], while 0 and 4 give nullptr, as
// does a panel not yet set.
QLabel* ProgramMainWindow::statusPanel(int panel) const {
  return panel >= 1 && panel <= 3 ? panels_[panel - 1] : nullptr;
}

void ProgramMainWindow::buildMenus(const QString& fileMenuName, const QString& printEntry,
                                   const QString& searchMenu, const QString& searchEntry) {
  QMenuBar* bar = menuBar();
  const auto addEntry = [this](QMenu* menu, const char* name, const QString& caption,
                               const QKeySequence& keys) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(text(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the window as well ties its shortcut to the whole window, not just to
    // the menu that shows it.
    addAction(action);
    return action;
  };
  // The designed menus keep their captions (no mnemonic marks); Alt and the
  // first letter opens each of them all the same.
  const auto openWithAlt = [this, bar](QMenu* menu, Qt::Key letter) {
    auto* key = new QShortcut(QKeySequence(Qt::ALT | letter), this);
    // The name is derived from the menu's, so each menu needs its object name before openWithAlt()
    // is called; hence those calls come last.
    key->setObjectName(menu->objectName() + QStringLiteral("AltKey"));
    connect(key, &QShortcut::activated, bar, [bar, menu] { bar->setActiveAction(menu->menuAction()); });
  };
  QMenu* file = bar->addMenu(QStringLiteral("File"));
  file->setObjectName(fileMenuName);
  QAction* print = addEntry(file, "mnuFPrint", printEntry, QKeySequence(Qt::CTRL | Qt::Key_P));
  // While the entry is disabled, Ctrl+P does nothing either.
  print->setEnabled(false);
  connect(print, &QAction::triggered, this, &ProgramMainWindow::mnuFPrintClick);
  QAction* exit = addEntry(file, "mnuFExit", QStringLiteral("Exit"), QKeySequence(Qt::CTRL | Qt::Key_X));
  connect(exit, &QAction::triggered, this, &ProgramMainWindow::exitProgram);

  QMenu* search = bar->addMenu(searchMenu);
  search->setObjectName(QStringLiteral("mnuSearch"));
  connect(addEntry(search, "mnuByDate", searchEntry, QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered,
          this, &ProgramMainWindow::mnuByDateClick);

  QMenu* help = bar->addMenu(QStringLiteral("Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  // Kept as the place marker for the later menus: with no Help menu stored, beyondMenu() would
  // append them at the end of the bar.
  helpMenu_ = help;
  connect(addEntry(help, "mnuHPB", text(profile_.suiteName + " Help"), QKeySequence(Qt::Key_F1)),
          &QAction::triggered, this, &ProgramMainWindow::mnuHPBClick);
  connect(addEntry(help, "mnuHAbout", text("About the " + profile_.suiteName),
                   QKeySequence(Qt::CTRL | Qt::Key_A)),
          &QAction::triggered, this, &ProgramMainWindow::mnuHAboutClick);
  openWithAlt(file, Qt::Key_F);
  openWithAlt(search, Qt::Key_S);
  openWithAlt(help, Qt::Key_H);
}

// `menu` is a reference to the caller's member, so the first call fills it and later calls return
// the same menu, ignoring the other arguments.
QMenu* ProgramMainWindow::beyondMenu(QMenu*& menu, const char* name, const QString& caption, QMenu* before) {
  if (menu) return menu;
  menu = new QMenu(caption, menuBar());
  menu->setObjectName(text(name));
  if (before)
    menuBar()->insertMenu(before->menuAction(), menu);
  else
    menuBar()->addMenu(menu);
  return menu;
}

// The order History, Analysis, Help holds whichever is asked for first. If Analysis exists,
// History goes before it; if History came first, Analysis goes directly before Help and so after
// History.
QMenu* ProgramMainWindow::historyMenu() {
  // Alt+T: Alt+H opens Help, Alt+S Search.
  return beyondMenu(historyMenu_, "mnuHistory", QStringLiteral("His&tory"),
                    analysisMenu_ ? analysisMenu_ : helpMenu_);
}

QMenu* ProgramMainWindow::analysisMenu() {
  return beyondMenu(analysisMenu_, "mnuAnalysis", QStringLiteral("&Analysis"), helpMenu_);
}

void ProgramMainWindow::installCancelShortcut(const char* cancelButton) {
  // Only the pointer is kept, so the name must live as long as the window, as a string literal
  // does. The button is looked up at each press and may be created later.
  cancelButton_ = cancelButton;
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setObjectName(QStringLiteral("cancelShortcut"));
  connect(escape, &QShortcut::activated, this, &ProgramMainWindow::pressCancelButton);
}

void ProgramMainWindow::pressCancelButton() {
  QPushButton* cancel = button(text(cancelButton_));
  if (cancel && cancel->isEnabled()) cancel->click();
}

void ProgramMainWindow::enableButton(const char* name, bool on) {
  if (QPushButton* b = button(text(name))) b->setEnabled(on);
}

void ProgramMainWindow::message(const std::string& message, PromptIcon icon) {
  services_->prompts->message(this, text(message), title(), icon);
}

QString ProgramMainWindow::title() const {
  return text(profile_.appTitle);
}

void ProgramMainWindow::mnuHPBClick() {
  openHelpPage(*services_, profile_, this);
}

void ProgramMainWindow::mnuHAboutClick() {
  showAbout(this, profile_, windowIcon());
}

// close() runs closeEvent() before it returns, so the run is over and the other windows have been
// told to close when the ending is called. Closing from the title bar does not call endProgram_
// itself.
void ProgramMainWindow::exitProgram() {
  close();
  if (endProgram_) endProgram_();
}

void ProgramMainWindow::closeEvent(QCloseEvent* event) {
  // The run and the reveal end here; a worker, a timer or a late sound end
  // never reaches the window again.
  simTimer_->stop();
  endRunAndReveal();
  closeOtherWindows(this);
  // This comes after the other windows are closed, because they may still be reading the history
  // through this view.
  historyStore().closeReadView();
  event->accept();
}

// The design is stored first, so an output sent during attach() would already find its button
// names. The run stays owned by the caller and must outlive its use by the controller.
void ProgramMainWindow::setUpSimulator(const SimulatorDesign& design, ControlledRun* run) {
  simulatorDesign_ = design;
  controller_->attach(run);
}

// A null name means the design lacks this control; the outputs built on this lookup then do
// nothing.
QPushButton* ProgramMainWindow::controlButton(SimControl control) const {
  const char* name = simulatorDesign_.name(control);
  return name ? button(text(name)) : nullptr;
}

void ProgramMainWindow::enableControl(SimControl control, bool on) {
  if (QPushButton* b = controlButton(control)) b->setEnabled(on);
}

void ProgramMainWindow::setRestartCaption(bool restart) {
  if (QPushButton* start = controlButton(SimControl::Start))
    start->setText(text(restart ? simulatorDesign_.restartCaption : simulatorDesign_.startCaption));
}

void ProgramMainWindow::focusControl(SimControl control) {
  if (QPushButton* b = controlButton(control)) b->setFocus();
}

// Starting a running QTimer restarts it with the new interval, so going from 50 ms to 1 ms needs
// no stop in between.
void ProgramMainWindow::setPollPace(PollPace pace) {
  switch (pace) {
    case PollPace::Off:
      simTimer_->stop();
      break;
    case PollPace::Progress:
      simTimer_->start(kSimulationPollMs);
      break;
    case PollPace::Settling:
      simTimer_->start(kStopPollMs);
      break;
  }
}

// There is no null test here, unlike for the buttons: games_ must be set before the first count is
// shown.
void ProgramMainWindow::showGamesText(const std::string& s) {
  games_->setText(text(s));
}

void ProgramMainWindow::showStartFailure() {
  message(
      "The simulation could not be started: the system refused to start its worker threads. "
      "Close other programs and try again.",
      PromptIcon::Exclamation);
}

void ProgramMainWindow::showCapMessage() {
  message(simulatorDesign_.capMessage, PromptIcon::None);
}

DrawingCursor& ProgramMainWindow::historyCursor() {
  return historyStore();
}

// The result is the window's own store, the same object historyCursor() gives, so the caller must
// not delete it. closeEvent() closes its read view.
DrawingCursor* ProgramMainWindow::openHistoryCursor(QWidget* parent, const QString& title) {
  HistoryStore& store = historyStore();
  if (!openHistoryReadView(store, *services_->prompts, parent, title).ok()) return nullptr;
  return &store;
}

std::filesystem::path ProgramMainWindow::historyFolder() {
  return historyStore().folder();
}

}  // namespace quinova
