/*
 * Lists the stored drawings in a sortable table, narrows them by date range and number, and starts
 * corrections and deletions. A search runs from the boxes through filterFromBoxes into the table
 * model, and showCount then reports the result and sets the buttons. The model, the deletions and
 * the correction dialog share one store object, so a change is followed by a refresh to bring the
 * table in line with it. The window does not block its owner, and showBrowseDrawings reuses one
 * that already exists.
 */
#include "editing/widgets/browse_drawings_window.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/widgets/dialog_parts.h"
#include "editing/edit_texts.h"
#include "editing/widgets/busy_cursor.h"
#include "editing/widgets/correct_drawing_dialog.h"
#include "editing/widgets/drawings_table_model.h"
#include "rules/entry_rules.h"
#include "shell/dialog_host.h"
#include "shell/window_placement.h"
#include "shell/window_support.h"

namespace quinova {

namespace {

// Serves as the object name and as the key showBrowseDrawings searches by, so both must use this
// constant or a second window would open.
constexpr const char* kWindowName = "frmBrowseDrawings";

// The box starts disabled because its check box starts unticked; the toggled connections in the
// constructor keep the two in step. The width is that of a long date plus 40 pixels for what
// surrounds the text.
QDateEdit* makeDateEdit(QWidget* parent, const char* name, Date date) {
  auto* edit = new QDateEdit(toQDate(date), parent);
  edit->setObjectName(QString::fromLatin1(name));
  setUpDateBox(edit);
  edit->setEnabled(false);
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("12/30/2026")) + 40);
  return edit;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* text, const char* tip) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(QString::fromUtf8(tip));
  return button;
}

}  // namespace

// The store is opened on the host's folder but is this window's own object, so the host learns of
// a deletion only by being told.
BrowseDrawingsWindow::BrowseDrawingsWindow(DialogHost& host)
    : QDialog(host.hostWindow()), host_(host), store_(host.profile(), host.historyFolder()) {
  const GameProfile& profile = host.profile();
  setObjectName(QString::fromLatin1(kWindowName));
  setUpDialogWindow(this, host, profile.appTitle + " - Browse Drawings");
  const Date today = host.services().clock->today();

  useFrom_ = new QCheckBox(QStringLiteral("From:"), this);
  useFrom_->setObjectName(QStringLiteral("chkFrom"));
  from_ = makeDateEdit(this, "dteFrom", today);
  useTo_ = new QCheckBox(QStringLiteral("To:"), this);
  useTo_->setObjectName(QStringLiteral("chkTo"));
  to_ = makeDateEdit(this, "dteTo", today);
  connect(useFrom_, &QCheckBox::toggled, from_, &QWidget::setEnabled);
  connect(useTo_, &QCheckBox::toggled, to_, &QWidget::setEnabled);

  number_ = new QLineEdit(this);
  number_->setObjectName(QStringLiteral("txtNumber"));
  // A digit game takes a whole straight number, one character per ball; other games take a single
  // number of up to two digits.
  number_->setMaxLength(profile.isDigit() ? profile.ballCount : 2);
  number_->setFixedWidth(profile.isDigit() ? 70 : 50);
  number_->setToolTip(profile.isDigit() ? QStringLiteral("Only the drawings of this straight number")
                                        : QStringLiteral("Only the drawings holding this number"));
  auto* numberLabel = new QLabel(
      profile.isDigit() ? QStringLiteral("Straight number:") : QStringLiteral("Holding number:"), this);
  numberLabel->setObjectName(QStringLiteral("lblNumber"));
  numberLabel->setBuddy(number_);

  auto* find = makeButton(this, "cmdFind", "Find", "Show the drawings that match");
  auto* all = makeButton(this, "cmdShowAll", "Show All", "Show every drawing");
  connect(find, &QPushButton::clicked, this, &BrowseDrawingsWindow::findClick);
  connect(all, &QPushButton::clicked, this, &BrowseDrawingsWindow::showAllClick);
  connect(number_, &QLineEdit::returnPressed, this, &BrowseDrawingsWindow::findClick);

  auto* filters = new QHBoxLayout();
  for (QWidget* w :
       std::initializer_list<QWidget*>{useFrom_, from_, useTo_, to_, numberLabel, number_, find, all})
    filters->addWidget(w);
  filters->addStretch();

  model_ = new DrawingsTableModel(store_, this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("tblDrawings"));
  table_->setModel(model_);
  // Selecting whole rows matters to the code below: selectedRows() counts only rows in which every
  // column is selected.
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setAlternatingRowColors(true);
  table_->setWordWrap(false);
  // Fixed row heights keep a 100,000-row table as quick as a short one.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(22);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->horizontalHeader()->setDefaultSectionSize(profile.isDigit() ? 110 : 64);
  table_->setColumnWidth(0, 100);
  table_->setColumnWidth(1, 100);
  table_->horizontalHeader()->setStretchLastSection(true);
  // A click on a column's heading sorts by it; newest first to begin with.
  table_->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
  // Turning sorting on sorts at once by the current indicator, so the indicator has to be set
  // before this line.
  table_->setSortingEnabled(true);
  // Connected after setModel, because setting a model gives the table a new selection model and a
  // connection to the old one would stay silent.
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &BrowseDrawingsWindow::updateButtons);
  connect(table_, &QTableView::doubleClicked, this, &BrowseDrawingsWindow::correctClick);
  // Delete in the table asks as the Delete... button does; Ctrl+A (select
  // all) is the table's own.
  auto* deleteKey = new QShortcut(QKeySequence::Delete, table_, nullptr, nullptr, Qt::WidgetShortcut);
  // WidgetShortcut limits the key to the table having the focus, so Delete in the number box still
  // edits the text there.
  deleteKey->setObjectName(QStringLiteral("deleteKey"));
  connect(deleteKey, &QShortcut::activated, this, [this] {
    // The key works independently of the button, so the button's state is checked here to apply
    // the same condition.
    if (deleteButton_->isEnabled()) deleteClick();
  });

  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("lblCount"));
  correctButton_ = makeButton(this, "cmdCorrect", "Correct...", "Correct the selected drawing");
  deleteButton_ = makeButton(this, "cmdDelete", "Delete...", "Delete the selected drawings");
  auto* close = makeButton(this, "cmdClose", "Close", "Close this window");
  connect(correctButton_, &QPushButton::clicked, this, &BrowseDrawingsWindow::correctClick);
  connect(deleteButton_, &QPushButton::clicked, this, &BrowseDrawingsWindow::deleteClick);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  auto* bottom = new QHBoxLayout();
  bottom->addWidget(count_);
  bottom->addStretch();
  bottom->addWidget(correctButton_);
  bottom->addWidget(deleteButton_);
  bottom->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addLayout(filters);
  layout->addWidget(table_);
  layout->addLayout(bottom);
  resize(profile.isDigit() ? 640 : 720, 560);
  placeWithinScreen(this, QStringLiteral("Browse"));
  // Comes last because it writes the count label and switches the two buttons, which must exist by
  // then.
  refresh();
}

