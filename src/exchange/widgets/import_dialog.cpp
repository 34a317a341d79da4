/*
 * Guides an import from the choice of columns to the written history. layout_ holds the current
 * choice: showLayout copies it to the controls, readControls copies it back, and refreshPreview
 * tries it on the first records. Check reads the whole file into plan_ on the background task, and
 * Import writes that same plan. A change of the layout or of the sample choice drops the plan, so
 * a report on screen belongs to the options shown. The sample, if the history holds one, is set
 * aside by the import itself and not by the check.
 */
#include "exchange/widgets/import_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "exchange/history_exchange.h"
#include "exchange/row_reading.h"
#include "exchange/sample_import.h"
#include "exchange/widgets/background_task.h"
#include "exchange/widgets/file_choice.h"
#include "rules/entry_rules.h"
#include "shell/suite_settings.h"
#include "shell/window_placement.h"
#include "shell/window_support.h"

namespace quinova {

namespace {

// More records are read than the preview shows, since blank records give no preview row.
constexpr std::size_t kFirstRecords = 61;
// Tested before each record, not before each drawing: a record with a midday and an evening
// drawing that starts at 19 rows still adds both and ends at 21.
constexpr int kPreviewRows = 20;

}  // namespace

ImportDialog::ImportDialog(const GameProfile& profile, std::filesystem::path folder, Services& services,
                           const QString& file, QWidget* parent)
    : QDialog(parent), profile_(profile), folder_(std::move(folder)), services_(services), file_(file) {
  setObjectName(QStringLiteral("ImportDialog"));
  setWindowTitle(QStringLiteral("Import from CSV - ") + qs(profile_.appTitle));
  // The order matters here: buildControls connects to the task's signal, offerRealHistory writes
  // to the sample controls, and loadFile fills the column boxes.
  task_ = new BackgroundTask(this);
  buildControls();
  offerRealHistory();
  loadFile();
}

ImportDialog::~ImportDialog() {
  // The worker reads plan_, which goes before the task (a child) would join it.
  task_->wait();
}

// The items of these boxes carry the zero-based column as data, with -1 for "(none)". Whether a
// box offers "(none)" is kept as a property, because showLayout refills all the boxes in one loop
// and needs to know it again.
QComboBox* ImportDialog::columnBox(const char* name, bool withNone) {
  auto* box = new QComboBox(this);
  box->setObjectName(QString::fromLatin1(name));
  box->setProperty("withNone", withNone);
  connect(box, &QComboBox::currentIndexChanged, this, &ImportDialog::readControls);
  return box;
}

void ImportDialog::buildControls() {
  auto* top = new QVBoxLayout(this);
  fileLabel_ = new QLabel(this);
  fileLabel_->setObjectName(QStringLiteral("lblImportFile"));
  fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  top->addWidget(fileLabel_);

  auto* form = new QFormLayout();
  header_ = new QCheckBox(QStringLiteral("The first row holds the column names"), this);
  header_->setObjectName(QStringLiteral("chkImportHeader"));
  connect(header_, &QCheckBox::toggled, this, &ImportDialog::readControls);
  form->addRow(header_);

  dateColumn_ = columnBox("cboImportDateColumn", false);
  dateForm_ = new QComboBox(this);
  dateForm_->setObjectName(QStringLiteral("cboImportDateForm"));
  for (DateForm f : {DateForm::Automatic, DateForm::MonthDayYear, DateForm::Iso})
    dateForm_->addItem(qs(dateFormName(f)), static_cast<int>(f));
  connect(dateForm_, &QComboBox::currentIndexChanged, this, &ImportDialog::readControls);
  auto* dateRow = new QHBoxLayout();
  dateRow->addWidget(dateColumn_, 1);
  dateRow->addWidget(new QLabel(QStringLiteral("written as"), this));
  dateRow->addWidget(dateForm_);
  form->addRow(QStringLiteral("Date column:"), dateRow);

  listColumn_ = columnBox("cboImportListColumn", true);
  form->addRow(profile_.isDigit() ? QStringLiteral("Whole number in one column:")
                                  : QStringLiteral("All numbers in one column:"),
               listColumn_);
  numberColumns_ = new QLineEdit(this);
  numberColumns_->setObjectName(QStringLiteral("edtImportNumberColumns"));
  numberColumns_->setPlaceholderText(QStringLiteral("column numbers or names, separated by commas"));
  // textEdited fires for typing only, so the text that showLayout puts in does not come back
  // through readControls.
  connect(numberColumns_, &QLineEdit::textEdited, this, &ImportDialog::readControls);
  form->addRow(profile_.isDigit() ? QStringLiteral("Or one digit per column:")
                                  : QStringLiteral("Or one number per column:"),
               numberColumns_);
  extraColumn_ = columnBox("cboImportExtraColumn", true);
  // The box is created for every game and merely hidden where there is no extra ball, so
  // showLayout and readControls can handle it without asking. The digit-game boxes below are
  // treated the same way.
  if (profile_.extraBall != ExtraBall::None)
    form->addRow(qs(profile_.extraBallLabel) + QStringLiteral(" column:"), extraColumn_);
  else
    extraColumn_->hide();

  drawingColumn_ = columnBox("cboImportDrawingColumn", true);
  everyRow_ = new QComboBox(this);
  everyRow_->setObjectName(QStringLiteral("cboImportEveryRow"));
  // The data -1 stands for no fixed drawing; readControls turns a negative value into an empty
  // option.
  everyRow_->addItem(QStringLiteral("read from a column"), -1);
  everyRow_->addItem(QStringLiteral("every row is the midday drawing"),
                     static_cast<int>(DrawingOfDay::Midday));
  everyRow_->addItem(QStringLiteral("every row is the evening drawing"),
                     static_cast<int>(DrawingOfDay::Evening));
  connect(everyRow_, &QComboBox::currentIndexChanged, this, &ImportDialog::readControls);
  middayColumn_ = columnBox("cboImportMiddayColumn", true);
  eveningColumn_ = columnBox("cboImportEveningColumn", true);
  if (profile_.isDigit()) {
    auto* drawingRow = new QHBoxLayout();
    drawingRow->addWidget(drawingColumn_, 1);
    drawingRow->addWidget(everyRow_);
    form->addRow(QStringLiteral("Midday / evening column:"), drawingRow);
    form->addRow(QStringLiteral("Or midday number column:"), middayColumn_);
    form->addRow(QStringLiteral("and evening number column:"), eveningColumn_);
  } else {
    drawingColumn_->hide();
    everyRow_->hide();
    middayColumn_->hide();
    eveningColumn_->hide();
  }

  useFrom_ = new QCheckBox(QStringLiteral("From"), this);
  useFrom_->setObjectName(QStringLiteral("chkImportFrom"));
  from_ = new QDateEdit(this);
  from_->setObjectName(QStringLiteral("dteImportFrom"));
  useTo_ = new QCheckBox(QStringLiteral("to"), this);
  useTo_->setObjectName(QStringLiteral("chkImportTo"));
  to_ = new QDateEdit(this);
  to_->setObjectName(QStringLiteral("dteImportTo"));
  for (QDateEdit* edit : {from_, to_}) {
    setUpDateBox(edit);
    // Set before the signal is connected, so filling in today's date does not count as a change by
    // the user.
    edit->setDate(toQDate(services_.clock->today()));
    connect(edit, &QDateEdit::dateChanged, this, &ImportDialog::readControls);
  }
  for (QCheckBox* box : {useFrom_, useTo_})
    connect(box, &QCheckBox::toggled, this, &ImportDialog::readControls);
  auto* rangeRow = new QHBoxLayout();
  rangeRow->addWidget(useFrom_);
  rangeRow->addWidget(from_);
  rangeRow->addWidget(useTo_);
  rangeRow->addWidget(to_);
  rangeRow->addStretch(1);
  form->addRow(QStringLiteral("Only the dates:"), rangeRow);
  top->addLayout(form);

  sampleNote_ = new QLabel(this);
  sampleNote_->setObjectName(QStringLiteral("lblImportSample"));
  sampleNote_->setWordWrap(true);
  sampleNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  top->addWidget(sampleNote_);
  startReal_ =
      new QCheckBox(QStringLiteral("Start a real history (recommended); unticked, the drawings are added "
                                   "into the sample"),
                    this);
  startReal_->setObjectName(QStringLiteral("chkImportStartReal"));
  startReal_->setChecked(true);
  // The choice decides which stored drawings a check compares the file with, so an existing report
  // no longer holds. The note is then reworded to match.
  connect(startReal_, &QCheckBox::toggled, this, [this] {
    invalidateReport();
    offerRealHistory();
  });
  top->addWidget(startReal_);

  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("lblImportProblem"));
  problem_->setStyleSheet(redTextStyle(problem_, QColor(0xb0, 0x00, 0x00)));
  problem_->setWordWrap(true);
  top->addWidget(problem_);

