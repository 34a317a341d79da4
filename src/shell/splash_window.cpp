#include "shell/splash_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/shell_layout.h"

namespace quinova {

SplashWindow::SplashWindow(const GameProfile& profile, const QIcon& icon, QWidget* parent, int handOverMs)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      frame_(new QFrame(this)),
      timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("frmSplash1"));
  setWindowTitle(QString::fromStdString(profile.appTitle));
  setWindowIcon(icon);
  // The window takes the keys itself; none of its pictures or labels can.
  setFocusPolicy(Qt::StrongFocus);

  frame_->setObjectName(QStringLiteral("Frame1"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame_);
  frame_->setFrameShape(QFrame::WinPanel);
  frame_->setFrameShadow(QFrame::Raised);
  frame_->setLineWidth(2);

  const ShellLabels labels = addSuiteLabels(frame_, profile, icon, versionText(profile));
  labels.logo->setFixedSize(128, 128);

  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setSingleShot(true);
  timer_->setInterval(handOverMs);
  connect(timer_, &QTimer::timeout, this, &SplashWindow::handOverOnce);

  // A click anywhere on the frame, its pictures and labels included, counts
  // as a click on the frame; keys pressed while a child has the focus still
  // reach the window first.
  frame_->installEventFilter(this);
  for (QWidget* child : frame_->findChildren<QWidget*>()) child->installEventFilter(this);

  setFixedSize(sizeHint().expandedTo(QSize(460, 250)));
}

QString SplashWindow::versionText(const GameProfile& profile) {
  return QStringLiteral("Version %1.%2").arg(profile.versionMajor).arg(profile.versionMinor);
}

void SplashWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (loaded_) return;
  // The timer runs from the first showing only: once handed over, the window
  // is never shown again.
  loaded_ = true;
  activateWindow();
  setFocus(Qt::OtherFocusReason);
  timer_->start();
}

void SplashWindow::keyPressEvent(QKeyEvent* event) {
  event->accept();
  handOverOnce();
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      handOverOnce();
      return true;
    case QEvent::MouseButtonRelease: {
      auto* widget = qobject_cast<QWidget*>(watched);
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (widget && widget->rect().contains(mouse->position().toPoint())) handOverOnce();
      return true;
    }
    default:
      return QWidget::eventFilter(watched, event);
  }
}

// Before the hand-over a close request (the window manager's close key)
// hands over instead of ending the program with nothing on the screen.
void SplashWindow::closeEvent(QCloseEvent* event) {
  if (!handedOver_ && loaded_) {
    event->ignore();
    handOverOnce();
    return;
  }
  QWidget::closeEvent(event);
}

void SplashWindow::handOverOnce() {
  if (handedOver_) return;
  handedOver_ = true;
  timer_->stop();
  emit handOver();
  hide();
}

std::unique_ptr<SplashWindow> runSplash(const GameProfile& profile, const QIcon& icon,
                                        std::function<void()> showMainWindow, int handOverMs) {
  auto splash = std::make_unique<SplashWindow>(profile, icon, nullptr, handOverMs);
  QObject::connect(splash.get(), &SplashWindow::handOver, splash.get(),
                   [show = std::move(showMainWindow)] { show(); });
  centreOnScreen(splash.get());
  splash->show();
  return splash;
}

}  // namespace quinova