BrowseDrawingsWindow::~BrowseDrawingsWindow() = default;

// The icon arrives as an int and is cast straight back, so callers must pass the value of a
// DialogIcon.
void BrowseDrawingsWindow::message(const std::string& text, int icon) {
  showMessage(host_, this, {text, static_cast<DialogIcon>(icon)});
}

// Returns nothing when an entry is refused, after the user has been told why, so the caller only
// has to stop. An unticked date leaves that end open, and an empty number box adds no condition.
std::optional<DrawingFilter> BrowseDrawingsWindow::filterFromBoxes() {
  const GameProfile& profile = host_.profile();
  DrawingFilter filter;
  if (useFrom_->isChecked()) filter.from = fromQDate(from_->date());
  if (useTo_->isChecked()) filter.to = fromQDate(to_->date());
  // Equal dates pass, so a single day can be asked for.
  if (filter.from && filter.to && *filter.from > *filter.to) {
    message("The From date comes after the To date: please choose another date",
            int(DialogIcon::Exclamation));
    return std::nullopt;
  }
  const std::string text = number_->text().trimmed().toStdString();
  if (text.empty()) return filter;
  if (profile.isDigit()) {
    const std::optional<int> digits = boxNumber(text, profile.ballCount);
    // The length is checked as well as the value, because a short entry such as 734 in a
    // four-digit game is a number but not a straight one.
    if (!digits || text.size() != static_cast<std::size_t>(profile.ballCount)) {
      message("A straight number has " + std::to_string(profile.ballCount) + " digits, as in " +
                  std::string(static_cast<std::size_t>(profile.ballCount), '7') + ".",
              int(DialogIcon::Exclamation));
      return std::nullopt;
    }
    // Kept as text so that leading zeros survive: 0734 stays 0734 and does not become 734.
    filter.straight = text;
  } else {
    const std::optional<int> value = boxNumber(text, 2);
    // One box serves both number ranges, so the larger upper limit applies: with limits of 50 and
    // 20, 35 is accepted.
    const int high = std::max(profile.highNumber, profile.extraHigh);
    if (!value || *value < profile.lowNumber || *value > high) {
      message("Only Numbers from " + std::to_string(profile.lowNumber) + " - " + std::to_string(high) +
                  " are allowed!",
              int(DialogIcon::Exclamation));
      return std::nullopt;
    }
    filter.number = *value;
  }
  return filter;
}

