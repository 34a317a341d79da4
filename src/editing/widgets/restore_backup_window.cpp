/*
 * Compares the backup with the current history, and puts the backup back or undoes the last
 * restore when the user confirms. refresh fills the window and decides which buttons are enabled.
 * restoreClick and undoClick take the same path: read the summary again, ask, run the change under
 * the wait cursor, then report. A successful change ends in afterChange, which brings the main
 * window, an open browse window and this window up to date. showRestoreBackup keeps to one window
 * per owner.
 */
#include "editing/widgets/restore_backup_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/widgets/dialog_parts.h"
#include "editing/edit_texts.h"
#include "editing/widgets/browse_drawings_window.h"
#include "editing/widgets/busy_cursor.h"
#include "shell/dialog_host.h"
#include "shell/window_placement.h"
#include "store/history_editing.h"

namespace quinova {

namespace {

// Serves as the window's object name and as the key showRestoreBackup searches by; if the two
// differed, each call would open another window.
constexpr const char* kWindowName = "frmRestoreBackup";
// The list shows this many differences; the rest are counted.
constexpr std::size_t kListedDifferences = 2000;

QString joinedLines(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts << qs(line);
  return texts.join(QLatin1Char('\n'));
}

}  // namespace

RestoreBackupWindow::RestoreBackupWindow(DialogHost& host)
    : QDialog(host.hostWindow()),
      host_(host),
      store_(std::make_unique<HistoryStore>(host.profile(), host.historyFolder())) {
  setObjectName(QString::fromLatin1(kWindowName));
  setUpDialogWindow(this, host, host.profile().appTitle + " - Restore Backup");

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("lblBackupSummary"));
  summary_->setWordWrap(true);
  // Wrapped labels get their height from the width; room for the three lines
  // of a summary keeps a layout pass from clipping them.
  summary_->setMinimumHeight(summary_->fontMetrics().lineSpacing() * 4);
  summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  differences_ = new QListWidget(this);
  differences_->setObjectName(QStringLiteral("lstDifferences"));
  // Lets the list measure one item instead of each of up to 2,001.
  differences_->setUniformItemSizes(true);
  undoSummary_ = new QLabel(this);
  undoSummary_->setObjectName(QStringLiteral("lblUndoSummary"));
  undoSummary_->setWordWrap(true);

  restore_ = new QPushButton(QStringLiteral("Restore Backup"), this);
  restore_->setObjectName(QStringLiteral("cmdRestore"));
  restore_->setToolTip(QStringLiteral("Put the backup back in place of the current history"));
  undo_ = new QPushButton(QStringLiteral("Undo Last Restore"), this);
  undo_->setObjectName(QStringLiteral("cmdUndoRestore"));
  undo_->setToolTip(QStringLiteral("Put back the history as it stood before the last restore"));
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("cmdClose"));
  connect(restore_, &QPushButton::clicked, this, &RestoreBackupWindow::restoreClick);
  connect(undo_, &QPushButton::clicked, this, &RestoreBackupWindow::undoClick);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(restore_);
  buttons->addWidget(undo_);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(summary_);
  layout->addWidget(differences_, 1);
  layout->addWidget(undoSummary_);
  layout->addLayout(buttons);
  resize(640, 460);
  placeWithinScreen(this, QStringLiteral("RestoreBackup"));
  refresh();
}

RestoreBackupWindow::~RestoreBackupWindow() = default;

