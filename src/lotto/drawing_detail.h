#pragma once
// The number detail lookup: from the last drawn date of the clicked row to
// the texts of the small window that shows that day's drawing. The window asks
// checkDetailSelection first, fetches the drawing only when it allows, and
// writes drawingDetailView's texts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/draw_record.h"
#include "core/game_profile.h"

namespace quinova {

inline constexpr std::string_view kGameDateNotFound = "Game date not found!";
inline constexpr std::string_view kExtraBallNeverWon = "That ZentaraBall has never won!  ";
inline constexpr std::string_view kWinningResultsFor = "Winning Results for: ";

// Which list the double click came from.
enum class DetailList { Main, Extra };

// A lookup that does not run, and the message that says why.
struct DetailRefusal {
  std::string text;
  bool exclamation = false;
  friend bool operator==(const DetailRefusal&, const DetailRefusal&) = default;
};

// Nothing when the selected row's last drawn date may be looked up; otherwise
// the message: no row clicked yet (or a number never drawn) says "Game date
// not found!", and an extra ball never drawn says so in words.
std::optional<DetailRefusal> checkDetailSelection(const GameProfile& profile,
                                                  std::optional<Date> selectedDate, DetailList from);

// The message for a date that matches no stored drawing.
DetailRefusal drawingNotFound();

// The texts of the drawing window: the heading and one text per ball box, in
// the order the numbers were entered (main numbers, then the extra ball).
struct DrawingDetailView {
  std::string heading;
  std::vector<std::string> balls;
  friend bool operator==(const DrawingDetailView&, const DrawingDetailView&) = default;
};

// How many ball boxes the window has: the stored numbers plus the extra ball.
int detailBallCount(const GameProfile& profile);
// The window as it opens: the bare heading and "?" in every box.
DrawingDetailView emptyDrawingDetailView(const GameProfile& profile);
DrawingDetailView drawingDetailView(const GameProfile& profile, std::string_view dateText,
                                    const DrawRecord& drawing);

}  // namespace quinova
