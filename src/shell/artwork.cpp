#include "shell/artwork.h"

#include <QString>

// The pictures live in a static library: without an explicit reference the
// linker would drop them from the programs.
static void initShellPictures() {
  Q_INIT_RESOURCE(shell_pictures);
}

namespace quinova {

namespace {

void ensurePictures() {
  static const bool done = (initShellPictures(), true);
  (void)done;
}

}  // namespace

QIcon programIcon(const GameProfile& profile) {
  ensurePictures();
  QIcon icon;
  const QString name = QString::fromStdString(profile.programName);
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/quinova/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
  return icon;
}

QPixmap suiteLogo() {
  ensurePictures();
  return QPixmap(QStringLiteral(":/quinova/quinova-logo.png"));
}

QPixmap lotteryLogo() {
  ensurePictures();
  return QPixmap(QStringLiteral(":/quinova/rozudud-logo.png"));
}

}  // namespace quinova
