#pragma once
// The lottery's logo as a picture on a window. Clickable pictures show the
// hand pointer and report a click (press and release on the picture); the
// others are decoration. openHomePageOnClick() wires a click to the home page.
//
//   auto* image1 = new HomePagePicture(this);
//   image1->setObjectName("Image1");
//   image1->setGeometry(...);
//   image1->setToolTip("Click here to go to Official RO Rozudud Home Page");
//   image1->openHomePageOnClick(*services, profile);

#include <QLabel>
#include <QPixmap>

#include "core/game_profile.h"
#include "shell/services.h"
#include "shell/suite_settings.h"

namespace quinova {

class HomePagePicture : public QLabel {
  Q_OBJECT

 public:
  // Shows the lottery's logo, scaled to fit and centred; not clickable.
  explicit HomePagePicture(QWidget* parent = nullptr);

  void setClickable(bool clickable);
  bool isClickable() const { return clickable_; }
  // Makes the picture clickable; each click opens the home page through the
  // services, which must outlive the picture. The setting is read at each
  // click, so an edited settings file takes effect without a restart.
  void openHomePageOnClick(Services& services, const GameProfile& profile,
                           const SuiteSettings& settings = SuiteSettings());

  // Another picture in place of the logo.
  void setPicture(const QPixmap& picture);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showScaled();

  QPixmap picture_;
  bool clickable_ = false;
  bool pressed_ = false;
};

}  // namespace quinova
