/*
 * Numbers windows as they are shown and closes them in the reverse order. An event filter on the
 * application writes a rising counter into a property of each window, and closeOtherWindows sorts
 * by that property. The filter is installed once per application object, by a start-up hook at the
 * end.
 */
#include "shell/window_closing.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "shell/splash_window.h"

namespace quinova {

namespace {

const char* const kShownOrder = "quinovaShownOrder";
const char* const kWatcherName = "quinovaWindowOrderWatcher";

class WindowOrderWatcher final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      // A window shown again gets a new number: after A=1 and B=2, showing A again makes it 3, so
      // A closes before B.
      if (widget->isWindow()) widget->setProperty(kShownOrder, ++counter_);
    }
    // The event is only observed; returning true would keep it from the widget.
    return false;
  }

 private:
  qulonglong counter_ = 0;
};

// These types are left out of the closing round.
bool closesWithOwner(const QWidget* window) {
  const Qt::WindowType type = window->windowType();
  return type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop;
}

}  // namespace

void trackWindowOrder() {
  auto* app = qApp;
  const QString name = QString::fromLatin1(kWatcherName);
  // The named child marks the watcher as installed, so a second call cannot number windows twice.
  if (!app || app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
  auto* watcher = new WindowOrderWatcher(app);
  watcher->setObjectName(name);
  app->installEventFilter(watcher);
}

void closeOtherWindows(QWidget* keep) {
  std::vector<QPointer<QWidget>> visible;
  std::vector<QPointer<QWidget>> hiddenSplashes;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // A null keep matches no window, so none is spared on its account.
    if (window == keep || closesWithOwner(window)) continue;
    if (window->isVisible())
      visible.emplace_back(window);
    else if (qobject_cast<SplashWindow*>(window))
      hiddenSplashes.emplace_back(window);
  }
  std::stable_sort(visible.begin(), visible.end(),
                   [](const QPointer<QWidget>& a, const QPointer<QWidget>& b) {
                     // A window without a number reads as 0 and sorts last; the stable sort keeps
                     // equal ones in their listed order.
                     return a->property(kShownOrder).toULongLong() > b->property(kShownOrder).toULongLong();
                   });
  // Closing one window may close or delete others (its own children).
  for (const QPointer<QWidget>& window : visible)
    if (window && window->isVisible()) window->close();
  // A splash window that has handed over is hidden, so the loop above does not reach it.
  for (const QPointer<QWidget>& window : hiddenSplashes)
    if (window) window->close();
}

}  // namespace quinova

// Every program that can close its windows also notes their order, from the
// moment its application object exists.
static void startNotingWindowOrder() {
  quinova::trackWindowOrder();
}
// Qt runs the function while constructing the application object, ahead of the call in
// prepareShell.
Q_COREAPP_STARTUP_FUNCTION(startNotingWindowOrder)
