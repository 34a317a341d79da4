/*
 * Supplies the building steps that a derived dialog calls while it is being constructed, and
 * stores the controls that are needed later. The stored pointers stay null until their step has
 * run, so makeCalendar has to come before makeCalendarColumn, and chainTabs after the widgets it
 * links. Widgets are created as children of the dialog, while the returned layouts have no owner
 * until the caller adds them to its own.
 */
#include "dialogs/widgets/drawing_dialog.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/widgets/dialog_parts.h"
#include "dialogs/widgets/dialog_windows.h"
#include "shell/home_page_picture.h"

namespace quinova {

// The host is kept by reference and must outlive the dialog. Its window becomes the Qt parent,
// which is where openDialog looks for a dialog that is already open.
DrawingDialog::DrawingDialog(DialogHost& host, const char* objectName, const std::string& caption)
    : QDialog(host.hostWindow()), host_(host) {
  setObjectName(QString::fromLatin1(objectName));
  setUpDialogWindow(this, host, caption);
}

void DrawingDialog::makeCalendar(std::function<void(QDate)> onDateClick) {
  // The qualified name is needed because this method hides the free function. The clock is read
  // once here, for the date selected at opening.
  calendar_ = quinova::makeCalendar(this, host_.services().clock->today(), std::move(onDateClick));
}

QLabel* DrawingDialog::makeTitle(const char* name, const std::string& text, double scale) {
  QLabel* title = makeLabel(this, name, text);
  QFont font = title->font();
  font.setBold(true);
  // Fractional sizes are kept: 10 points scaled by 1.15 give 11.5.
  if (scale != 1.0) font.setPointSizeF(font.pointSizeF() * scale);
  title->setFont(font);
  title->setAlignment(Qt::AlignCenter);
  return title;
}

QHBoxLayout* DrawingDialog::makeDateRow(const std::string& shownAtOpening) {
  auto* row = new QHBoxLayout();
  row->addStretch();
  row->addWidget(makeLabel(this, "Label7", kDrawingDateLabel));
  // Kept so that the dialog can replace the opening text once a date is accepted.
  label6_ = makeDateBox(this, shownAtOpening);
  row->addWidget(label6_);
  row->addStretch();
  return row;
}

QHBoxLayout* DrawingDialog::makeInstanceOptions(const std::string& middayText,
                                                const std::string& eveningText) {
  // Leaving here keeps midday_ and evening_ null, which instanceChoice and chainTabs allow for;
  // the caller must test the returned row before adding it.
  if (!host_.profile().isDigit()) return nullptr;
  midday_ = new QRadioButton(qs(middayText), this);
  midday_->setObjectName(QStringLiteral("midday"));
  evening_ = new QRadioButton(qs(eveningText), this);
  evening_->setObjectName(QStringLiteral("Evening"));
  // A group keeps the two exclusive.
  auto* group = new QButtonGroup(this);
  group->addButton(midday_);
  group->addButton(evening_);
  auto* row = new QHBoxLayout();
  row->addStretch();
  row->addWidget(midday_);
  row->addSpacing(24);
  row->addWidget(evening_);
  row->addStretch();
  return row;
}

// The new button is written to the caller's pointer through action, and Cancel to quitForm_, so
// neither may be used before this call. The caller connects the action button itself.
QHBoxLayout* DrawingDialog::makeButtonRow(const char* caption, const char* name, const std::string& tooltip,
                                          QPushButton*& action) {
  action = new QPushButton(QString::fromLatin1(caption), this);
  action->setObjectName(QString::fromLatin1(name));
  if (!tooltip.empty()) action->setToolTip(qs(tooltip));
  quitForm_ = new QPushButton(QStringLiteral("Cancel"), this);
  quitForm_->setObjectName(QStringLiteral("quitform"));
  for (QPushButton* b : {action, quitForm_}) b->setMinimumSize(110, 30);
  // Because of WA_DeleteOnClose, Cancel also destroys the dialog.
  connect(quitForm_, &QPushButton::clicked, this, &QDialog::close);
  auto* row = new QHBoxLayout();
  row->addStretch();
  row->addWidget(action);
  row->addSpacing(16);
  row->addWidget(quitForm_);
  row->addStretch();
  return row;
}

HomePagePicture* DrawingDialog::makePicture(const QString& name, const std::string& tooltip) {
  auto* picture = new HomePagePicture(this);
  picture->setObjectName(name);
  picture->setFixedSize(176, 82);
  if (!tooltip.empty()) picture->setToolTip(qs(tooltip));
  return picture;
}

QVBoxLayout* DrawingDialog::makeCalendarColumn(const std::string& clickDateLabel, QWidget* picture) {
  auto* column = new QVBoxLayout();
  column->addWidget(makeLabel(this, "Label1", clickDateLabel));
  column->addWidget(calendar_);
  column->addWidget(picture, 0, Qt::AlignHCenter);
  return column;
}

void DrawingDialog::chainTabs(const std::vector<QWidget*>& widgets) {
  QWidget* previous = nullptr;
  for (QWidget* next : widgets) {
    // A null entry leaves previous alone, so the chain closes over the gap: last box, null, null,
    // action button links the last box straight to the button.
    if (!next) continue;
    if (previous) setTabOrder(previous, next);
    previous = next;
  }
}

// None stands both for a lotto game, which has no options, and for a digit game where neither is
// chosen yet; the entry and search rules have to tell the two apart by the profile.
InstanceChoice DrawingDialog::instanceChoice() const {
  if (midday_ && midday_->isChecked()) return InstanceChoice::MidDay;
  if (evening_ && evening_->isChecked()) return InstanceChoice::Evening;
  return InstanceChoice::None;
}

}  // namespace quinova
