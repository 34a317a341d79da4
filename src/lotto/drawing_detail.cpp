/*
 * Turns a clicked row's date, and later the drawing fetched for it, into plain texts, touching
 * neither storage nor widgets. The empty and the filled view hold the same number of boxes, so one
 * can replace the other in place.
 */
#include "lotto/drawing_detail.h"

#include "core/number_format.h"
#include "lotto/lotto_views.h"

namespace quinova {

std::optional<DetailRefusal> checkDetailSelection(const GameProfile& profile, std::optional<Date> selected,
                                                  DetailList from) {
  if (!selected) return drawingNotFound();
  if (neverDrawn(profile, *selected)) {
    // A game without a separate extra ball gets the plain not-found message even from the extra
    // list.
    if (from == DetailList::Extra && profile.hasSeparateExtraBall())
      return DetailRefusal{std::string(kExtraBallNeverWon), true};
    return drawingNotFound();
  }
  return std::nullopt;
}

DetailRefusal drawingNotFound() {
  return {std::string(kGameDateNotFound), false};
}

int detailBallCount(const GameProfile& profile) {
  // Must match what drawingDetailView pushes: 5 stored numbers and a separate extra ball give 6.
  return profile.storedBallCount() + (profile.hasSeparateExtraBall() ? 1 : 0);
}

DrawingDetailView emptyDrawingDetailView(const GameProfile& profile) {
  return {std::string(kWinningResultsFor),
          std::vector<std::string>(static_cast<std::size_t>(detailBallCount(profile)), "?")};
}

DrawingDetailView drawingDetailView(const GameProfile& profile, std::string_view dateText,
                                    const DrawRecord& drawing) {
  DrawingDetailView view;
  view.heading = std::string(kWinningResultsFor) + std::string(dateText);
  for (int c = 1; c <= profile.storedBallCount(); ++c) view.balls.push_back(plainDigits(drawing.ball(c)));
  if (profile.hasSeparateExtraBall()) view.balls.push_back(plainDigits(drawing.zentaraBall));
  return view;
}

}  // namespace quinova
