#include "shell/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "shell/suite_settings.h"

namespace quinova {

namespace {

// Room for the title bar and borders before the window system has told the
// frame's real size (a window not yet shown).
constexpr int kFrameAllowanceTop = 32;
constexpr int kFrameAllowanceSide = 8;

class PlacementKeeper : public QObject {
 public:
  PlacementKeeper(QWidget* window, QString key) : QObject(window), window_(window), key_(std::move(key)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Show && !placed_) {
      placed_ = true;
      place();
    } else if (event->type() == QEvent::Close || event->type() == QEvent::Hide) {
      // A dialog closed by Escape gets no close event, only the hiding.
      if (placed_) SuiteSettings().setWindowPlace(key_, window_->geometry());
    }
    return false;
  }

 private:
  void place() {
    QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    const QRect remembered = SuiteSettings().windowPlace(key_);
    if (remembered.isValid()) window_->setGeometry(remembered);
    if (!screen) return;
    // The frame around the client area: the real one once known.
    QMargins frame(kFrameAllowanceSide, kFrameAllowanceTop, kFrameAllowanceSide, kFrameAllowanceSide);
    const QRect outer = window_->frameGeometry();
    const QRect inner = window_->geometry();
    if (outer != inner)
      frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
    // move() places the outer frame, resize() sets the inner size.
    const QRect fitted = fitInside(inner.marginsAdded(frame), screen->availableGeometry());
    const QSize client = fitted.marginsRemoved(frame).size();
    if (client != inner.size()) window_->resize(client);
    window_->move(fitted.topLeft());
  }

  QPointer<QWidget> window_;
  QString key_;
  bool placed_ = false;
};

}  // namespace

QRect fitInside(const QRect& wanted, const QRect& area) {
  if (area.isEmpty()) return wanted;
  QRect r(wanted.topLeft(), wanted.size().boundedTo(area.size()));
  r.moveLeft(std::clamp(r.left(), area.left(), area.right() + 1 - r.width()));
  r.moveTop(std::clamp(r.top(), area.top(), area.bottom() + 1 - r.height()));
  return r;
}

void placeWithinScreen(QWidget* window, const QString& key) {
  new PlacementKeeper(window, key);
}

}  // namespace quinova
