#pragma once
// Size and place of the resizable windows (Analysis, Browse, Check Tickets,
// Import, ...): each opens inside the screen's free area, whatever the
// screen's size or scale, and opens again where the user left it. The size
// and place are kept in the suite's settings file under the window's key.

#include <QRect>
#include <QString>

class QWidget;

namespace quinova {

// `wanted` (a window's outer frame) moved and, when it is larger, shrunk
// into `area`; a frame already inside comes back unchanged.
QRect fitInside(const QRect& wanted, const QRect& area);

// For a window built at its default size: at its first showing it takes the
// remembered size and place (if any), then is kept inside the available
// geometry of its screen; on closing its size and place are remembered.
void placeWithinScreen(QWidget* window, const QString& key);

}  // namespace quinova