  auto* split = new QSplitter(Qt::Vertical, this);
  preview_ = new QTableWidget(this);
  preview_->setObjectName(QStringLiteral("tblImportPreview"));
  preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  preview_->verticalHeader()->hide();
  preview_->horizontalHeader()->setStretchLastSection(true);
  split->addWidget(preview_);
  report_ = new QPlainTextEdit(this);
  report_->setObjectName(QStringLiteral("txtImportReport"));
  report_->setReadOnly(true);
  report_->setPlaceholderText(
      QStringLiteral("Press Check to read the whole file and see what would be imported."));
  split->addWidget(report_);
  top->addWidget(split, 1);

  auto* progressRow = new QHBoxLayout();
  progressLabel_ = new QLabel(this);
  progressLabel_->setObjectName(QStringLiteral("lblImportProgress"));
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("prgImport"));
  // Progress is shown in thousandths, whatever unit the work counts in.
  progress_->setRange(0, 1000);
  // Empty until a check or an import starts.
  progress_->reset();
  progressRow->addWidget(progressLabel_);
  progressRow->addWidget(progress_, 1);
  top->addLayout(progressRow);
  connect(task_, &BackgroundTask::progressed, this, [this](qint64 done, qint64 total) {
    // With 250 of 2000 done the bar stands at 125. A total of 0, as before the work has reported
    // anything, shows as 0 and avoids a division by zero.
    progress_->setValue(total > 0 ? static_cast<int>(done * 1000 / total) : 0);
  });

  auto* buttons = new QHBoxLayout();
  checkButton_ = new QPushButton(QStringLiteral("&Check"), this);
  checkButton_->setObjectName(QStringLiteral("btnImportCheck"));
  importButton_ = new QPushButton(QStringLiteral("&Import"), this);
  importButton_->setObjectName(QStringLiteral("btnImportWrite"));
  saveReportButton_ = new QPushButton(QStringLiteral("&Save Report..."), this);
  saveReportButton_->setObjectName(QStringLiteral("btnImportSaveReport"));
  closeButton_ = new QPushButton(QStringLiteral("Close"), this);
  closeButton_->setObjectName(QStringLiteral("btnImportClose"));
  buttons->addWidget(checkButton_);
  buttons->addWidget(importButton_);
  buttons->addWidget(saveReportButton_);
  buttons->addStretch(1);
  buttons->addWidget(closeButton_);
  top->addLayout(buttons);
  connect(checkButton_, &QPushButton::clicked, this, &ImportDialog::check);
  connect(importButton_, &QPushButton::clicked, this, &ImportDialog::runImport);
  connect(saveReportButton_, &QPushButton::clicked, this, &ImportDialog::saveReport);
  connect(closeButton_, &QPushButton::clicked, this, &ImportDialog::reject);
  checkButton_->setDefault(true);
  // Import and the report wait for Check.
  importButton_->setEnabled(false);
  saveReportButton_->setEnabled(false);
  resize(820, 680);
  placeWithinScreen(this, QStringLiteral("Import"));
}

