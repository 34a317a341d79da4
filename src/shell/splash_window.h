#pragma once
// pentavix's splash window frmSplash1: the suite's logo and name, the
// program's title, icon and version. It hands over to the main window once,
// whichever comes first: its timer (5 seconds after it is shown), any key, or
// a click on it. Afterwards it stays hidden until the program ends.

#include <QIcon>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/game_profile.h"

class QFrame;
class QLabel;
class QTimer;

namespace quinova {

class SplashWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHandOverMs = 5000;

  SplashWindow(const GameProfile& profile, const QIcon& icon, QWidget* parent = nullptr,
               int handOverMs = kHandOverMs);

  bool handedOver() const { return handedOver_; }
  // "Version 2.1": the profile's major and minor version.
  static QString versionText(const GameProfile& profile);

 signals:
  // Sent exactly once; the receiver shows the main window.
  void handOver();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void handOverOnce();

  QFrame* frame_;
  QTimer* timer_;
  bool loaded_ = false;
  bool handedOver_ = false;
};

// Shows pentavix's splash window centred on the screen; showMainWindow runs
// once at the hand-over. Keep the returned window until the program ends.
std::unique_ptr<SplashWindow> runSplash(const GameProfile& profile, const QIcon& icon,
                                        std::function<void()> showMainWindow,
                                        int handOverMs = SplashWindow::kHandOverMs);

}  // namespace quinova
