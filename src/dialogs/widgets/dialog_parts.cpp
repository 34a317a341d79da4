/*
 * Builds and wires the widgets from which the dialogs are put together, and keeps the per-game
 * control names in a table built once. Enter is caught by BallBox and by event filters on the
 * calendar's inner widgets, so that it moves on or picks a date instead of pressing the dialog's
 * default button. A dialog deletes itself when closed, which can happen while a message box is
 * open, so code that runs after a message or a timer holds the dialog in a QPointer.
 */
#include "dialogs/widgets/dialog_parts.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <array>

#include "dialogs/widgets/dialog_windows.h"
#include "shell/artwork.h"
#include "shell/window_support.h"

namespace quinova {

namespace {

const QColor kLightYellow(255, 255, 192);

// The entry dialog's builder indexes entryBoxLabelNames by box number, so the list needs one name
// per box. With a ballCount of 5, mid() keeps Label3, Label4, Label5, Label10 and Label11, and a
// game with an extra ball then appends that ball's label at index 5.
DialogDesign makeDesign(GameId id) {
  const GameProfile& p = profileFor(id);
  DialogDesign d;
  // The Ball labels in the order of the boxes.
  const QStringList ballLabelNames = {"Label3", "Label4", "Label5", "Label10", "Label11", "Label8"};
  d.entryBoxLabelNames = ballLabelNames.mid(0, p.ballCount);
  d.entryPictureName = id == GameId::Tetravix ? "Image2" : "Image1";
  d.searchDaysLabelName = p.isDigit() ? "Label10" : "Label9";
  switch (id) {
    case GameId::Zentarix:
      d.entryBoxLabelNames << "Label8";
      // Five empty names hold the places of boxes 0 to 4, which puts Label8 at index 5.
      d.searchBoxLabelNames = {"", "", "", "", "", "Label8"};
      break;
    case GameId::Hexavix:
      d.entryBoxLabelNames << "Label9";
      d.searchBoxLabelNames = {"", "", "", "", "", "", "Label3"};
      d.searchExtraBelowRow = true;
      break;
    case GameId::Pentavix:
      d.searchBoxLabelNames = {"", "", "", "", ""};
      break;
    case GameId::Ternavix:
    case GameId::Tetravix:
      // Label10 is the days label here.
      d.searchBoxLabelNames = QStringList{"Label3", "Label4", "Label5", "Label11"}.mid(0, p.ballCount);
      break;
  }
  return d;
}

// Closes the dialog once the host window has really closed (a close that
// the host refused leaves it visible, and the dialog stays).
class HostCloseWatcher : public QObject {
 public:
  // Being a child of the dialog, the watcher dies with it, and Qt then drops the filter from the
  // host.
  HostCloseWatcher(QDialog* dialog, QWidget* host) : QObject(dialog), dialog_(dialog), host_(host) {
    host->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == host_ && event->type() == QEvent::Close) {
      // The filter sees the Close event before the host has accepted or refused it, so the check
      // waits for the next turn of the event loop. With the dialog as context, the call is dropped
      // if the dialog is deleted first.
      QTimer::singleShot(0, dialog_, [dialog = dialog_, host = host_] {
        // A host that has been destroyed by now counts as closed.
        if (dialog && (!host || !host->isVisible())) dialog->close();
      });
    }
    return false;
  }

 private:
  QPointer<QDialog> dialog_;
  QPointer<QWidget> host_;
};

// Enter on the calendar picks the selected date, as a click does.
class CalendarEnterFilter : public QObject {
 public:
  CalendarEnterFilter(QCalendarWidget* calendar, std::function<void(QDate)> onDateClick)
      : QObject(calendar), calendar_(calendar), onDateClick_(std::move(onDateClick)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    onDateClick_(calendar_->selectedDate());
    // Consuming the key keeps it from the view and from the dialog's default button.
    return true;
  }

