/*
 * Lets the user write the history, whole or between two dates, to a CSV file. The constructor
 * builds the controls, and exportFile does the work in one pass: look for invented drawings, ask
 * for the file, write, report, close. The write runs on the window's own thread. The profile and
 * services are held by reference and must outlive the dialog.
 */
#include "exchange/widgets/export_dialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "exchange/history_exchange.h"
#include "exchange/sample_import.h"
#include "exchange/widgets/file_choice.h"
#include "shell/window_support.h"

namespace quinova {

ExportDialog::ExportDialog(const GameProfile& profile, std::filesystem::path folder, Services& services,
                           QWidget* parent)
    : QDialog(parent), profile_(profile), folder_(std::move(folder)), services_(services) {
  setObjectName(QStringLiteral("ExportDialog"));
  setWindowTitle(QStringLiteral("Export to CSV - ") + qs(profile_.appTitle));
  auto* top = new QVBoxLayout(this);
  top->addWidget(
      new QLabel(QStringLiteral("Writes the history in date order, one drawing per row, with a header "
                                "and ISO dates."),
                 this));
  const Date today = services_.clock->today();
  const QDate todayDate = toQDate(today);
  auto* range = new QHBoxLayout();
  useFrom_ = new QCheckBox(QStringLiteral("Only from"), this);
  useFrom_->setObjectName(QStringLiteral("chkExportFrom"));
  // The boxes start out covering the last year, but they limit nothing until their check boxes are
  // ticked.
  from_ = new QDateEdit(todayDate.addYears(-1), this);
  from_->setObjectName(QStringLiteral("dteExportFrom"));
  useTo_ = new QCheckBox(QStringLiteral("to"), this);
  useTo_->setObjectName(QStringLiteral("chkExportTo"));
  to_ = new QDateEdit(todayDate, this);
  to_->setObjectName(QStringLiteral("dteExportTo"));
  for (QDateEdit* edit : {from_, to_}) {
    setUpDateBox(edit);
    // Matches the unticked check boxes; from here on the toggled signals below keep each date box
    // in step.
    edit->setEnabled(false);
  }
  connect(useFrom_, &QCheckBox::toggled, from_, &QWidget::setEnabled);
  connect(useTo_, &QCheckBox::toggled, to_, &QWidget::setEnabled);
  range->addWidget(useFrom_);
  range->addWidget(from_);
  range->addWidget(useTo_);
  range->addWidget(to_);
  range->addStretch(1);
  top->addLayout(range);
  auto* buttons = new QHBoxLayout();
  auto* exportButton = new QPushButton(QStringLiteral("&Export..."), this);
  exportButton->setObjectName(QStringLiteral("btnExportWrite"));
  exportButton->setDefault(true);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("btnExportClose"));
  buttons->addStretch(1);
  buttons->addWidget(exportButton);
  buttons->addWidget(close);
  top->addLayout(buttons);
  connect(exportButton, &QPushButton::clicked, this, &ExportDialog::exportFile);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void ExportDialog::exportFile() {
  // A sample's export says so in its suggested name and in the message.
  const StoreResult<bool> invented = historyHoldsSample(HistoryStore(profile_, folder_));
  // If the check itself fails, the export goes on as for a history without a sample.
  const bool synthetic = invented.ok() && invented.value();
  const auto file =
      chooseFileToWrite(services_, this, QStringLiteral("Export to CSV"),
                        qs(profile_.programName) + (synthetic ? QStringLiteral("-SYNTHETIC-sample.csv")
                                                              : QStringLiteral("-history.csv")));
  // Cancelling the file choice leaves the dialog open with its dates as they were.
  if (!file) return;
  // An unticked box passes no limit for that side, so with both unticked the whole history is
  // written.
  const std::optional<Date> from =
      useFrom_->isChecked() ? std::optional(fromQDate(from_->date())) : std::nullopt;
  const std::optional<Date> to = useTo_->isChecked() ? std::optional(fromQDate(to_->date())) : std::nullopt;
  std::int64_t written = 0;
  const StoreStatus status =
      exportHistory(HistoryStore(profile_, folder_), file->toStdString(), from, to, &written);
  // On failure the dialog stays open, so another file or range can be tried.
  if (!status) {
    services_.prompts->message(this, qs(status.message), qs(profile_.appTitle), PromptIcon::Critical);
    return;
  }
  // The file name is filled in after the count. The other way round, a name containing %1 would be
  // taken for the place of the count.
  services_.prompts->message(
      this,
      QStringLiteral("%1 drawings were written to \"%2\".").arg(written).arg(*file) +
          (synthetic ? QStringLiteral(" The history holds the SYNTHETIC sample: these are "
                                      "invented drawings, not real results.")
                     : QString()),
      qs(profile_.appTitle), PromptIcon::Information);
  // Emitted before accept, while the dialog is still open, and only after a successful write.
  emit exported(*file);
  accept();
}

}  // namespace quinova
