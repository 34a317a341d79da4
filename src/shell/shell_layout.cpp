/*
 * Builds the block of logo, names, icon and version on a frame, and places windows in the middle
 * of a screen. addSuiteLabels makes the labels through one helper, then puts them in a two-column
 * grid: the logo on the left, the texts on the right. The labels are children of the frame, so the
 * returned pointers stay valid only as long as it does.
 */
#include "shell/shell_layout.h"

#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "shell/artwork.h"
#include "shell/window_support.h"

namespace quinova {

namespace {

constexpr int kIconPicture = 32;

// A point size of 0 keeps the label's default size, and an invalid colour leaves its palette
// alone.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, qreal pointSize, bool bold,
                  const QColor& colour = QColor()) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font = label->font();
  if (pointSize > 0) font.setPointSizeF(pointSize);
  font.setBold(bold);
  label->setFont(font);
  if (colour.isValid()) setDesignTextColour(label, QPalette::WindowText, colour);
  return label;
}

}  // namespace

ShellLabels addSuiteLabels(QWidget* frame, const GameProfile& profile, const QIcon& icon,
                           const QString& versionText) {
  const QString suiteName = QString::fromStdString(profile.suiteName);  // "RO Rozudud Quinova"
  // "RO Rozudud Quinova" splits at index 10 into "RO Rozudud" and "Quinova". Without a space the
  // index is -1, and both labels show the whole name.
  const qsizetype split = suiteName.lastIndexOf(QLatin1Char(' '));
  ShellLabels l{};
  l.logo = new QLabel(frame);
  l.logo->setObjectName(QStringLiteral("imgLogo"));
  l.logo->setAlignment(Qt::AlignCenter);
  l.logo->setScaledContents(true);
  l.logo->setPixmap(suiteLogo());
  l.suite = makeLabel(frame, "Label2", suiteName.left(split), 20, true, QColor(0x0d, 0x1b, 0x4c));
  l.product = makeLabel(frame, "lblWarning", suiteName.mid(split + 1), 26, true, QColor(0x15, 0x65, 0xc0));
  l.appName = makeLabel(frame, "lblAppName", QString::fromStdString(profile.appTitle), 12, true);
  l.icon = new QLabel(frame);
  l.icon->setObjectName(QStringLiteral("Image1"));
  // The size must be fixed before showIconPicture runs, since that takes the picture's size from
  // the label.
  l.icon->setFixedSize(kIconPicture, kIconPicture);
  showIconPicture(l.icon, icon);
  l.version = makeLabel(frame, "lblVersion", versionText, 0, true);
  l.version->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

  // The icon and the version sit together in the lower right corner.
  auto* corner = new QHBoxLayout;
  corner->setSpacing(8);
  corner->addStretch();
  corner->addWidget(l.icon, 0, Qt::AlignVCenter);
  corner->addWidget(l.version, 0, Qt::AlignVCenter);

  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(18, 16, 18, 12);
  grid->setHorizontalSpacing(20);
  grid->setVerticalSpacing(4);
  grid->addWidget(l.logo, 0, 0, 5, 1, Qt::AlignCenter);
  grid->addWidget(l.suite, 0, 1);
  grid->addWidget(l.product, 1, 1);
  grid->addWidget(l.appName, 2, 1);
  grid->addLayout(corner, 4, 1);
  grid->setColumnStretch(1, 1);
  // Row 3 stays empty and takes the spare height, which pushes the corner down to row 4.
  grid->setRowStretch(3, 1);
  return l;
}

void showIconPicture(QLabel* image, const QIcon& icon) {
  const QSize size = image->size();
  // The pixel ratio keeps the icon sharp: at a ratio of 2, a 32 by 32 label asks for up to 64 by
  // 64 pixels. A null icon clears the picture.
  image->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(size, image->devicePixelRatioF()));
}

void centreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = window->frameGeometry().size().expandedTo(window->size());
  // A 460 by 250 window in a 1920 by 1040 area at the origin, whose centre is (959, 519), goes to
  // (729, 394).
  window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace quinova