// The backup and the copy kept before a restore are handled separately, so either button can be
// enabled without the other. When the backup cannot be summarized, its message takes the place of
// the summary, the list stays empty and Restore Backup is disabled.
void RestoreBackupWindow::refresh() {
  const GameProfile& profile = host_.profile();
  differences_->clear();
  auto backup = summarizeBackup(*store_);
  if (!backup.ok()) {
    summary_->setText(qs(backup.status().message));
    restore_->setEnabled(false);
  } else {
    summary_->setText(joinedLines(copySummaryLines(profile, backup.value(), true)));
    std::vector<std::string> lines = differenceLines(profile, backup.value().difference);
    if (lines.size() > kListedDifferences) {
      // Counted before the list is cut, since afterwards the excess is gone. With 2,500
      // differences the list shows 2,000 and then "and 500 more".
      const std::size_t more = lines.size() - kListedDifferences;
      lines.resize(kListedDifferences);
      lines.push_back("and " + std::to_string(more) + " more");
    }
    QStringList items;
    for (const std::string& line : lines) items << qs(line);
    differences_->addItems(items);
    restore_->setEnabled(true);
  }
  const bool kept = hasBeforeRestoreCopy(*store_);
  // Depends only on whether the copy exists. If it exists but cannot be summarized, the button
  // stays enabled and the label shows the store's message.
  undo_->setEnabled(kept);
  if (!kept) {
    undoSummary_->setText(QStringLiteral("No restore to undo."));
    return;
  }
  auto copy = summarizeBeforeRestore(*store_);
  undoSummary_->setText(copy.ok() ? joinedLines(copySummaryLines(profile, copy.value(), false))
                                  : qs(copy.status().message));
}

// Runs only after a change that succeeded. The history is marked stale before the message appears,
// so the mark does not wait for the user to dismiss it.
void RestoreBackupWindow::afterChange(const std::string& done) {
  host_.markHistoryStale();
  showMessage(host_, this, {done, DialogIcon::Information});
  // The browse window is found by type among the owner's direct children, so it must have the host
  // window as its parent to be refreshed here.
  if (QWidget* owner = host_.hostWindow())
    if (auto* browse = owner->findChild<BrowseDrawingsWindow*>(QString(), Qt::FindDirectChildrenOnly))
      browse->refresh();
  refresh();
}

// Summarizes the backup again rather than relying on the last refresh, so the question describes
// the backup as it is at the click.
void RestoreBackupWindow::restoreClick() {
  auto backup = summarizeBackup(*store_);
  QPointer<RestoreBackupWindow> self(this);
  if (!backup.ok()) {
    showMessage(host_, this, {backup.status().message, DialogIcon::Exclamation});
    // Brings the text and the buttons in line with the failure just reported, provided the window
    // still exists after the message.
    if (self) refresh();
    return;
  }
  if (!host_.services().prompts->question(this, qs(restoreQuestion(backup.value())),
                                          qs(host_.profile().appTitle)))
    return;
  // The wait cursor starts only after the question has been answered, so it covers the restore and
  // not the wait for the user.
  const StoreStatus status = withBusyCursor([&] { return restoreBackup(*store_); });
  if (!self) return;
  if (!status) {
    // A failed restore skips afterChange: the history is not marked stale and the window keeps
    // what it showed.
    showMessage(host_, this, {changeFailedText(status, EditAction::Restore), DialogIcon::Critical});
    return;
  }
  // The text is built from the store after the restore, so it can only be asked for here.
  afterChange(restoredText(*store_));
}

// Mirrors restoreClick, but reads and puts back the copy kept from before the last restore instead
// of the backup.
void RestoreBackupWindow::undoClick() {
  auto copy = summarizeBeforeRestore(*store_);
  QPointer<RestoreBackupWindow> self(this);
  if (!copy.ok()) {
    showMessage(host_, this, {copy.status().message, DialogIcon::Exclamation});
    if (self) refresh();
    return;
  }
  if (!host_.services().prompts->question(this, qs(undoQuestion(copy.value())), qs(host_.profile().appTitle)))
    return;
  const StoreStatus status = withBusyCursor([&] { return undoRestore(*store_); });
  if (!self) return;
  if (!status) {
    showMessage(host_, this, {changeFailedText(status, EditAction::UndoRestore), DialogIcon::Critical});
    return;
  }
  afterChange(undoneText());
}

RestoreBackupWindow* showRestoreBackup(DialogHost& host) {
  // Without an owner there is nothing to search, so a new window is made on each call.
  QWidget* owner = host.hostWindow();
  auto* window = owner ? owner->findChild<RestoreBackupWindow*>(QString::fromLatin1(kWindowName),
                                                                Qt::FindDirectChildrenOnly)
                       : nullptr;
  // A new window has already run refresh in its constructor; one that was open may show an
  // outdated comparison and needs it here.
  if (!window)
    window = new RestoreBackupWindow(host);
  else
    window->refresh();
  window->show();
  // For a window that is already visible show changes nothing, so these calls are what bring it to
  // the front.
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace quinova
