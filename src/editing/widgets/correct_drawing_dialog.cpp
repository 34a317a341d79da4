/*
 * Builds a form from one stored drawing and replaces that drawing in the store once the user
 * agrees. Each edit of a box, the date or the midday choice runs showNewDrawing, which previews
 * the result without writing. saveClick does the real work in a fixed order: check the entry, stop
 * if nothing changed, look for a drawing already in the way, ask, write, then mark the history
 * stale, signal and close. A refusal or failure on that path leaves the form open with its
 * contents, so the user can go on from there.
 */
#include "editing/widgets/correct_drawing_dialog.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/widgets/dialog_parts.h"
#include "editing/correction_rules.h"
#include "editing/edit_texts.h"
#include "shell/dialog_host.h"
#include "store/history_editing.h"

namespace quinova {

// Keeps its own copy of the stored drawing, which saveClick later compares with and hands to the
// store as the one to replace. The host and the store are held by reference and must outlive the
// dialog.
CorrectDrawingDialog::CorrectDrawingDialog(DialogHost& host, const HistoryStore& store,
                                           const DrawRecord& stored, QWidget* parent)
    : QDialog(parent), host_(host), store_(store), stored_(stored) {
  const GameProfile& profile = host.profile();
  setObjectName(QStringLiteral("frmCorrectDrawing"));
  setWindowTitle(QStringLiteral("Correct Drawing"));
  // Closing also deletes the dialog, so callers should hold it through a guarded pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::WindowModal);

  auto* old = makeLabel(this, "lblStoredDrawing", "Stored:  " + drawingInFull(profile, stored));
  newDrawing_ = makeLabel(this, "lblCorrectedDrawing", "");

  date_ = new QDateEdit(toQDate(stored.gameDate), this);
  date_->setObjectName(QStringLiteral("dteDrawingDate"));
  date_->setCalendarPopup(true);
  date_->setDisplayFormat(QStringLiteral("M/d/yyyy"));
  // No upper bound: a date after today is refused with the entry dialog's
  // message rather than quietly shown as today.
  connect(date_, &QDateEdit::editingFinished, this, &CorrectDrawingDialog::checkChosenDate);
  // The calendar exists only because the popup was turned on above; without that the pointer is
  // null. A click in it checks the date at once, before the date box itself finishes editing.
  if (QCalendarWidget* calendar = date_->calendarWidget())
    connect(calendar, &QCalendarWidget::clicked, this, [this] { checkChosenDate(); });
  auto* dateRow = new QHBoxLayout();
  dateRow->addWidget(makeLabel(this, "lblDrawingDate", kDrawingDateLabel));
  dateRow->addWidget(date_);
  dateRow->addStretch();

  const EntryDialogTexts& texts = entryDialogTexts(profile.id);
  // Box i takes its text from values[i] and its label from texts.boxLabels[i], so both lists need
  // at least drawingBoxCount entries.
  const std::vector<std::string> values = boxTextsOf(profile, stored);
  auto* ballRow = new QHBoxLayout();
  for (int i = 0; i < drawingBoxCount(profile); ++i) {
    auto* box = new BallBox(this, false);
    box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    box->setMaxLength(boxCharacterLimit(profile));
    box->setText(qs(values[static_cast<std::size_t>(i)]));
    // The main balls come first: with a ballCount of 5, boxes 0 to 4 are main balls and box 5 is
    // the extra one.
    const bool extra = i >= profile.ballCount;
    auto* column = new QVBoxLayout();
    column->addWidget(makeBallCircle(this, box, i, extra), 0, Qt::AlignHCenter);
    column->addWidget(new QLabel(qs(texts.boxLabels[static_cast<std::size_t>(i)]), this), 0,
                      Qt::AlignHCenter);
    ballRow->addLayout(column);
    // Connected after setText, so filling the boxes does not run showNewDrawing while boxes_ is
    // still incomplete.
    connect(box, &QLineEdit::textChanged, this, &CorrectDrawingDialog::showNewDrawing);
    connect(box, &BallBox::enterPressed, this, &CorrectDrawingDialog::saveClick);
    boxes_.push_back(box);
  }
  ballRow->addStretch();

  QHBoxLayout* optionRow = nullptr;
  if (profile.isDigit()) {
    midday_ = new QRadioButton(qs(texts.middayOption), this);
    midday_->setObjectName(QStringLiteral("optMidDay"));
    evening_ = new QRadioButton(qs(texts.eveningOption), this);
    evening_->setObjectName(QStringLiteral("optEvening"));
    (instanceOf(stored) == InstanceChoice::Evening ? evening_ : midday_)->setChecked(true);
    // One connection is enough: the two options share a parent and exclude each other, so choosing
    // either one toggles midday_ as well.
    connect(midday_, &QRadioButton::toggled, this, &CorrectDrawingDialog::showNewDrawing);
    optionRow = new QHBoxLayout();
    optionRow->addWidget(midday_);
    optionRow->addWidget(evening_);
    optionRow->addStretch();
  }
  connect(date_, &QDateEdit::dateChanged, this, &CorrectDrawingDialog::showNewDrawing);

  save_ = new QPushButton(QStringLiteral("Save Correction"), this);
  save_->setObjectName(QStringLiteral("cmdSaveCorrection"));
  save_->setToolTip(QStringLiteral("Check the drawing and replace the stored one with it"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  connect(save_, &QPushButton::clicked, this, &CorrectDrawingDialog::saveClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(save_);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 14, 14, 14);
  layout->setSpacing(10);
  layout->addWidget(old);
  layout->addLayout(dateRow);
  layout->addLayout(ballRow);
  if (optionRow) layout->addLayout(optionRow);
  layout->addWidget(newDrawing_);
  layout->addLayout(buttons);
  // The dialog follows its layout's size hint and cannot be resized by hand, so it adapts when the
  // preview text changes length.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The first preview has to wait until the boxes, the options and the label exist, since it reads
  // them all.
  showNewDrawing();
}

// Serves both the lookup before the question and the refusal that comes back from the write, so
// the user reads the same text either way.
void CorrectDrawingDialog::showAlreadyStored(const DrawRecord& there) {
  showMessage(host_, this, alreadyStoredMessage(host_.profile(), there, "Nothing was changed."));
}

// Only warns: the date stays as chosen, and saveClick checks it again against today. Today and
// earlier dates return without a message.
void CorrectDrawingDialog::checkChosenDate() {
  const Date today = host_.services().clock->today();
  const Date chosen = fromQDate(date_->date());
  if (chosen <= today) return;
  const DateVerdict verdict = checkEntryDate(host_.profile(), chosen, today);
  if (!verdict.accepted) showMessage(host_, this, verdict.message);
}

// The texts come in the order of boxes_, which is also the order the entry checks receive them in.
std::vector<std::string> CorrectDrawingDialog::boxTexts() const {
  std::vector<std::string> texts;
  for (const BallBox* box : boxes_) texts.push_back(box->text().toStdString());
  return texts;
}

void CorrectDrawingDialog::showNewDrawing() {
  // The corrected drawing as it would be stored, once the boxes make one.
  const GameProfile& profile = host_.profile();
  // A null midday_ means the game has no midday and evening drawings, because the options are
  // created for digit games only.
  const InstanceChoice instance =
      !midday_ ? InstanceChoice::None
               : (midday_->isChecked() ? InstanceChoice::MidDay : InstanceChoice::Evening);
  // This check is not given today's date, unlike the one in saveClick, so a preview that shows a
  // drawing does not mean that saving will accept it.
  const EntryVerdict verdict = checkEntry(profile, boxTexts(), instance, fromQDate(date_->date()));
  newDrawing_->setText(verdict.ok ? qs("Corrected:  " + drawingInFull(profile, verdict.record))
                                  : QStringLiteral("Corrected:  (not a drawing yet)"));
}

void CorrectDrawingDialog::saveClick() {
  const GameProfile& profile = host_.profile();
  const InstanceChoice instance =
      !midday_
          ? InstanceChoice::None
          : (midday_->isChecked() ? InstanceChoice::MidDay
                                  : (evening_->isChecked() ? InstanceChoice::Evening : InstanceChoice::None));
  QPointer<CorrectDrawingDialog> self(this);
  const EntryVerdict verdict = checkCorrection(profile, boxTexts(), instance, fromQDate(date_->date()),
                                               host_.services().clock->today());
  if (!verdict.ok) {
    // The verdict names the box to go back to, and boxes_ goes along so that it can be found.
    // Nothing has been written at this point.
    showRefusal(host_, this, verdict.message, verdict.focusBox, boxes_);
    return;
  }
  // The whole record is compared, so a value typed over with the same value ends here, without a
  // question or a write.
  if (verdict.record == stored_) {
    showMessage(host_, this,
                {"The drawing is unchanged: there is nothing to correct.", DialogIcon::Information});
    return;
  }
  // Onto a date (digit games: and drawing) already stored: refused before
  // the question, as the store would refuse it after.
  if (verdict.record.gameDate != stored_.gameDate || instanceOf(verdict.record) != instanceOf(stored_)) {
    // Looked up only when the date or the midday or evening choice has changed, because under an
    // unchanged key the lookup would find the very drawing being corrected. A failed lookup is not
    // reported here; the flow goes on to the question, and correctDrawing gives the final answer.
    const auto there = store_.findDrawing(verdict.record.gameDate, verdict.record.instance);
    if (there.ok() && there.value()) {
      showAlreadyStored(*there.value());
      return;
    }
  }
  const QString title = qs(profile.appTitle);
  if (!host_.services().prompts->question(this, qs(correctionQuestion(profile, stored_, verdict.record)),
                                          title))
    return;
  const CorrectionOutcome outcome = correctDrawing(store_, stored_, verdict.record);
  if (!self) return;
  // Tested before the status, so that a clash with another drawing gets its own message, showing
  // that drawing, instead of the general failure text.
  if (outcome.alreadyStored) {
    showAlreadyStored(*outcome.alreadyStored);
    return;
  }
  if (!outcome.status) {
    showMessage(host_, this, {changeFailedText(outcome.status, EditAction::Correct), DialogIcon::Critical});
    return;
  }
  // The history is marked stale before the signal, so whoever handles corrected already finds it
  // marked. Closing comes last because it also deletes the dialog.
  host_.markHistoryStale();
  emit corrected(verdict.record);
  close();
}

}  // namespace quinova
