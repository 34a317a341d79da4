/*
 * Fits the picture to the label and turns a press and release into clicked(). picture_ keeps the
 * full-size original, and showScaled() makes a fresh copy from it on each resize or change of
 * picture, so repeated resizing costs no sharpness.
 */
#include "shell/home_page_picture.h"

#include <QMouseEvent>

#include "shell/artwork.h"
#include "shell/launches.h"

namespace quinova {

HomePagePicture::HomePagePicture(QWidget* parent) : QLabel(parent), picture_(lotteryLogo()) {
  setAlignment(Qt::AlignCenter);
  // A label's minimum otherwise follows its pixmap, and a layout could then enlarge the picture
  // but not shrink it again.
  setMinimumSize(1, 1);
  showScaled();
}

void HomePagePicture::setClickable(bool clickable) {
  clickable_ = clickable;
  pressed_ = false;
  if (clickable)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

// Call once per picture: a second call adds a second connection, and each click would open the
// page twice. The profile and settings are copied; services is held by reference.
void HomePagePicture::openHomePageOnClick(Services& services, const GameProfile& profile,
                                          const SuiteSettings& settings) {
  setClickable(true);
  connect(this, &HomePagePicture::clicked, this,
          [this, &services, profile, settings] { openHomePage(services, profile, window(), settings); });
}

void HomePagePicture::setPicture(const QPixmap& picture) {
  picture_ = picture;
  showScaled();
}

void HomePagePicture::mousePressEvent(QMouseEvent* event) {
  if (clickable_ && event->button() == Qt::LeftButton) {
    pressed_ = true;
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

// A click is a press and a release on the picture, as with a button: sliding
// off the picture before letting go cancels it.
void HomePagePicture::mouseReleaseEvent(QMouseEvent* event) {
  if (clickable_ && event->button() == Qt::LeftButton && pressed_) {
    pressed_ = false;
    event->accept();
    if (rect().contains(event->position().toPoint())) emit clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void HomePagePicture::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  showScaled();
}

void HomePagePicture::showScaled() {
  if (picture_.isNull()) {
    clear();
    return;
  }
  const QSize room = contentsRect().size();
  if (room.width() < 1 || room.height() < 1) return;
  const qreal ratio = devicePixelRatioF();
  // Scaled in device pixels: a room of 160 x 75 at ratio 2 needs 320 x 150, which the ratio set
  // below shows at 160 x 75 again.
  QPixmap scaled = picture_.scaled(room * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(ratio);
  setPixmap(scaled);
}

}  // namespace quinova