// Signals are blocked because clearing and refilling change the current index, and readControls
// would then take a half-filled box for a choice. The first record sets the number of columns.
// Column 0 named Date is listed as "1: Date" with a header and as "1" without.
void ImportDialog::fillColumnBox(QComboBox* box, bool withNone) {
  const QSignalBlocker block(box);
  box->clear();
  if (withNone) box->addItem(QStringLiteral("(none)"), -1);
  const std::size_t width = records_.empty() ? 0 : records_.front().size();
  for (std::size_t c = 0; c < width; ++c) {
    QString label = QString::number(c + 1);
    if (layout_.hasHeader) label += QStringLiteral(": ") + qs(std::string(trimmed(records_.front()[c])));
    box->addItem(label, static_cast<int>(c));
  }
}

void ImportDialog::offerRealHistory() {
  const StoreResult<bool> sample = historyHoldsSample(HistoryStore(profile_, folder_));
  // A history that cannot be queried is treated as holding no sample, which hides both the note
  // and the check box.
  sample_ = sample.ok() && sample.value();
  sampleNote_->setVisible(sample_);
  startReal_->setVisible(sample_);
  if (sample_)
    sampleNote_->setText(
        startReal_->isChecked()
            ? qs(sampleWouldBeSetAsideText(HistoryStore(profile_, folder_).sampleAsidePath()))
            : QStringLiteral("The history holds the SYNTHETIC sample (invented drawings, not real "
                             "results). The drawings will be added into it, and it stays marked "
                             "SYNTHETIC while any invented drawing remains."));
}

