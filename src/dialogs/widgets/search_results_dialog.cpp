/*
 * Looks up the stored drawing of a calendar date and writes its numbers into read-only boxes. A
 * date click checks the date and enables Get Drawing; pressing that reads the store. A completed
 * search, hit or miss, disables the button again, so the next one starts with another date click
 * or, once a digit game has had a hit, with an option click. The accepted date is not kept in a
 * member: the press takes it from the calendar.
 */
#include "dialogs/widgets/search_results_dialog.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/search_rules.h"
#include "dialogs/widgets/dialog_parts.h"
#include "dialogs/widgets/dialog_windows.h"
#include "shell/home_page_picture.h"
#include "store/history_store.h"

namespace quinova {

SearchResultsDialog::SearchResultsDialog(DialogHost& host)
    : DrawingDialog(host, "frmSearchResults", searchDialogTexts(host.profile().id).caption) {
  // searchDb_ is null until buildControls has run, so the opening state can only be set after it.
  buildControls();
  // Opening: Get Drawing disabled, no drawing shown, the focus on Cancel.
  searchDb_->setEnabled(false);
  drawingShown_ = false;
  quitForm_->setFocus();
}

// Makes the widgets first and then nests their layouts into one grid. The order of the loop
// matters beyond looks: boxes_ is filled in box order, and SearchDBClick pairs boxes_[i] with the
// i-th result text.
void SearchResultsDialog::buildControls() {
  const GameProfile& profile = host_.profile();
  const SearchDialogTexts& texts = searchDialogTexts(profile.id);
  const DialogDesign& design = dialogDesign(profile.id);

  QLabel* title = makeTitle("Label12", texts.title, 1.3);
  makeCalendar([this](QDate d) { MonthView1DateClick(d); });
  if (!texts.calendarTooltip.empty()) calendar_->setToolTip(qs(texts.calendarTooltip));
  label2_ = makeTitle("Label2", texts.headerAtOpening, 1.0);

  auto* ballRow = new QHBoxLayout();
  ballRow->setSpacing(6);
  ballRow->addStretch();
  QHBoxLayout* extraRow = nullptr;
  const int count = drawingBoxCount(profile);
  for (int i = 0; i < count; ++i) {
    auto* box = new BallBox(this, false);
    box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    // Boxes from index ballCount on hold extra balls: with a ballCount of 5 and six boxes, only i
    // = 5 is extra.
    const bool extra = i >= profile.ballCount;
    auto* column = new QVBoxLayout();
    column->setSpacing(2);
    column->addWidget(makeBallCircle(this, box, i, extra), 0, Qt::AlignHCenter);
    const std::string& caption = texts.boxLabels[static_cast<std::size_t>(i)];
    if (!caption.empty()) {
      auto* label = makeLabel(this, design.searchBoxLabelNames[i].toLatin1().constData(), caption);
      label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      column->addWidget(label, 0, Qt::AlignHCenter);
    }
    // The stretch takes up spare height below, so the circles stay level at the top when only some
    // columns have a caption.
    column->addStretch();
    if (extra && design.searchExtraBelowRow) {
      extraRow = new QHBoxLayout();
      extraRow->addStretch();
      extraRow->addLayout(column);
      extraRow->addStretch();
    } else {
      if (extra) ballRow->addSpacing(10);
      ballRow->addLayout(column);
    }
    boxes_.push_back(box);
  }
  ballRow->addStretch();

  QHBoxLayout* dateRow = makeDateRow(texts.dateShownAtOpening);

  auto* days = makeLabel(this, design.searchDaysLabelName.toLatin1().constData(), texts.daysLabel);
  days->setAlignment(Qt::AlignCenter);

  QHBoxLayout* optionRow = makeInstanceOptions(texts.middayOption, texts.eveningOption);
  // Without an option row there are no buttons to connect; MonthView1DateClick likewise tests
  // midday_ before it uses it.
  if (optionRow) {
    // The signal is clicked and not toggled: it answers the user only, not a setChecked call, and
    // also fires when the option already chosen is clicked again.
    connect(midday_, &QRadioButton::clicked, this, &SearchResultsDialog::OptionClick);
    connect(evening_, &QRadioButton::clicked, this, &SearchResultsDialog::OptionClick);
  }
  QHBoxLayout* buttonRow = makeButtonRow("Get Drawing", "SearchDB", texts.searchTooltip, searchDb_);
  connect(searchDb_, &QPushButton::clicked, this, &SearchResultsDialog::SearchDBClick);

  // Decoration only, in every program.
  HomePagePicture* picture = makePicture(QStringLiteral("Image1"), texts.pictureTooltip);

  auto* right = new QVBoxLayout();
  right->setSpacing(10);
  right->addWidget(label2_);
  right->addLayout(ballRow);
  if (extraRow) right->addLayout(extraRow);
  right->addLayout(dateRow);
  right->addWidget(days);
  if (optionRow) right->addLayout(optionRow);
  right->addStretch();
  right->addLayout(buttonRow);

  QVBoxLayout* left = makeCalendarColumn(texts.clickDateLabel, picture);

  // Giving the grid this as its parent makes it the dialog's layout, which also takes over the
  // widgets of the nested rows and columns.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(14, 14, 14, 14);
  grid->setHorizontalSpacing(18);
  grid->setVerticalSpacing(8);
  grid->addWidget(title, 0, 0, 1, 2);
  grid->addLayout(left, 1, 0);
  grid->addLayout(right, 1, 1);
  // Ties the dialog to the size its contents ask for, so the user cannot resize it.
  grid->setSizeConstraint(QLayout::SetFixedSize);

  chainTabs({calendar_, midday_, evening_, searchDb_, quitForm_});
}

// Get Drawing is enabled only after checkSearchDate accepts the date, judged against the game and
// today's date. A refused date leaves label6_ and the boxes as they were.
void SearchResultsDialog::MonthView1DateClick(QDate clicked) {
  if (!clicked.isValid()) return;
  const GameProfile& profile = host_.profile();
  const Date date = fromQDate(clicked);
  const DateVerdict verdict = checkSearchDate(profile, date, host_.services().clock->today());
  if (!verdict.accepted) {
    // Get Drawing keeps its state.
    QPointer<SearchResultsDialog> self(this);
    showMessage(host_, this, verdict.message);
    // The dialog may be destroyed while the message is up; the QPointer is null then, and no
    // member may be touched.
    if (self) quitForm_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // ternavix has no midday drawing at the weekend; a chosen option stays chosen.
  if (midday_) midday_->setEnabled(middayOptionEnabled(profile, date));
  label6_->setText(qs(dateText(date)));
  // Where the table asks for it, the old numbers go at once so that they do not stand beside the
  // new date. Otherwise they stay until the next hit.
  if (searchDialogTexts(profile.id).dateClearsBoxes)
    for (BallBox* box : boxes_) box->clear();
  searchDb_->setEnabled(true);
  searchDb_->setFocus(Qt::OtherFocusReason);
}

void SearchResultsDialog::OptionClick() {
  // Lets the other drawing of the day just shown be fetched without
  // clicking the date again.
  if (!drawingShown_) return;
  searchDb_->setEnabled(true);
  searchDb_->setFocus(Qt::OtherFocusReason);
}

void SearchResultsDialog::SearchDBClick() {
  // The method is public and can be called without the button, so the disabled state is checked
  // here too.
  if (!searchDb_->isEnabled()) return;
  const GameProfile& profile = host_.profile();
  const InstanceChoice choice = instanceChoice();
  if (profile.isDigit() && choice == InstanceChoice::None) {
    // No search; Get Drawing stays enabled.
    showMessage(host_, this, missingInstanceMessage(profile));
    return;
  }
  // The date the calendar shows, as the user last left it.
  const Date date = fromQDate(calendar_->selectedDate());
  const HistoryStore store(profile, host_.historyFolder());
  const auto found = store.findDrawing(date, searchInstance(profile, choice));
  QPointer<SearchResultsDialog> self(this);
  if (!found.ok()) {
    // Get Drawing stays enabled so the user can try again.
    showMessage(host_, this, lookupFailedMessage(found.status()));
    return;
  }
  // There are two levels of result: a bad status means the lookup failed, while a good status with
  // no value means that no such drawing is stored.
  if (!found.value()) {
    // The boxes and Label2 keep what they showed.
    showMessage(host_, this, noDrawingMessage(profile, date, choice));
  } else {
    label2_->setText(qs(foundHeader(profile, date)));
    const std::vector<std::string> texts = resultBoxTexts(profile, *found.value());
    for (std::size_t i = 0; i < boxes_.size() && i < texts.size(); ++i) boxes_[i]->setText(qs(texts[i]));
    // Nothing sets this back to false, so after the first hit OptionClick keeps working, even when
    // a later search finds nothing.
    if (profile.isDigit()) drawingShown_ = true;
  }
  if (self) searchDb_->setEnabled(false);
}

}  // namespace quinova
