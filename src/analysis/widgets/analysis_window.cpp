/*
 * Shows how often each number was drawn in a chosen span of the history, with fairness verdicts, a
 * gaps table and a page of patterns. A change of span or bonus counting runs refresh(), which
 * tallies the history into tallies_, tests each group into fairness_ and then fills both pages.
 * Choosing another group only redraws from those stored results through showGroup(). Pointing at a
 * bar or clicking a bar or a gaps row ends in showNumber(). Saving and printing act on the page in
 * front and use the last successful tally, not the current state of the controls.
 */
#include "analysis/widgets/analysis_window.h"

#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include "analysis/frequency_report.h"
#include "analysis/gaps_table.h"
#include "analysis/pattern_report.h"
#include "analysis/widgets/analysis_window_chart.h"
#include "analysis/widgets/analysis_window_table.h"
#include "analysis/widgets/patterns_page.h"
#include "core/number_format.h"
#include "shell/history_opening.h"
#include "shell/services.h"
#include "shell/window_placement.h"
#include "shell/window_support.h"

namespace quinova {

namespace {

// The last N drawings the box starts with: about a year of most games.
constexpr int kDefaultLastDrawings = 100;

// The value chooseSaveFile starts with. An empty result means the dialog was cancelled, and the
// askAndSave methods then do nothing.
QString defaultSaveFile(QWidget* parent, const QString& caption, const QString& suggested,
                        const QString& filter) {
  return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

}  // namespace

// Builds the window without tallying anything. The group list stays empty and currentGroup()
// returns null until refresh() has succeeded once.
AnalysisWindow::AnalysisWindow(const GameProfile& profile, DrawingCursor& history,
                               std::filesystem::path historyFolder, Prompts& prompts,
                               std::function<PrintOutcome(QWidget*, const Report&)> print, QWidget* parent)
    : QWidget(parent, Qt::Window),
      chooseSaveFile(defaultSaveFile),
      profile_(profile),
      history_(history),
      folder_(std::move(historyFolder)),
      prompts_(prompts),
      print_(std::move(print)) {
  setObjectName(QStringLiteral("AnalysisWindow"));
  setWindowTitle(qs(profile_.appTitle) + QStringLiteral(" - Frequency and Fairness"));
  buildControls();
  resize(1260, 740);
  placeWithinScreen(this, QStringLiteral("Analysis"));
}

AnalysisWindow::~AnalysisWindow() = default;

// Widgets are created without a parent and get one when their layouts are attached. The signals
// are connected at the end, so the starting values set along the way do not run refresh() on a
// half-built window.
void AnalysisWindow::buildControls() {
  auto* spanRow = new QHBoxLayout;
  spanRow->addWidget(new QLabel(QStringLiteral("Drawings:")));
  // The three span buttons exclude each other because they end up under the same parent, content.
  // Moving one into another container would break that.
  whole_ = new QRadioButton(QStringLiteral("&Whole history"));
  whole_->setObjectName(QStringLiteral("optWholeHistory"));
  whole_->setChecked(true);
  last_ = new QRadioButton(QStringLiteral("&Last"));
  last_->setObjectName(QStringLiteral("optLastDrawings"));
  lastCount_ = new QSpinBox;
  lastCount_->setObjectName(QStringLiteral("spnLastDrawings"));
  lastCount_->setRange(1, 100'000'000);
  lastCount_->setValue(kDefaultLastDrawings);
  // Without this the spin box would report each keystroke, and typing 250 would tally the history
  // for 2, 25 and 250. The date boxes below have it off for the same reason.
  lastCount_->setKeyboardTracking(false);
  lastCount_->setGroupSeparatorShown(true);
  dates_ = new QRadioButton(QStringLiteral("&From"));
  dates_->setObjectName(QStringLiteral("optDateRange"));
  from_ = new QDateEdit;
  from_->setObjectName(QStringLiteral("dteFrom"));
  to_ = new QDateEdit;
  to_->setObjectName(QStringLiteral("dteTo"));
  for (QDateEdit* edit : {from_, to_}) {
    edit->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    edit->setCalendarPopup(true);
    edit->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    edit->setKeyboardTracking(false);
  }
  spanRow->addWidget(whole_);
  spanRow->addSpacing(12);
  spanRow->addWidget(last_);
  spanRow->addWidget(lastCount_);
  spanRow->addWidget(new QLabel(QStringLiteral("drawings")));
  spanRow->addSpacing(12);
  spanRow->addWidget(dates_);
  spanRow->addWidget(from_);
  spanRow->addWidget(new QLabel(QStringLiteral("to")));
  spanRow->addWidget(to_);
  spanRow->addStretch();

  auto* groupRow = new QHBoxLayout;
  groupRow->addWidget(new QLabel(QStringLiteral("&Show:")));
  group_ = new QComboBox;
  group_->setObjectName(QStringLiteral("cboAnalysisGroup"));
  group_->setMinimumContentsLength(24);
  // Takes the "&Show:" label back out of the row as its first item, so nothing may be inserted
  // before it. The buddy makes the label's shortcut move the focus to the list.
  qobject_cast<QLabel*>(groupRow->itemAt(0)->widget())->setBuddy(group_);
  groupRow->addWidget(group_);
  if (profile_.extraBall == ExtraBall::BonusFromSameDrum) {
    // Created only for a game whose bonus comes from the same drum, so other code tests the
    // pointer before using it.
    bonusWithMain_ = new QCheckBox(QStringLiteral("Count the ") + qs(profile_.extraBallLabel) +
                                   QStringLiteral(" with the main balls"));
    bonusWithMain_->setObjectName(QStringLiteral("chkBonusWithMain"));
    groupRow->addSpacing(12);
    groupRow->addWidget(bonusWithMain_);
  }
  spanSummary_ = new QLabel;
  spanSummary_->setObjectName(QStringLiteral("lblAnalysisSpan"));
  groupRow->addSpacing(12);
  groupRow->addWidget(spanSummary_, 1);

  verdict_ = new QLabel;
  verdict_->setObjectName(QStringLiteral("lblVerdict"));
  QFont big = verdict_->font();
  big.setPointSizeF(big.pointSizeF() * 1.25);
  big.setBold(true);
  verdict_->setFont(big);
  verdict_->setWordWrap(true);
  largest_ = new QLabel;
  largest_->setObjectName(QStringLiteral("lblLargestCount"));
  largest_->setWordWrap(true);
  caution_ = new QLabel;
  caution_->setObjectName(QStringLiteral("lblSpanNote"));
  caution_->setWordWrap(true);
  QFont italic = caution_->font();
  italic.setItalic(true);
  caution_->setFont(italic);
  allVerdicts_ = new QLabel;
  allVerdicts_->setObjectName(QStringLiteral("lblAllVerdicts"));
  allVerdicts_->setWordWrap(true);

  // The empty chart is a placeholder. The view owns it until showGroup() swaps in a real one and
  // deletes it.
  chartView_ = new QChartView(new QChart);
  chartView_->setObjectName(QStringLiteral("chvFrequency"));
  chartView_->setRenderHint(QPainter::Antialiasing);
  // Small enough for the window to fit an 800 x 500 screen (a 1600 x 1000
  // screen at twice the scale); the window opens larger where there is room.
  chartView_->setMinimumSize(320, 200);

  gaps_ = new QTableWidget;
  gaps_->setObjectName(QStringLiteral("tblGaps"));
  prepareGapsTable(*gaps_);

  gapsVerdict_ = new QLabel;
  gapsVerdict_->setObjectName(QStringLiteral("lblGapsVerdict"));
  gapsVerdict_->setWordWrap(true);
  auto* gapsSide = new QWidget;
  auto* gapsLayout = new QVBoxLayout(gapsSide);
  gapsLayout->setContentsMargins(0, 0, 0, 0);
  gapsLayout->addWidget(gaps_, 1);
  gapsLayout->addWidget(gapsVerdict_);

  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->setObjectName(QStringLiteral("splAnalysis"));
  splitter->addWidget(chartView_);
  splitter->addWidget(gapsSide);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  splitter->setSizes({600, 640});

  detail_ = new QLabel;
  detail_->setObjectName(QStringLiteral("lblNumberDetail"));
  detail_->setWordWrap(true);
  detail_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  saveChart_ = new QPushButton(QStringLiteral("Save &Chart..."));
  saveChart_->setObjectName(QStringLiteral("cmdSaveChart"));
  saveTables_ = new QPushButton(QStringLiteral("Save &Tables..."));
  saveTables_->setObjectName(QStringLiteral("cmdSaveTables"));
  printButton_ = new QPushButton(QStringLiteral("&Print..."));
  printButton_->setObjectName(QStringLiteral("cmdPrintAnalysis"));
  close_ = new QPushButton(QStringLiteral("Close"));
  close_->setObjectName(QStringLiteral("cmdCloseAnalysis"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(detail_, 1);
  buttons->addWidget(saveChart_);
  buttons->addWidget(saveTables_);
  buttons->addWidget(printButton_);
  buttons->addWidget(close_);

  auto* frequencyPage = new QWidget;
  frequencyPage->setObjectName(QStringLiteral("pgFrequency"));
  auto* frequencyLayout = new QVBoxLayout(frequencyPage);
  frequencyLayout->addLayout(groupRow);
  frequencyLayout->addWidget(verdict_);
  frequencyLayout->addWidget(largest_);
  frequencyLayout->addWidget(caution_);
  frequencyLayout->addWidget(allVerdicts_);
  frequencyLayout->addWidget(splitter, 1);

  pages_ = new QTabWidget;
  pages_->setObjectName(QStringLiteral("tabAnalysisPages"));
  pages_->addTab(frequencyPage, QStringLiteral("&Frequency and Fairness"));
  // Has to come after detail_ and pages_ exist, since it adds a tab to the one and connects
  // signals to the other.
  addPatternsPage();

  // The controls scroll inside the window on a screen too small for them
  // all, so that the window itself always fits the screen.
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->addLayout(spanRow);
  layout->addWidget(pages_, 1);
  layout->addLayout(buttons);
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("scrAnalysis"));
  // The content's layout is in place before this call, as QScrollArea requires for the content to
  // show properly.
  scroll->setWidget(content);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setMinimumSize(480, 360);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);

  // Matches the starting choice of the whole history; spanControlsChanged() keeps the boxes in
  // step from then on.
  lastCount_->setEnabled(false);
  from_->setEnabled(false);
  to_->setEnabled(false);
  for (QRadioButton* option : {whole_, last_, dates_})
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      // Switching options makes one button report off and another report on. Acting on the second
      // alone gives one tally per change.
      if (on) spanControlsChanged();
    });
  connect(lastCount_, &QSpinBox::valueChanged, this, [this] {
    // A value edited while another span is chosen does not affect the result, so no tally is run.
    // The date boxes follow the same rule.
    if (last_->isChecked()) refresh();
  });
  for (QDateEdit* edit : {from_, to_})
    connect(edit, &QDateEdit::dateChanged, this, [this] {
      if (dates_->isChecked()) refresh();
    });
  if (bonusWithMain_) connect(bonusWithMain_, &QCheckBox::toggled, this, [this] { refresh(); });
  connect(group_, &QComboBox::currentIndexChanged, this, [this] {
    // refresh() empties and refills this list, which changes the index several times; counting_
    // holds back the redraws until the list is complete.
    if (!counting_) showGroup();
  });
  connect(gaps_, &QTableWidget::cellClicked, this, [this](int row, int) {
    const NumberGroup* g = currentGroup();
    if (!g) return;
    // The number is read from the cell's data, so the result does not depend on the order of the
    // rows. Subtracting the group's lowest number turns it into an index: in a pool that starts at
    // 1, number 7 has index 6.
    const int number = gaps_->item(row, kColNumber)->data(Qt::UserRole).toInt();
    showNumber(number - g->low, false);
  });
  connect(saveChart_, &QPushButton::clicked, this, &AnalysisWindow::askAndSaveChart);
  connect(saveTables_, &QPushButton::clicked, this, &AnalysisWindow::askAndSaveTables);
  connect(printButton_, &QPushButton::clicked, this, &AnalysisWindow::printAnalysis);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void AnalysisWindow::addPatternsPage() {
  patterns_ = new PatternsPage;
  pages_->addTab(patterns_, QStringLiteral("&Patterns"));
  connect(patterns_, &PatternsPage::pointed, detail_, &QLabel::setText);
  // Connected after both tabs were added, so building the pages does not trigger it. It replaces
  // the number's details, which would not fit the other page.
  connect(pages_, &QTabWidget::currentChanged, this, [this] {
    detail_->setText(onPatternsPage()
                         ? QStringLiteral("Save Chart, Save Tables and Print act on the patterns.")
                         : QStringLiteral("Point at a bar or pick a row for its number's details."));
  });
}

void AnalysisWindow::showPatterns() {
  // Passes the span that was tallied, not span(), since the controls may have moved on after a
  // tally that failed.
  patterns_->showPatterns(tallies_.patterns, shownSpan_);
}

bool AnalysisWindow::onPatternsPage() const {
  return pages_->currentWidget() == patterns_;
}

void AnalysisWindow::spanControlsChanged() {
  lastCount_->setEnabled(last_->isChecked());
  from_->setEnabled(dates_->isChecked());
  to_->setEnabled(dates_->isChecked());
  refresh();
}

// Reads the controls as they stand. A first date after the last is passed on unchanged, and
// refresh() remarks on it in the summary.
DrawingSpan AnalysisWindow::span() const {
  if (last_->isChecked()) return DrawingSpan::last(lastCount_->value());
  if (dates_->isChecked()) return DrawingSpan::between(fromQDate(from_->date()), fromQDate(to_->date()));
  return DrawingSpan::wholeHistory();
}

// The pointer leads into tallies_.groups and is invalid once refresh() replaces the tallies, so do
// not keep it across a refresh. It is null while the list has no selection.
const NumberGroup* AnalysisWindow::currentGroup() const {
  const int index = group_->currentIndex();
  if (index < 0 || index >= int(tallies_.groups.size())) return nullptr;
  return &tallies_.groups[std::size_t(index)];
}

// Tallies into a local value first. If the walk fails, the message is shown, false is returned and
// the earlier results stay on display, although the controls already show the new choice.
bool AnalysisWindow::refresh() {
  FrequencyOptions options;
  options.span = span();
  if (bonusWithMain_ && bonusWithMain_->isChecked()) options.bonus = BonusCounting::WithMainBalls;

  FrequencyTallies fresh;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const StoreStatus status = tallyFrequencies(profile_, history_, options, fresh);
  // holdsSample is optional, so it is tested before the call, and it is asked only when the tally
  // succeeded.
  const bool synthetic = status && holdsSample && holdsSample();
  QApplication::restoreOverrideCursor();
  if (!status) {
    message(qs(status.message), true);
    return false;
  }

  // Must be read before the move below, which fills the groups.
  const bool firstCount = tallies_.groups.empty();
  tallies_ = std::move(fresh);
  shownSpan_ = options.span;
  // Rebuilt in the order of the groups, because fairness_ is looked up with the index of the group
  // list.
  fairness_.clear();
  for (const NumberGroup& g : tallies_.groups) fairness_.push_back(testFairness(g));

  // The date range starts as the whole history's.
  if (firstCount && tallies_.drawings > 0) {
    // If the date range is the chosen span, setting the dates would otherwise signal a change and
    // run refresh() again from inside itself.
    const QSignalBlocker a(from_), b(to_);
    from_->setDate(toQDate(tallies_.firstDate));
    to_->setDate(toQDate(tallies_.lastDate));
  }

  counting_ = true;
  // Saved before clear() resets it. Selection 1 survives if the new list still has two groups; an
  // index past the end falls back to 0.
  const int keep = group_->currentIndex();
  group_->clear();
  for (const NumberGroup& g : tallies_.groups) group_->addItem(qs(g.title));
  group_->setCurrentIndex(keep >= 0 && keep < group_->count() ? keep : 0);
  counting_ = false;

  QString summary = qs(countText(tallies_.drawings)) +
                    (tallies_.drawings == 1 ? QStringLiteral(" drawing") : QStringLiteral(" drawings"));
  if (tallies_.drawings > 0)
    summary += QStringLiteral(", ") + qs(dateText(tallies_.firstDate)) + QStringLiteral(" to ") +
               qs(dateText(tallies_.lastDate));
  if (options.span.kind == SpanKind::DateRange && options.span.from > options.span.to)
    summary += QStringLiteral(" (the first date lies after the last)");
  if (tallies_.skippedRows > 0)
    summary +=
        QStringLiteral("; ") + qs(countText(tallies_.skippedRows)) + QStringLiteral(" damaged rows left out");
  if (synthetic)
    summary = QStringLiteral("SYNTHETIC sample history (invented drawings, not real results): ") + summary;
  spanSummary_->setText(summary);
  const QString caption = qs(profile_.appTitle) + QStringLiteral(" - Frequency and Fairness");
  setWindowTitle(synthetic ? caption + syntheticTitleSuffix() : caption);

  QStringList all;
  // With a single group the list of verdicts would only repeat the main one, so it stays empty and
  // hidden.
  if (tallies_.groups.size() > 1)
    for (std::size_t i = 0; i < tallies_.groups.size(); ++i)
      all << qs(tallies_.groups[i].title) + QStringLiteral(": ") + qs(fairness_[i].sentence);
  allVerdicts_->setText(all.join(QStringLiteral("; ")));
  allVerdicts_->setVisible(!all.isEmpty());
  const QString caution = qs(cautionText(shownSpan_, int(tallies_.groups.size())));
  caution_->setText(caution);
  caution_->setVisible(!caution.isEmpty());
  // Both pages draw from tallies_, shownSpan_ and fairness_, so they come after all three are set.
  // Listeners to analysed() therefore find the window up to date.
  showPatterns();
  showGroup();
  emit analysed();
  return true;
}

// Redraws the frequency page for the chosen group from stored results without reading the history.
// fairness_ is indexed by the list position, the same one currentGroup() used.
void AnalysisWindow::showGroup() {
  const NumberGroup* g = currentGroup();
  if (!g) return;
  const FairnessResult& fairness = fairness_[std::size_t(group_->currentIndex())];
  QChart* shown = makeFrequencyChart(
      *g, fairness,
      [this](int index, bool entered) {
        // Leaving a bar is ignored, so the details of the last number pointed at stay readable.
        if (entered) showNumber(index, false);
      },
      [this](int index) { showNumber(index, true); });
  followPalette(*shown, palette());
  // The expected line is found by its series name, which must therefore match the name
  // makeFrequencyChart gives it. Changing a copy of the pen keeps its width and style.
  for (QAbstractSeries* series : shown->series())
    if (auto* line = qobject_cast<QLineSeries*>(series); line && line->name() == QStringLiteral("Expected")) {
      QPen pen = line->pen();
      pen.setColor(palette().color(QPalette::WindowText));
      line->setPen(pen);
    }
  // setChart() hands the old chart back to the caller, so it is fetched first and deleted after
  // the swap. Without the delete each change of group would leak a chart.
  QChart* previous = chartView_->chart();
  chartView_->setChart(shown);
  delete previous;
  fillGapsTable(*gaps_, *g, fairness);

  QString text = qs(g->title) + QStringLiteral(", ") + qs(spanText(shownSpan_)) + QStringLiteral(": ") +
                 qs(fairness.sentence) + QStringLiteral(".");
  // With too few drawings for a verdict, the band and the count outside it are not mentioned.
  if (fairness.verdict != Verdict::TooFewDrawings)
    text += QStringLiteral(" Each number is expected ") + QString::number(fairness.band.expected, 'f', 1) +
            QStringLiteral(" times; ") + QString::number(fairness.outsideBand) + QStringLiteral(" of ") +
            QString::number(g->numbers.size()) +
            QStringLiteral(" lie outside the band (about 1 in 20 do by chance).");
  verdict_->setText(text);
  // The empty style is needed too: it clears the red left by a group shown earlier.
  verdict_->setStyleSheet(fairness.verdict == Verdict::UnlikelyForFair
                              ? redTextStyle(verdict_, QColor(0xd0, 0x34, 0x2c))
                              : QString());
  const LargestCountResult largest = testLargestCount(*g);
  QString one = qs(largest.sentence);
  // The sentence is put at the start of a line here, so its first letter is raised. The test
  // guards the access to the first character of an empty text.
  if (!one.isEmpty()) one[0] = one[0].toUpper();
  largest_->setText(largest.tested ? one + QStringLiteral(".") : QString());
  largest_->setVisible(largest.tested);
  largest_->setStyleSheet(largest.verdict == Verdict::UnlikelyForFair
                              ? redTextStyle(largest_, QColor(0xd0, 0x34, 0x2c))
                              : QString());
  const LongestGap longest = longestCurrentGap(*g);
  gapsVerdict_->setText(qs(longest.sentence));
  gapsVerdict_->setVisible(longest.gap > 0);
  detail_->setText(QStringLiteral("Point at a bar or pick a row for its number's details."));
}

// Takes an index into the group's numbers, not the number itself, and ignores one out of range.
// fromClick is true for a click on a bar, which then selects the matching table row; a click in
// the table passes false because its row is already picked.
void AnalysisWindow::showNumber(int index, bool fromClick) {
  const NumberGroup* g = currentGroup();
  if (!g || index < 0 || index >= int(g->numbers.size())) return;
  const NumberFrequency& t = g->numbers[std::size_t(index)];
  const FairnessResult& fairness = fairness_[std::size_t(group_->currentIndex())];
  QString text = QStringLiteral("Number ") + qs(g->label(t.number)) + QStringLiteral(": drawn ") +
                 qs(countText(t.count)) +
                 (t.count == 1 ? QStringLiteral(" time") : QStringLiteral(" times")) +
                 QStringLiteral(" (chance alone: ") + QString::number(fairness.band.expected, 'f', 1) +
                 QStringLiteral("), ");
  // For a number that was not drawn, currentGap serves as the number of drawings looked at.
  if (t.drawn())
    text += QStringLiteral("last on ") + qs(dateText(t.lastDate)) + QStringLiteral(", current gap ") +
            qs(countText(t.currentGap)) + QStringLiteral(" drawings");
  else
    text += QStringLiteral("not drawn in these ") + qs(countText(t.currentGap)) + QStringLiteral(" drawings");
  // Gives two chances for the same gap: for this number alone, and for some number of the whole
  // group. The second is the larger, since with many numbers one of them is likely to be away
  // long.
  text += QStringLiteral(" (a fair drawing averages ") +
          QString::number(expectedGap(g->perDrawing, g->poolSize), 'f', 1) +
          QStringLiteral("; a gap this long by chance alone: ") +
          qs(chanceText(gapChance(g->perDrawing, g->poolSize, t.currentGap))) +
          QStringLiteral("; some number of the ") + QString::number(g->numbers.size()) +
          QStringLiteral(" away this long: ") +
          qs(chanceText(longestGapChances(g->perDrawing, g->poolSize, t.currentGap).back())) +
          QStringLiteral(")");
  detail_->setText(text);
  // No tooltip appears when the mouse is outside the window. The label has the same text in any
  // case.
  if (underMouse()) QToolTip::showText(QCursor::pos(), text, chartView_);
  if (fromClick) {
    const int row = gapsRowOf(*gaps_, t.number);
    if (row >= 0) {
      gaps_->selectRow(row);
      gaps_->scrollToItem(gaps_->item(row, 0));
    }
  }
}

// A picture shows one group or one pattern, so its name is added: a group titled "Main Balls"
// would give a name ending in "-frequency-main-balls.png". The CSV holds all of them and goes
// without.
QString AnalysisWindow::suggestedPath(const QString& suffix) const {
  const NumberGroup* g = currentGroup();
  if (onPatternsPage()) {
    QString name = qs(profile_.programName) + QStringLiteral("-patterns");
    if (suffix != QLatin1String("csv")) name += QLatin1Char('-') + patterns_->currentSlug();
    return QDir(QString::fromStdString(folder_.string())).filePath(name + QLatin1Char('.') + suffix);
  }
  QString name = qs(profile_.programName) + QStringLiteral("-frequency");
  if (g && suffix != QLatin1String("csv"))
    name += QLatin1Char('-') + qs(g->title).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
  return QDir(QString::fromStdString(folder_.string())).filePath(name + QLatin1Char('.') + suffix);
}

void AnalysisWindow::message(const QString& text, bool failure) {
  prompts_.message(this, text, qs(profile_.appTitle),
                   failure ? PromptIcon::Critical : PromptIcon::Information);
}

void AnalysisWindow::askAndSaveChart() {
  const QString file =
      chooseSaveFile(this, QStringLiteral("Save Chart"), suggestedPath(QStringLiteral("png")),
                     QStringLiteral("PNG image (*.png);;PDF document (*.pdf)"));
  if (!file.isEmpty()) saveChart(file);
}

void AnalysisWindow::askAndSaveTables() {
  const QString file =
      chooseSaveFile(this, QStringLiteral("Save Tables"), suggestedPath(QStringLiteral("csv")),
                     QStringLiteral("CSV file (*.csv)"));
  if (!file.isEmpty()) saveTables(file);
}

// Writes the front page's picture as PDF or PNG by the file's suffix, in any letter case. Another
// suffix is kept and extended, so "chart.jpg" becomes "chart.jpg.png". Failures on all paths meet
// in ok, which gives one message and false.
bool AnalysisWindow::saveChart(const QString& fileName) {
  QString file = fileName;
  const QString suffix = QFileInfo(file).suffix().toLower();
  if (suffix != QLatin1String("pdf") && suffix != QLatin1String("png")) file += QStringLiteral(".png");
  bool ok = false;
  if (QFileInfo(file).suffix().toLower() == QLatin1String("pdf")) {
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setTitle(windowTitle());
    QPainter painter;
    // If the PDF cannot be opened, begin() fails and ok stays false.
    if (painter.begin(&writer)) {
      const QRect page = painter.viewport();
      QFont font = painter.font();
      font.setPointSize(11);
      painter.setFont(font);
      const int lineHeight = painter.fontMetrics().height();
      // Three text lines are reserved for the verdict and one more as a gap; the picture gets the
      // rest of the page.
      const QRect heading(page.left(), page.top(), page.width(), lineHeight * 3);
      painter.drawText(heading, Qt::TextWordWrap,
                       onPatternsPage() ? patterns_->verdictText() : verdict_->text());
      const QRect target(page.left(), heading.bottom() + lineHeight, page.width(),
                         page.height() - heading.height() - lineHeight);
      // A chart view is drawn straight onto the page and stays sharp at any size. Another kind of
      // widget is grabbed as pixels and scaled to fit with its proportions kept.
      if (auto* view = qobject_cast<QChartView*>(shownPicture())) {
        view->render(&painter, target, QRect(), Qt::KeepAspectRatio);
      } else {
        const QPixmap shot = shownPicture()->grab();
        const QSize fitted = shot.size().scaled(target.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(QRect(target.topLeft(), fitted), shot);
      }
      ok = painter.end();
    }
  } else if (auto* view = qobject_cast<QChartView*>(shownPicture())) {
    // A saved chart has a size of its own, however small the window is.
    QImage image(view->size().expandedTo(QSize(1200, 700)), QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it is filled before anything is drawn on it.
    image.fill(view->palette().color(QPalette::Base));
    QPainter painter(&image);
    // Width and height are raised separately, so a view of 900 x 400 becomes 1200 x 700. The
    // proportions may thus differ from the view's, and the chart is stretched to fill the image.
    view->render(&painter, QRectF(image.rect()), QRect(), Qt::IgnoreAspectRatio);
    // Painting is finished before the image is saved.
    painter.end();
    ok = image.save(file, "PNG");
  } else {
    ok = shownPicture()->grab().save(file, "PNG");
  }
  if (!ok) {
    message(QStringLiteral("The chart could not be saved to ") + QDir::toNativeSeparators(file) +
                QStringLiteral(". Check that the folder exists and can be written."),
            true);
    return false;
  }
  detail_->setText(QStringLiteral("Chart saved to ") + QDir::toNativeSeparators(file) + QStringLiteral("."));
  return true;
}

// Saves the whole tally of the front page, not just the group on display. The suffix is added only
// when there is none, so "table.txt" keeps its name.
bool AnalysisWindow::saveTables(const QString& fileName) {
  QString file = fileName;
  if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".csv");
  const std::string text =
      csvText(onPatternsPage() ? patternsCsvRows(tallies_.patterns) : frequencyCsvRows(tallies_));
  // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed save
  // leaves an existing file as it was. Each step runs only if the one before succeeded.
  QSaveFile out(file);
  bool ok = out.open(QIODevice::WriteOnly);
  if (ok) ok = out.write(text.data(), qint64(text.size())) == qint64(text.size());
  if (ok) ok = out.commit();
  if (!ok) {
    message(QStringLiteral("The tables could not be saved to ") + QDir::toNativeSeparators(file) +
                QStringLiteral(": ") + out.errorString(),
            true);
    return false;
  }
  detail_->setText(QStringLiteral("Tables saved to ") + QDir::toNativeSeparators(file) + QStringLiteral("."));
  return true;
}

// Builds the report from the stored tally and its span, so the print agrees with what is shown
// even if the controls have changed since.
void AnalysisWindow::printAnalysis() {
  print_(this, onPatternsPage() ? patternsReport(profile_, tallies_, shownSpan_)
                                : frequencyReport(profile_, tallies_, shownSpan_));
}

// The widget still belongs to its page; callers draw or grab it and must not delete it.
QWidget* AnalysisWindow::shownPicture() const {
  return onPatternsPage() ? patterns_->picture() : static_cast<QWidget*>(chartView_);
}

}  // namespace quinova