// The check box starts ticked and keeps its state while hidden, so its tick means nothing unless a
// sample is present.
bool ImportDialog::startsRealHistory() const {
  return sample_ && startReal_->isChecked();
}

void ImportDialog::loadFile() {
  fileLabel_->setText(QStringLiteral("File: ") + file_);
  std::string error;
  records_ = readFirstRecords(file_.toStdString(), kFirstRecords, error);
  // Without records there is nothing to lay out: the reason is shown and the work buttons go off.
  // readControls also returns early in this state, so the other controls have no effect.
  if (records_.empty()) {
    problem_->setText(qs(error));
    for (QWidget* w : std::initializer_list<QWidget*>{checkButton_, importButton_, saveReportButton_})
      w->setEnabled(false);
    return;
  }
  // A layout remembered for the same columns comes before the detected one.
  layout_ = rememberedLayout().value_or(detectLayout(profile_, records_));
  showLayout();
}

void ImportDialog::showLayout() {
  // The check boxes and date boxes below emit signals as they are set. Without this flag
  // readControls would copy controls that are still half old into layout_ and lose the values not
  // yet shown.
  showing_ = true;
  header_->setChecked(layout_.hasHeader);
  for (QComboBox* box :
       {dateColumn_, listColumn_, extraColumn_, drawingColumn_, middayColumn_, eveningColumn_})
    fillColumnBox(box, box->property("withNone").toBool());
  // Looks the value up in the item data, not by position, because "(none)" shifts the positions by
  // one. A value that is not in the box selects its first entry.
  const auto select = [](QComboBox* box, int value) {
    const QSignalBlocker block(box);
    const int index = box->findData(value);
    box->setCurrentIndex(index >= 0 ? index : 0);
  };
  select(dateColumn_, layout_.dateColumn);
  select(dateForm_, static_cast<int>(layout_.dateForm));
  select(listColumn_, layout_.listColumn);
  select(extraColumn_, layout_.extraColumn);
  select(drawingColumn_, layout_.drawingColumn);
  select(everyRow_, layout_.fixedDrawing ? static_cast<int>(*layout_.fixedDrawing) : -1);
  select(middayColumn_, layout_.middayColumn);
  select(eveningColumn_, layout_.eveningColumn);
  QStringList numbers;
  // Columns are shown counting from 1 and stored counting from 0, so 0, 1, 2 reads "1, 2, 3".
  for (int c : layout_.numberColumns) numbers << QString::number(c + 1);
  numberColumns_->setText(numbers.join(QStringLiteral(", ")));
  useFrom_->setChecked(layout_.from.has_value());
  useTo_->setChecked(layout_.to.has_value());
  if (layout_.from) from_->setDate(toQDate(*layout_.from));
  if (layout_.to) to_->setDate(toQDate(*layout_.to));
  from_->setEnabled(useFrom_->isChecked());
  to_->setEnabled(useTo_->isChecked());
  showing_ = false;
  refreshPreview();
}