// A refused entry leaves the table and the count as they were.
void BrowseDrawingsWindow::findClick() {
  const std::optional<DrawingFilter> filter = filterFromBoxes();
  if (!filter) return;
  showCount(model_->setFilter(*filter));
}

// Unticking the boxes also disables the date fields through their toggled connections, but their
// dates stay. The empty filter sets no condition.
void BrowseDrawingsWindow::showAllClick() {
  useFrom_->setChecked(false);
  useTo_->setChecked(false);
  number_->clear();
  showCount(model_->setFilter({}));
}

void BrowseDrawingsWindow::refresh() {
  showCount(model_->reload());
}

// Every load ends here. A failed one puts its message where the count would be, with word wrap on
// because such a message can be long. The buttons are updated too, since Qt clears the selection
// on a model reset without sending selectionChanged.
void BrowseDrawingsWindow::showCount(const StoreStatus& status) {
  if (!status)
    count_->setText(qs(status.message));
  else
    count_->setText(qs(countText(model_->rowCount(), model_->totalCount())));
  count_->setWordWrap(!status);
  updateButtons();
}

// Correcting needs exactly one row and deleting at least one: with three rows selected, only
// Delete is enabled.
void BrowseDrawingsWindow::updateButtons() {
  const int selected = static_cast<int>(table_->selectionModel()->selectedRows().size());
  correctButton_->setEnabled(selected == 1);
  deleteButton_->setEnabled(selected >= 1);
}

// Qt does not promise the selected rows in table order, so they are sorted to make the delete
// question list them as the table does. The drawings are returned as copies, which stay usable
// after the table reloads.
std::vector<DrawRecord> BrowseDrawingsWindow::selectedDrawings() const {
  QModelIndexList rows = table_->selectionModel()->selectedRows();
  std::sort(rows.begin(), rows.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  std::vector<DrawRecord> drawings;
  for (const QModelIndex& index : rows) drawings.push_back(model_->drawing(index.row()));
  return drawings;
}

void BrowseDrawingsWindow::correctClick() {
  const std::vector<DrawRecord> chosen = selectedDrawings();
  // A double click comes here without passing the button, so the count is checked again.
  if (chosen.size() != 1) return;
  // Only one correction is open at a time; an earlier dialog is closed before the new one is made.
  if (correct_) correct_->close();
  correct_ = new CorrectDrawingDialog(host_, store_, chosen.front(), this);
  connect(correct_, &CorrectDrawingDialog::corrected, this, &BrowseDrawingsWindow::refresh);
  // Returns at once without waiting for an answer; the table is refreshed when the dialog sends
  // corrected.
  correct_->show();
}

// The drawings are copied before the question, so the ones named in it are the ones deleted,
// whatever happens to the selection meanwhile.
void BrowseDrawingsWindow::deleteClick() {
  const std::vector<DrawRecord> chosen = selectedDrawings();
  if (chosen.empty()) return;
  const GameProfile& profile = host_.profile();
  QPointer<BrowseDrawingsWindow> self(this);
  if (!host_.services().prompts->question(this, qs(deleteQuestion(profile, chosen)), qs(profile.appTitle),
                                          PromptIcon::Question))
    return;
  const StoreStatus status = withBusyCursor([&] { return deleteDrawings(store_, chosen); });
  if (!self) return;
  if (!status) {
    message(changeFailedText(status, EditAction::Delete), int(DialogIcon::Critical));
    // The table is reloaded after a failure too, so that it shows what the store holds now.
    refresh();
    return;
  }
  // Reached only when the deletion succeeded; the host must then stop relying on the history it
  // has already loaded.
  host_.markHistoryStale();
  refresh();
}

// Looks for the window among the owner's direct children, where the constructor puts it by taking
// the host window as parent. Without an owner there is nowhere to look, and each call makes a new
// window. One that is found is brought to the front and not refreshed here.
BrowseDrawingsWindow* showBrowseDrawings(DialogHost& host) {
  QWidget* owner = host.hostWindow();
  auto* window = owner ? owner->findChild<BrowseDrawingsWindow*>(QString::fromLatin1(kWindowName),
                                                                 Qt::FindDirectChildrenOnly)
                       : nullptr;
  if (!window) window = new BrowseDrawingsWindow(host);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace quinova
