#pragma once
// What the splash and About windows share: the suite's logo and name, the
// program's title, the icon picture and the version, laid out on a frame.

#include <QIcon>
#include <QString>

#include "core/game_profile.h"

class QLabel;
class QWidget;

namespace quinova {

struct ShellLabels {
  QLabel* logo;     // imgLogo
  QLabel* suite;    // Label2 "RO Rozudud"
  QLabel* product;  // lblWarning "Quinova"
  QLabel* appName;  // lblAppName
  QLabel* icon;     // Image1
  QLabel* version;  // lblVersion
};

// Fills the frame with the labels and gives it a layout.
ShellLabels addSuiteLabels(QWidget* frame, const GameProfile& profile, const QIcon& icon,
                           const QString& versionText);
// Shows the icon in an Image1 label.
void showIconPicture(QLabel* image, const QIcon& icon);
// Moves a window to the middle of its screen (the primary one when it has none yet).
void centreOnScreen(QWidget* window);

}  // namespace quinova