void ImportDialog::readControls() {
  // Ignores changes made by showLayout itself, and protects the use of the first record further
  // down.
  if (showing_ || records_.empty()) return;
  // Compared before layout_ takes the new value, since afterwards the two would be equal.
  const bool headerChanged = header_->isChecked() != layout_.hasHeader;
  layout_.hasHeader = header_->isChecked();
  layout_.dateColumn = dateColumn_->currentData().toInt();
  layout_.dateForm = static_cast<DateForm>(dateForm_->currentData().toInt());
  layout_.listColumn = listColumn_->currentData().toInt();
  layout_.extraColumn = extraColumn_->currentData().toInt();
  layout_.drawingColumn = drawingColumn_->currentData().toInt();
  const int every = everyRow_->currentData().toInt();
  layout_.fixedDrawing = every < 0 ? std::nullopt : std::optional(static_cast<DrawingOfDay>(every));
  layout_.middayColumn = middayColumn_->currentData().toInt();
  layout_.eveningColumn = eveningColumn_->currentData().toInt();
  layout_.numberColumns.clear();
  std::vector<std::string> names = records_.front();
  // Without a header the first record is data, and its values must not pass for column names. The
  // list keeps its length, so it still tells how many columns there are.
  if (!layout_.hasHeader) names.assign(names.size(), std::string());
  QString unknown;
  for (const QString& part : numberColumns_->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    // Columns are added in the order typed, which becomes the order of the numbers in the drawing.
    // A part that matches no column is left out and named to the user; of several, the last one is
    // named.
    if (auto c = findColumn(part.toStdString(), names))
      layout_.numberColumns.push_back(*c);
    else
      unknown = part.trimmed();
  }
  from_->setEnabled(useFrom_->isChecked());
  to_->setEnabled(useTo_->isChecked());
  layout_.from = useFrom_->isChecked() ? std::optional(fromQDate(from_->date())) : std::nullopt;
  layout_.to = useTo_->isChecked() ? std::optional(fromQDate(to_->date())) : std::nullopt;
  if (headerChanged) {
    showLayout();  // the column names come and go with the header
    return;
  }
  refreshPreview();
  // Comes after refreshPreview, which sets the problem text itself and would overwrite this one.
  if (!unknown.isEmpty()) problem_->setText(QStringLiteral("There is no column \"%1\".").arg(unknown));
}

