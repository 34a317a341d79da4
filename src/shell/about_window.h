#pragma once
// The About window frmAbout of all five programs: the suite's logo and name,
// the program's title, the opening window's icon and "Version 2.1e". It does
// not block the main window, exists at most once, and starts afresh each time
// it is opened after "Close".

#include <QIcon>
#include <QWidget>

#include "core/game_profile.h"

class QLabel;

namespace quinova {

class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  AboutWindow(const GameProfile& profile, QWidget* parent = nullptr);

  // Image1: the icon of the window that opened the About window.
  void setOpenerIcon(const QIcon& icon);
  bool isClosing() const { return closing_; }
  // "Version 2.1e".
  static QString versionText(const GameProfile& profile);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* image1_;
  bool closing_ = false;
};

// Help > "About the RO Rozudud Quinova": shows the program's About window
// beside the opener (whose icon it carries and with which it closes), or
// brings the open one forward with the opener's icon.
AboutWindow* showAbout(QWidget* opener, const GameProfile& profile, const QIcon& icon);

}  // namespace quinova