 private:
  QCalendarWidget* calendar_;
  std::function<void(QDate)> onDateClick_;
};

// Enter in the calendar's year box ends the typing of the year there; the
// spin box lets the key go on to the dialog, whose default button would close
// it.
class YearBoxEnterFilter : public QObject {
 public:
  explicit YearBoxEnterFilter(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // Calling event() directly hands the key to the spin box without passing through this filter
    // again. The accept() afterwards overrides an ignore by the spin box, and returning true stops
    // a second delivery.
    watched->event(event);
    event->accept();
    return true;
  }
};

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference can be
// kept. It is indexed by the enumerator's value: the entries must stand in the order of GameId,
// counted from 0.
const DialogDesign& dialogDesign(GameId id) {
  static const std::array<DialogDesign, 5> all = {makeDesign(GameId::Zentarix), makeDesign(GameId::Hexavix),
                                                  makeDesign(GameId::Pentavix), makeDesign(GameId::Ternavix),
                                                  makeDesign(GameId::Tetravix)};
  return all[static_cast<std::size_t>(id)];
}

BallBox::BallBox(QWidget* parent, bool clearOnFocus) : QLineEdit(parent), clearOnFocus_(clearOnFocus) {
  setFrame(false);
  setAlignment(Qt::AlignCenter);
  QFont big = font();
  big.setPointSize(16);
  big.setBold(true);
  setFont(big);
  // The question mark is ordinary text, so a box left untouched hands it to the entry check like
  // typed input.
  setText(QStringLiteral("?"));
}

void BallBox::mousePressEvent(QMouseEvent* event) {
  // This applies to Text1 too, whatever clearOnFocus_ says; a read-only box keeps the number it
  // shows.
  if (!isReadOnly()) clear();
  QLineEdit::mousePressEvent(event);
}

// Callers choose the effect through the focus reason: moving on by Enter passes TabFocusReason to
// empty the next box, while showRefusal passes OtherFocusReason to keep the refused text.
void BallBox::focusInEvent(QFocusEvent* event) {
  // Only a move by the user empties the box: a message box closing gives the
  // focus back with another reason, and must leave the typed number alone.
  const Qt::FocusReason reason = event->reason();
  if (clearOnFocus_ && !isReadOnly() &&
      (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
    clear();
  QLineEdit::focusInEvent(event);
}

// The base class is skipped for Enter, so returnPressed() is not emitted; listeners have to use
// enterPressed().
void BallBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit enterPressed();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// The box is moved into the new cell, which owns it from then on together with the circle.
QWidget* makeBallCircle(QWidget* parent, QLineEdit* box, int index, bool extraBall) {
  auto* cell = new QWidget(parent);
  cell->setFixedSize(kBallDiameter, kBallDiameter);
  auto* shape = new BallShape(cell, extraBall ? kLightYellow : QColor(Qt::white), 2);
  shape->setObjectName(QStringLiteral("Shape1_%1").arg(index));
  shape->setGeometry(0, 0, kBallDiameter, kBallDiameter);
  box->setParent(cell);
  const int inset = 9;
  // With a diameter of 48 and an inset of 9, the box is 30 wide and 24 high at (9, 12), which
  // leaves 12 above and below it.
  box->setGeometry(inset, inset + 3, kBallDiameter - 2 * inset, kBallDiameter - 2 * inset - 6);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, extraBall ? kLightYellow : QColor(Qt::white));
  palette.setColor(QPalette::Text, Qt::black);
  box->setPalette(palette);
  // The box has to lie above the circle, which fills the whole cell.
  box->raise();
  return cell;
}

QCalendarWidget* makeCalendar(QWidget* parent, Date today, std::function<void(QDate)> onDateClick) {
  auto* calendar = new QCalendarWidget(parent);
  calendar->setObjectName(QStringLiteral("MonthView1"));
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar->setFirstDayOfWeek(Qt::Sunday);
  calendar->setSelectedDate(toQDate(today));
  // The callback is connected to clicked, not to a change of selection, so paging through months
  // or setting the date in code does not count as picking one.
  QObject::connect(calendar, &QCalendarWidget::clicked, calendar, onDateClick);
  // Key presses go to the table view inside the calendar, so the filter sits there and not on the
  // calendar itself. The view and the year box are Qt's internal children; if one is not found,
  // its filter is left out.
  if (auto* view = calendar->findChild<QTableView*>())
    view->installEventFilter(new CalendarEnterFilter(calendar, onDateClick));
  if (auto* year = calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit")))
    year->installEventFilter(new YearBoxEnterFilter(calendar));
  return calendar;
}

void setUpDialogWindow(QDialog* dialog, DialogHost& host, const std::string& caption) {
  dialog->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
  // Closing destroys the dialog, so a pointer to it is not valid after a close.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setModal(false);
  dialog->setWindowTitle(qs(caption));
  dialog->setWindowIcon(programIcon(host.profile()));
  if (QWidget* owner = host.hostWindow()) new HostCloseWatcher(dialog, owner);
}

QLabel* makeLabel(QWidget* parent, const char* name, const std::string& text) {
  auto* label = new QLabel(qs(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QLabel* makeDateBox(QWidget* parent, const std::string& text) {
  QLabel* box = makeLabel(parent, "Label6", text);
  box->setFrameShape(QFrame::Box);
  // Without this the label would not paint the white Window colour set below.
  box->setAutoFillBackground(true);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  box->setPalette(palette);
  box->setAlignment(Qt::AlignCenter);
  box->setMinimumWidth(120);
  return box;
}

PromptIcon promptIcon(DialogIcon icon) {
  switch (icon) {
    case DialogIcon::Information:
      return PromptIcon::Information;
    case DialogIcon::Exclamation:
      return PromptIcon::Exclamation;
    case DialogIcon::Critical:
      return PromptIcon::Critical;
    case DialogIcon::None:
      break;
  }
  return PromptIcon::None;
}

void showMessage(DialogHost& host, QWidget* parent, const DialogMessage& message) {
  host.services().prompts->message(parent, qs(message.text), qs(host.profile().appTitle),
                                   promptIcon(message.icon));
}

// The boxes vector belongs to the dialog, so the QPointer is tested before boxes is read. With six
// boxes, a focusBox of 0 to 5 moves the focus; -1 or 6 leaves it where it is. The text stays
// selected, so the next digit typed replaces it.
void showRefusal(DialogHost& host, QWidget* dialog, const DialogMessage& message, int focusBox,
                 const std::vector<BallBox*>& boxes) {
  QPointer<QWidget> alive(dialog);
  showMessage(host, dialog, message);
  if (!alive || focusBox < 0 || focusBox >= static_cast<int>(boxes.size())) return;
  BallBox* box = boxes[static_cast<std::size_t>(focusBox)];
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
}

}  // namespace quinova
