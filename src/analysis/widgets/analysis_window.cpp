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
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include "analysis/frequency_report.h"
#include "analysis/gaps_table.h"
#include "analysis/widgets/analysis_window_chart.h"
#include "analysis/widgets/analysis_window_table.h"
#include "shell/services.h"
#include "store/history_store.h"
#include "shell/window_placement.h"

namespace quinova {

namespace {

QString qs(const std::string& s) {
  return QString::fromStdString(s);
}

QDate toQDate(Date date) {
  return QDate(yearOf(date), int(monthOf(date)), int(dayOf(date)));
}
Date fromQDate(const QDate& date) {
  return makeDate(date.year(), unsigned(date.month()), unsigned(date.day()));
}

QString thousands(std::int64_t value) {
  return QLocale(QLocale::English).toString(qlonglong(value));
}

// The last N drawings the box starts with: about a year of most games.
constexpr int kDefaultLastDrawings = 100;

QString defaultSaveFile(QWidget* parent, const QString& caption, const QString& suggested,
                        const QString& filter) {
  return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

}  // namespace

AnalysisWindow::AnalysisWindow(const GameProfile& profile, std::filesystem::path historyFolder,
                               Prompts& prompts, std::function<PrintOutcome(QWidget*, const Report&)> print,
                               QWidget* parent)
    : QWidget(parent, Qt::Window),
      chooseSaveFile(defaultSaveFile),
      profile_(profile),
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

void AnalysisWindow::buildControls() {
  auto* spanRow = new QHBoxLayout;
  spanRow->addWidget(new QLabel(QStringLiteral("Drawings:")));
  whole_ = new QRadioButton(QStringLiteral("&Whole history"));
  whole_->setObjectName(QStringLiteral("optWholeHistory"));
  whole_->setChecked(true);
  last_ = new QRadioButton(QStringLiteral("&Last"));
  last_->setObjectName(QStringLiteral("optLastDrawings"));
  lastCount_ = new QSpinBox;
  lastCount_->setObjectName(QStringLiteral("spnLastDrawings"));
  lastCount_->setRange(1, 100'000'000);
  lastCount_->setValue(kDefaultLastDrawings);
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
  qobject_cast<QLabel*>(groupRow->itemAt(0)->widget())->setBuddy(group_);
  groupRow->addWidget(group_);
  if (profile_.extraBall == ExtraBall::BonusFromSameDrum) {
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
  allVerdicts_ = new QLabel;
  allVerdicts_->setObjectName(QStringLiteral("lblAllVerdicts"));
  allVerdicts_->setWordWrap(true);

  chartView_ = new QChartView(new QChart);
  chartView_->setObjectName(QStringLiteral("chvFrequency"));
  chartView_->setRenderHint(QPainter::Antialiasing);
  // Small enough for the window to fit an 800 x 500 screen (a 1600 x 1000
  // screen at twice the scale); the window opens larger where there is room.
  chartView_->setMinimumSize(320, 200);

  gaps_ = new QTableWidget;
  gaps_->setObjectName(QStringLiteral("tblGaps"));
  prepareGapsTable(*gaps_);

  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->setObjectName(QStringLiteral("splAnalysis"));
  splitter->addWidget(chartView_);
  splitter->addWidget(gaps_);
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

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(spanRow);
  layout->addLayout(groupRow);
  layout->addWidget(verdict_);
  layout->addWidget(allVerdicts_);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);

  lastCount_->setEnabled(false);
  from_->setEnabled(false);
  to_->setEnabled(false);
  for (QRadioButton* option : {whole_, last_, dates_})
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      if (on) spanControlsChanged();
    });
  connect(lastCount_, &QSpinBox::valueChanged, this, [this] {
    if (last_->isChecked()) refresh();
  });
  for (QDateEdit* edit : {from_, to_})
    connect(edit, &QDateEdit::dateChanged, this, [this] {
      if (dates_->isChecked()) refresh();
    });
  if (bonusWithMain_) connect(bonusWithMain_, &QCheckBox::toggled, this, [this] { refresh(); });
  connect(group_, &QComboBox::currentIndexChanged, this, [this] {
    if (!counting_) showGroup();
  });
  connect(gaps_, &QTableWidget::cellClicked, this, [this](int row, int) {
    const NumberGroup* g = currentGroup();
    if (!g) return;
    const int number = gaps_->item(row, kColNumber)->data(Qt::UserRole).toInt();
    showNumber(number - g->low, false);
  });
  connect(saveChart_, &QPushButton::clicked, this, &AnalysisWindow::askAndSaveChart);
  connect(saveTables_, &QPushButton::clicked, this, &AnalysisWindow::askAndSaveTables);
  connect(printButton_, &QPushButton::clicked, this, &AnalysisWindow::printAnalysis);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void AnalysisWindow::spanControlsChanged() {
  lastCount_->setEnabled(last_->isChecked());
  from_->setEnabled(dates_->isChecked());
  to_->setEnabled(dates_->isChecked());
  refresh();
}

DrawingSpan AnalysisWindow::span() const {
  if (last_->isChecked()) return DrawingSpan::last(lastCount_->value());
  if (dates_->isChecked()) return DrawingSpan::between(fromQDate(from_->date()), fromQDate(to_->date()));
  return DrawingSpan::wholeHistory();
}

const NumberGroup* AnalysisWindow::currentGroup() const {
  const int index = group_->currentIndex();
  if (index < 0 || index >= int(tallies_.groups.size())) return nullptr;
  return &tallies_.groups[std::size_t(index)];
}

bool AnalysisWindow::refresh() {
  FrequencyOptions options;
  options.span = span();
  if (bonusWithMain_ && bonusWithMain_->isChecked()) options.bonus = BonusCounting::WithMainBalls;

  FrequencyTallies fresh;
  HistoryStore store(profile_, folder_);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  StoreStatus status = store.openReadView();
  if (status) status = tallyFrequencies(profile_, store, options, fresh);
  store.closeReadView();
  QApplication::restoreOverrideCursor();
  if (!status) {
    message(qs(status.message), true);
    return false;
  }

  const bool firstCount = tallies_.groups.empty();
  tallies_ = std::move(fresh);
  shownSpan_ = options.span;
  fairness_.clear();
  for (const NumberGroup& g : tallies_.groups) fairness_.push_back(testFairness(g));

  // The date range starts as the whole history's.
  if (firstCount && tallies_.drawings > 0) {
    const QSignalBlocker a(from_), b(to_);
    from_->setDate(toQDate(tallies_.firstDate));
    to_->setDate(toQDate(tallies_.lastDate));
  }

  counting_ = true;
  const int keep = group_->currentIndex();
  group_->clear();
  for (const NumberGroup& g : tallies_.groups) group_->addItem(qs(g.title));
  group_->setCurrentIndex(keep >= 0 && keep < group_->count() ? keep : 0);
  counting_ = false;

  QString summary = thousands(tallies_.drawings) +
                    (tallies_.drawings == 1 ? QStringLiteral(" drawing") : QStringLiteral(" drawings"));
  if (tallies_.drawings > 0)
    summary += QStringLiteral(", ") + qs(dateText(tallies_.firstDate)) + QStringLiteral(" to ") +
               qs(dateText(tallies_.lastDate));
  if (options.span.kind == SpanKind::DateRange && options.span.from > options.span.to)
    summary += QStringLiteral(" (the first date lies after the last)");
  if (tallies_.skippedRows > 0)
    summary +=
        QStringLiteral("; ") + thousands(tallies_.skippedRows) + QStringLiteral(" damaged rows left out");
  spanSummary_->setText(summary);

  QStringList all;
  if (tallies_.groups.size() > 1)
    for (std::size_t i = 0; i < tallies_.groups.size(); ++i)
      all << qs(tallies_.groups[i].title) + QStringLiteral(": ") + qs(fairness_[i].sentence);
  allVerdicts_->setText(all.join(QStringLiteral("; ")));
  allVerdicts_->setVisible(!all.isEmpty());
  showGroup();
  emit analysed();
  return true;
}

void AnalysisWindow::showGroup() {
  const NumberGroup* g = currentGroup();
  if (!g) return;
  const FairnessResult& fairness = fairness_[std::size_t(group_->currentIndex())];
  QChart* shown = makeFrequencyChart(
      *g, fairness,
      [this](int index, bool entered) {
        if (entered) showNumber(index, false);
      },
      [this](int index) { showNumber(index, true); });
  QChart* previous = chartView_->chart();
  chartView_->setChart(shown);
  delete previous;
  fillGapsTable(*gaps_, *g, fairness);

  QString text = qs(g->title) + QStringLiteral(", ") + qs(spanText(shownSpan_)) + QStringLiteral(": ") +
                 qs(fairness.sentence) + QStringLiteral(".");
  if (fairness.verdict != Verdict::TooFewDrawings)
    text += QStringLiteral(" Each number is expected ") + QString::number(fairness.band.expected, 'f', 1) +
            QStringLiteral(" times; ") + QString::number(fairness.outsideBand) + QStringLiteral(" of ") +
            QString::number(g->numbers.size()) +
            QStringLiteral(" lie outside the band (about 1 in 20 do by chance).");
  verdict_->setText(text);
  verdict_->setStyleSheet(fairness.verdict == Verdict::UnlikelyForFair ? QStringLiteral("color: #b3261e;")
                                                                       : QString());
  detail_->setText(QStringLiteral("Point at a bar or pick a row for its number's details."));
}

void AnalysisWindow::showNumber(int index, bool fromClick) {
  const NumberGroup* g = currentGroup();
  if (!g || index < 0 || index >= int(g->numbers.size())) return;
  const NumberFrequency& t = g->numbers[std::size_t(index)];
  const FairnessResult& fairness = fairness_[std::size_t(group_->currentIndex())];
  QString text = QStringLiteral("Number ") + qs(g->label(t.number)) + QStringLiteral(": drawn ") +
                 thousands(t.count) + (t.count == 1 ? QStringLiteral(" time") : QStringLiteral(" times")) +
                 QStringLiteral(" (chance alone: ") + QString::number(fairness.band.expected, 'f', 1) +
                 QStringLiteral("), ");
  if (t.drawn())
    text += QStringLiteral("last on ") + qs(dateText(t.lastDate)) + QStringLiteral(", current gap ") +
            thousands(t.currentGap) + QStringLiteral(" drawings");
  else
    text += QStringLiteral("not drawn in these ") + thousands(t.currentGap) + QStringLiteral(" drawings");
  text += QStringLiteral(" (a fair drawing averages ") +
          QString::number(expectedGap(g->perDrawing, g->poolSize), 'f', 1) +
          QStringLiteral("; a gap this long by chance alone: ") +
          qs(chanceText(gapChance(g->perDrawing, g->poolSize, t.currentGap))) + QStringLiteral(")");
  detail_->setText(text);
  if (underMouse()) QToolTip::showText(QCursor::pos(), text, chartView_);
  if (fromClick) {
    const int row = gapsRowOf(*gaps_, t.number);
    if (row >= 0) {
      gaps_->selectRow(row);
      gaps_->scrollToItem(gaps_->item(row, 0));
    }
  }
}

QString AnalysisWindow::suggestedPath(const QString& suffix) const {
  const NumberGroup* g = currentGroup();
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
    if (painter.begin(&writer)) {
      const QRect page = painter.viewport();
      QFont font = painter.font();
      font.setPointSize(11);
      painter.setFont(font);
      const int lineHeight = painter.fontMetrics().height();
      const QRect heading(page.left(), page.top(), page.width(), lineHeight * 3);
      painter.drawText(heading, Qt::TextWordWrap, verdict_->text());
      const QRect target(page.left(), heading.bottom() + lineHeight, page.width(),
                         page.height() - heading.height() - lineHeight);
      chartView_->render(&painter, target, QRect(), Qt::KeepAspectRatio);
      ok = painter.end();
    }
  } else {
    ok = chartView_->grab().save(file, "PNG");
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

bool AnalysisWindow::saveTables(const QString& fileName) {
  QString file = fileName;
  if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".csv");
  const std::string text = csvText(frequencyCsvRows(tallies_));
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

void AnalysisWindow::printAnalysis() {
  print_(this, frequencyReport(profile_, tallies_, shownSpan_));
}

}  // namespace quinova
