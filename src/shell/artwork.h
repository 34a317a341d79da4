#pragma once
// The suite's pictures, built into the programs: each program's icon, the
// suite's logo (splash and About windows) and the lottery's logo (the
// home-page pictures). Drawn by resources/artwork/make_artwork.cpp.

#include <QIcon>
#include <QPixmap>

#include "core/game_profile.h"

namespace quinova {

// The program's icon in every size it comes in.
QIcon programIcon(const GameProfile& profile);
// The suite's logo, 256 x 256.
QPixmap suiteLogo();
// The lottery's logo, 320 x 150.
QPixmap lotteryLogo();

}  // namespace quinova
