/*
 * Builds the About window and keeps at most one usable at a time. showAbout() searches the
 * application's top-level widgets instead of keeping a pointer, so nothing dangles once the window
 * has deleted itself. The constructor lays out everything but the icon, which setOpenerIcon()
 * fills in on each showing. closeEvent() sets the flag that makes the search pass over a window on
 * its way out.
 */
#include "shell/about_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/shell_layout.h"

namespace quinova {

AboutWindow::AboutWindow(const GameProfile& profile, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmAbout"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("About the RO Rozudud Quinova"));

  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
  const ShellLabels labels = addSuiteLabels(frame, profile, QIcon(), versionText(profile));
  labels.logo->setFixedSize(104, 104);
  image1_ = labels.icon;

  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("Cancel"));
  close->setDefault(true);
  close->setAutoDefault(true);
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(frame);
  layout->addLayout(buttons);

  // At least 420 wide, with the height the layout asks for: a hint of 300 x 200 gives 420 x 200.
  // The hint is taken once, so the layout must be complete by now.
  setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
  close->setFocus();
}

QString AboutWindow::versionText(const GameProfile& profile) {
  return QStringLiteral("Version %1.%2e").arg(profile.versionMajor).arg(profile.versionMinor);
}

void AboutWindow::setOpenerIcon(const QIcon& icon) {
  setWindowIcon(icon);
  showIconPicture(image1_, icon);
}

void AboutWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Deletion on close waits for the event loop, so a closed window can still be among the
  // top-level widgets; the flag keeps showAbout() from reviving it.
  if (event->isAccepted()) closing_ = true;
}

// The Close button is also the window's cancel button.
void AboutWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

AboutWindow* showAbout(QWidget* opener, const GameProfile& profile, const QIcon& icon) {
  AboutWindow* about = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* candidate = qobject_cast<AboutWindow*>(window);
    if (candidate && !candidate->isClosing()) about = candidate;
  }
  const bool fresh = about == nullptr;
  if (fresh) about = new AboutWindow(profile, opener);
  about->setOpenerIcon(icon);
  // Only a new window is centred; one already open stays where the user moved it.
  if (fresh) centreOnScreen(about);
  about->show();
  about->raise();
  about->activateWindow();
  return about;
}

}  // namespace quinova