void ImportDialog::refreshPreview() {
  // The report was made with the layout as it stood before, so it goes before anything else is
  // shown.
  invalidateReport();
  const int width = records_.empty() ? 0 : static_cast<int>(records_.front().size());
  const auto problem = layoutProblem(profile_, layout_, width);
  problem_->setText(problem ? QStringLiteral("The layout is not complete: ") + qs(*problem) + QLatin1Char('.')
                            : QString());
  // Check needs a complete layout and an idle task.
  checkButton_->setEnabled(!problem && !task_->running());

  QStringList headers{QStringLiteral("Row"), QStringLiteral("Date")};
  if (profile_.isDigit()) headers << QStringLiteral("Drawing");
  headers << QStringLiteral("Numbers") << QStringLiteral("Note");
  preview_->clear();
  preview_->setColumnCount(static_cast<int>(headers.size()));
  preview_->setHorizontalHeaderLabels(headers);
  // The columns fit their texts and the Note takes the rest, whatever the
  // options chosen before.
  preview_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  preview_->horizontalHeader()->setSectionResizeMode(preview_->columnCount() - 1, QHeaderView::Stretch);
  preview_->setRowCount(0);
  // With an incomplete layout the table keeps its headings but stays empty, and only the problem
  // text explains why.
  if (problem) return;
  const Date today = services_.clock->today();
  std::vector<RowDrawing> drawings;
  const std::size_t start = layout_.hasHeader ? 1 : 0;
  // Starts at the record after the header, if there is one. Rows go through the same readRow as
  // described by the layout, so the notes give its reasons for refusal.
  for (std::size_t r = start; r < records_.size() && preview_->rowCount() < kPreviewRows; ++r) {
    drawings.clear();
    readRow(profile_, layout_, records_[r], today, drawings);
    for (const RowDrawing& d : drawings) {
      const int row = preview_->rowCount();
      preview_->insertRow(row);
      int column = 0;
      // Fills the cells from left to right, so the calls below must follow the order of the
      // headings, including the Drawing column that only digit games have. The table takes
      // ownership of the items.
      const auto put = [&](const QString& text) {
        preview_->setItem(row, column++, new QTableWidgetItem(text));
      };
      // Counts records from 1 and includes the header and blank ones. With a header, the first
      // data row is therefore row 2.
      put(QString::number(r + 1));
      preview_->item(row, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      const bool drawing = d.kind == RowDrawing::Kind::Drawing;
      // A row that gives no drawing shows what it holds, as in the file.
      const RowCells cells = drawing ? RowCells{} : rowCells(profile_, layout_, records_[r]);
      put(drawing ? qs(isoDateText(d.record.gameDate)) : qs(cells.date));
      if (profile_.isDigit()) put(drawing ? qs(d.record.instance) : qs(cells.drawing));
      put(drawing ? qs(drawingText(profile_, d.record)) : qs(cells.numbers));
      put(d.kind == RowDrawing::Kind::Refused        ? QStringLiteral("refused: ") + qs(d.reason)
          : d.kind == RowDrawing::Kind::OutsideDates ? QStringLiteral("outside the chosen dates")
          : d.kind == RowDrawing::Kind::NoNumbers    ? QStringLiteral("no numbers: no drawing")
                                                     : QString());
    }
  }
}

// Drops the checked plan along with everything on screen that came from it, and switches Import
// off until the next check. Without a plan there is nothing to undo, so frequent calls while
// typing cost little.
void ImportDialog::invalidateReport() {
  if (!plan_) return;
  plan_.reset();
  report_->clear();
  // The bar told of the report now dropped.
  if (!task_->running()) progress_->reset();
  importButton_->setEnabled(false);
  saveReportButton_->setEnabled(false);
}

// Locks the layout controls while the task works, because an edit to them would reach
// invalidateReport and drop the plan in use.
void ImportDialog::setBusy(bool busy) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{header_, dateColumn_, dateForm_, listColumn_, numberColumns_,
                                       extraColumn_, drawingColumn_, everyRow_, middayColumn_, eveningColumn_,
                                       useFrom_, useTo_, from_, to_, checkButton_, closeButton_})
    w->setEnabled(!busy);
  if (!busy) {
    // The loop above has just enabled both date boxes, so they are set back to follow their check
    // boxes.
    from_->setEnabled(useFrom_->isChecked());
    to_->setEnabled(useTo_->isChecked());
  }
  // Off in both directions: whether they come back depends on how the work ended, so callers
  // enable them after this call.
  importButton_->setEnabled(false);
  saveReportButton_->setEnabled(false);
  if (busy) progress_->setValue(0);
}

