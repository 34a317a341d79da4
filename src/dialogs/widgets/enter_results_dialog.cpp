#include "dialogs/widgets/enter_results_dialog.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/widgets/dialog_parts.h"
#include "dialogs/widgets/dialog_windows.h"
#include "rules/entry_rules.h"
#include "shell/home_page_picture.h"
#include "store/history_store.h"

namespace quinova {

EnterResultsDialog::EnterResultsDialog(DialogHost& host)
    : DrawingDialog(host, "frmEnterResults", entryDialogTexts(host.profile().id).caption) {
  buildControls();
  // Opening: Enter Results disabled, the focus on Cancel, the calendar on today.
  updateDb_->setEnabled(false);
  quitForm_->setFocus();
}

void EnterResultsDialog::buildControls() {
  const GameProfile& profile = host_.profile();
  const EntryDialogTexts& texts = entryDialogTexts(profile.id);
  const DialogDesign& design = dialogDesign(profile.id);

  makeCalendar([this](QDate d) { MonthView1DateClick(d); });
  QLabel* header = makeTitle("Label2", texts.header, 1.15);

  auto* ballRow = new QHBoxLayout();
  ballRow->setSpacing(6);
  const int count = drawingBoxCount(profile);
  for (int i = 0; i < count; ++i) {
    // Text1 is emptied by an accepted date and by Yes, not by the focus.
    auto* box = new BallBox(this, i > 0);
    box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    box->setMaxLength(boxCharacterLimit(profile));
    const bool extra = i >= profile.ballCount;
    auto* column = new QVBoxLayout();
    column->setSpacing(2);
    if (extra) ballRow->addSpacing(10);
    column->addWidget(makeBallCircle(this, box, i, extra), 0, Qt::AlignHCenter);
    auto* label = makeLabel(this, design.entryBoxLabelNames[i].toLatin1().constData(),
                            texts.boxLabels[static_cast<std::size_t>(i)]);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // "Bonus   Ball" goes on two lines under its circle.
    label->setWordWrap(true);
    label->setFixedWidth(kBallDiameter + 8);
    column->addWidget(label, 0, Qt::AlignHCenter);
    column->addStretch();
    ballRow->addLayout(column);
    connect(box, &BallBox::enterPressed, this, [this, i] { boxEnterPressed(i); });
    boxes_.push_back(box);
  }

  QHBoxLayout* dateRow = makeDateRow(texts.dateShownAtOpening);
  QHBoxLayout* optionRow = makeInstanceOptions(texts.middayOption, texts.eveningOption);
  QHBoxLayout* buttonRow = makeButtonRow("Enter Results", "UpdateDB", texts.updateTooltip, updateDb_);
  connect(updateDb_, &QPushButton::clicked, this, &EnterResultsDialog::UpdateDBClick);

  picture_ = makePicture(design.entryPictureName, texts.pictureTooltip);
  if (texts.pictureOpensHomePage) picture_->openHomePageOnClick(host_.services(), profile);

  auto* right = new QVBoxLayout();
  right->setSpacing(10);
  right->addWidget(header);
  right->addLayout(ballRow);
  right->addLayout(dateRow);
  if (optionRow) right->addLayout(optionRow);
  right->addStretch();
  right->addLayout(buttonRow);

  QVBoxLayout* left = makeCalendarColumn(texts.clickDateLabel, picture_);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(14, 14, 14, 14);
  grid->setHorizontalSpacing(18);
  grid->addLayout(left, 0, 0);
  grid->addLayout(right, 0, 1);
  grid->setSizeConstraint(QLayout::SetFixedSize);

  // Tab order: the boxes in screen order, the options, the buttons, the calendar.
  std::vector<QWidget*> tabs(boxes_.begin(), boxes_.end());
  tabs.insert(tabs.end(), {midday_, evening_, updateDb_, quitForm_, calendar_});
  chainTabs(tabs);
}

void EnterResultsDialog::refuseDate() {
  acceptedDate_.reset();
  updateDb_->setEnabled(false);
  quitForm_->setFocus(Qt::OtherFocusReason);
}

void EnterResultsDialog::MonthView1DateClick(QDate clicked) {
  if (!clicked.isValid()) return;
  const Date date = fromQDate(clicked);
  const DateVerdict verdict = checkEntryDate(host_.profile(), date, host_.services().clock->today());
  if (!verdict.accepted) {
    QPointer<EnterResultsDialog> self(this);
    showMessage(host_, this, verdict.message);
    if (self) refuseDate();
    return;
  }
  acceptedDate_ = date;
  label6_->setText(qs(dateText(date)));
  boxes_.front()->clear();
  updateDb_->setEnabled(true);
  boxes_.front()->setFocus(Qt::OtherFocusReason);
}

void EnterResultsDialog::boxEnterPressed(int index) {
  if (index + 1 < boxCount()) {
    // Moving on by Enter empties the next box, as a Tab does.
    boxes_[static_cast<std::size_t>(index + 1)]->setFocus(Qt::TabFocusReason);
    return;
  }
  if (updateDb_->isEnabled()) updateDb_->setFocus(Qt::TabFocusReason);
}

void EnterResultsDialog::UpdateDBClick() {
  // The button is enabled only while a date is accepted; the drawing goes
  // in under that date, whatever the calendar has been moved to since.
  if (!updateDb_->isEnabled() || !acceptedDate_) return;
  const GameProfile& profile = host_.profile();
  std::vector<std::string> texts;
  for (const BallBox* box : boxes_) texts.push_back(box->text().toStdString());
  const InstanceChoice instance = instanceChoice();
  const Date date = *acceptedDate_;
  QPointer<EnterResultsDialog> self(this);

  const EntryVerdict verdict = checkEntry(profile, texts, instance, date);
  if (!verdict.ok) {
    showRefusal(host_, this, verdict.message, verdict.focusBox, boxes_);
    return;
  }

  // Backup (zentarix, hexavix) and append in one step under the write lock;
  // a drawing of a date (and instance) already stored is handed back instead.
  const HistoryStore store(profile, host_.historyFolder());
  const auto appended = store.appendNew(verdict.record);
  if (!appended.ok()) {
    showMessage(host_, this, appendFailedMessage(appended.status()));
    return;
  }
  if (appended.value()) {
    showMessage(host_, this, alreadyStoredMessage(profile, *appended.value()));
    return;
  }

  host_.markHistoryStale();
  const bool another = host_.services().prompts->question(
      this, qs(confirmationText(profile, texts, instance, date)), qs(profile.appTitle), PromptIcon::None);
  if (!self) return;
  if (another)
    startNextDrawing();
  else
    close();
}

void EnterResultsDialog::startNextDrawing() {
  // The date, Label6, the instance choice and the enabled button stay.
  boxes_.front()->clear();
  for (std::size_t i = 1; i < boxes_.size(); ++i) boxes_[i]->setText(QStringLiteral("?"));
  boxes_.front()->setFocus(Qt::OtherFocusReason);
}

}  // namespace quinova