void ImportDialog::check() {
  // Refuses a second start while work is running, and a layout that the preview has already shown
  // to be incomplete.
  if (task_->running() || layoutProblem(profile_, layout_, static_cast<int>(records_.front().size()))) return;
  plan_ = std::make_unique<ImportPlan>();
  setBusy(true);
  progressLabel_->setText(QStringLiteral("Reading the file..."));
  // The worker gets a plain pointer while the dialog keeps ownership. The destructor waits for the
  // task, so the plan is still there until the work has ended.
  ImportPlan* plan = plan_.get();
  const auto profile = &profile_;
  // The folder, file, layout, date and sample choice are copied for the worker, so it reads
  // neither the controls nor the dialog's members from its thread. The profile is passed by
  // address and must outlive the work.
  const auto folder = folder_;
  const std::filesystem::path file = file_.toStdString();
  const ImportLayout layout = layout_;
  const Date today = services_.clock->today();
  const bool startReal = startsRealHistory();
  const bool started = task_->start(
      [=](const BackgroundTask::Progress& progress) {
        // The worker opens a store of its own and shares none with the window's thread.
        const HistoryStore store(*profile, folder);
        return startReal ? planImportBesideSample(store, file, layout, today, *plan, progress)
                         : planImport(store, file, layout, today, *plan, progress);
      },
      [this](const StoreStatus& status) {
        setBusy(false);
        progressLabel_->setText(QString());
        if (!status) {
          // A plan whose reading failed is not kept; with Import already off, the user can only
          // check again or close.
          plan_.reset();
          progress_->reset();
          message(status.message, PromptIcon::Critical);
          return;
        }
        progress_->setValue(1000);
        QString lead;
        if (startsRealHistory())
          lead = qs(sampleWouldBeSetAsideText(HistoryStore(profile_, folder_).sampleAsidePath())) +
                 QStringLiteral("\n\n");
        else if (sample_)
          lead =
              QStringLiteral("The drawings will be added into the SYNTHETIC sample history, as chosen.\n\n");
        // The flag is false for a plan that is still to be written; runImport passes true for the
        // same report once it has been.
        report_->setPlainText(lead + qs(reportText(plan_->report(), false)));
        // Import is offered only if there is something to add, but the report can be saved either
        // way, for instance to keep a list of refused rows.
        importButton_->setEnabled(plan_->report().toAdd > 0);
        saveReportButton_->setEnabled(true);
        importButton_->setDefault(plan_->report().toAdd > 0);
        emit checked();
      });
  if (!started) {
    // The work never began, so nothing holds the pointer to this plan and it can go at once.
    plan_.reset();
    threadRefused("The file could not be checked");
  }
}

// Undoes the setBusy(true) made before the start. Import and Save Report stay off afterwards, so a
// caller that still has a valid plan must enable them again, as runImport does.
void ImportDialog::threadRefused(const std::string& what) {
  setBusy(false);
  progressLabel_->setText(QString());
  message(what + ": the system refused to start a thread for the work. Close other programs and try again.",
          PromptIcon::Exclamation);
}

void ImportDialog::runImport() {
  // Import writes only what a check has planned; the file is not read again with other options in
  // between.
  if (!plan_ || task_->running()) return;
  setBusy(true);
  progressLabel_->setText(QStringLiteral("Writing %1 drawings...").arg(plan_->report().toAdd));
  ImportPlan* plan = plan_.get();
  const auto profile = &profile_;
  const auto folder = folder_;
  // The sample is set aside just before the write, and only when there is
  // something to write.
  const bool startReal = startsRealHistory();
  // Fixed before the work starts, so that the message afterwards names the very path the sample
  // was moved to.
  const std::filesystem::path aside =
      startReal ? HistoryStore(profile_, folder_).sampleAsidePath() : std::filesystem::path();
  // Shared by the worker, which sets it, and the completion function, which reads it. The two do
  // not overlap, because the task joins the thread before it calls the completion function.
  auto setAside = std::make_shared<bool>(false);
  const bool started = task_->start(
      [=](const BackgroundTask::Progress& progress) {
        HistoryStore store(*profile, folder);
        if (startReal) {
          const StoreStatus status = store.setSampleAside(aside);
          // If the sample cannot be set aside, nothing is written, and the flag stays false so
          // that no message claims otherwise.
          if (!status) return status;
          *setAside = true;
        }
        return writeImport(store, *plan, progress);
      },
      [this, aside, setAside](const StoreStatus& status) {
        const std::string asideText = *setAside ? "\n\n" + sampleSetAsideText(aside) : std::string();
        // Looked at before the status, because the sample may have been set aside and the write
        // may have failed after that. The history has then changed all the same, so listeners are
        // told. Clearing sample_ also keeps a second try from setting the sample aside again.
        if (*setAside) {
          sample_ = false;
          sampleNote_->hide();
          startReal_->hide();
          emit historyImported();
        }
        setBusy(false);
        progressLabel_->setText(QString());
        if (!status) {
          // The plan is kept after a failed write, so Import can be pressed again without a new
          // check and the report can still be saved.
          saveReportButton_->setEnabled(true);
          importButton_->setEnabled(true);
          message(appendFailedMessage(status).text + asideText, PromptIcon::Critical);
          emit importFinished();
          return;
        }
        progress_->setValue(1000);
        const std::int64_t added = plan_->report().toAdd;
        // asideText starts with two line breaks that separate it from the message text; at the top
        // of the report they are cut off with substr(2).
        report_->setPlainText(
            (asideText.empty() ? QString() : qs(asideText.substr(2)) + QStringLiteral("\n\n")) +
            qs(reportText(plan_->report(), true)));
        saveReportButton_->setEnabled(true);
        // Only a layout that led to a successful import is remembered for the next file.
        rememberLayout();
        // If the sample was set aside, the signal has already gone out above, so each import
        // announces itself once.
        if (!*setAside) emit historyImported();
        message(std::to_string(added) + (added == 1 ? " drawing was" : " drawings were") +
                    " added to the history." + asideText,
                PromptIcon::Information);
        emit importFinished();
      });
  if (!started) {
    threadRefused("Nothing was imported");
    // The plan was not touched, so both buttons return to what they were before the attempt.
    importButton_->setEnabled(true);
    saveReportButton_->setEnabled(true);
  }
}

void ImportDialog::saveReport() {
  if (report_->toPlainText().isEmpty()) return;
  // The suggested name is the whole file name plus an ending, so results.csv gives
  // results.csv.report.txt and the source file is not offered for overwriting.
  const auto file = chooseFileToWrite(services_, this, QStringLiteral("Save the Import Report"),
                                      file_ + QStringLiteral(".report.txt"));
  if (!file) return;
  QFile out(*file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) ||
      out.write(report_->toPlainText().toUtf8()) < 0) {
    message("The report could not be saved to \"" + file->toStdString() + "\" (" +
                out.errorString().toStdString() + ").",
            PromptIcon::Critical);
  }
}

void ImportDialog::message(const std::string& text, PromptIcon icon) {
  services_.prompts->message(this, qs(text), qs(profile_.appTitle), icon);
}

// Stores the layout along with the first record of the file, under keys that contain the program's
// name, so each program keeps its own. rememberedLayout builds the same keys and the same joined
// text, so a change in one must be made in both.
void ImportDialog::rememberLayout() const {
  QSettings settings(SuiteSettings().fileName(), QSettings::IniFormat);
  const QString group = QStringLiteral("Import/") + qs(profile_.programName);
  settings.setValue(group + QStringLiteral("Layout"), qs(layoutToText(layout_)));
  QStringList header;
  for (const std::string& name : records_.front()) header << qs(name);
  settings.setValue(group + QStringLiteral("Header"), header.join(QLatin1Char(',')));
}

std::optional<ImportLayout> ImportDialog::rememberedLayout() const {
  // The layout chosen last time, for a file of the same columns.
  QSettings settings(SuiteSettings().fileName(), QSettings::IniFormat);
  const QString group = QStringLiteral("Import/") + qs(profile_.programName);
  QStringList header;
  for (const std::string& name : records_.front()) header << qs(name);
  // The joined first record must match exactly, including the order of the columns. For a file
  // without a header that record is data, so only a file that begins with the same values matches.
  if (settings.value(group + QStringLiteral("Header")).toString() != header.join(QLatin1Char(',')))
    return std::nullopt;
  auto layout = layoutFromText(settings.value(group + QStringLiteral("Layout")).toString().toStdString());
  // Stored text that cannot be parsed, or that gives an incomplete layout for this game, counts as
  // nothing remembered, and loadFile falls back to detection.
  if (!layout || layoutProblem(profile_, *layout, static_cast<int>(header.size()))) return std::nullopt;
  return layout;
}

void ImportDialog::closeEvent(QCloseEvent* event) {
  // A write under way finishes first; it cannot be left half done.
  if (task_->running()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// The Escape key and the Close button arrive here, so the wait for running work has to be enforced
// here as well as in closeEvent.
void ImportDialog::reject() {
  if (task_->running()) return;
  QDialog::reject();
}

}  // namespace quinova
