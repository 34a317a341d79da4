/*
 * Holds the fixed layout and wording of the main windows of three lotto games, one builder
 * function per game. Each builder starts from an empty design and fills in geometry, texts, fonts,
 * list columns, frames and buttons. The lookup by game builds all three designs once and hands out
 * references to them, so every caller shares the same data. Buttons are then found in a design by
 * their name, which ties the names in the tables to the code that asks for them.
 */
#include "lotto/widgets/lotto_window_design.h"

#include <cstring>
#include <stdexcept>

namespace quinova {

namespace {

constexpr DesignFont kFrameFont{"Arial", 9, false};
// An empty font acts as a marker for inheriting, so a frame using it follows whatever the design
// sets as windowFont.
constexpr DesignFont kOwnFont{};  // the window's font
constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

// The only design here with a separate extra ball and a second list; the other two leave those
// parts empty.
LottoWindowDesign zentarix() {
  LottoWindowDesign d{};
  d.game = GameId::Zentarix;
  d.formName = "ZentaraForm";
  d.windowFont = {"Comic Sans MS", 26.25, false};
  d.windowWidth = 8775;
  d.windowHeight = 6795;
  d.imageTooltip = "Click here to go to the RO Rozudud Home Page";
  d.imageBorder = false;
  d.image = {480, 180, 1200, 720};
  d.initialTitle = "Top Zentara Numbers Picked";
  d.title = {2460, 360, 5475, 375};
  // One left edge per ball, so the length of this list must match the balls shown. The first five
  // step by 780 (2880, 3660 and so on to 6000); the sixth stands 1080 further on, at 7080, which
  // sets it apart.
  d.ballLefts = {2880, 3660, 4440, 5220, 6000, 7080};
  d.ballTop = 1140;
  // The labels sit 120 below the top of the balls in all three designs, so move both values
  // together.
  d.ballLabelTop = 1260;
  // Counts from zero: index 5 is the sixth entry of ballLefts, at 7080, and the caption rectangle
  // starting at 7260 belongs to that ball.
  d.extraBallIndex = 5;
  d.extraBallCaption = "ZB";
  d.extraBallCaptionRect = {7260, 1860, 435, 375};
  d.hint = {2820, 2400, 4635, 375};
  d.list1 = {2160, 2940, 2955, 1815};
  d.list2 = {5400, 2940, 3015, 1815};
  d.list1Columns = {{{"Number", 3.7, kLeft}, {"Won", 3.8, kCentre}, {"Last Date", 2.8, kLeft}}};
  d.list2Columns = {{{"Zentaraball", 3.5, kLeft}, {"Won", 4.3, kCentre}, {"Last Date", 2.6, kLeft}}};
  // These frames name their own font because the window's font is 26.25 points here, and a frame
  // that inherited it would get captions of that size.
  d.frames = {{{"ZR Simulator", {360, 1080, 1395, 2115}, kFrameFont},
               {"Generate Pick", {360, 3480, 1395, 1515}, kFrameFont},
               {"Add New Data", {360, 5340, 1455, 855}, kFrameFont}}};
  // The number after each rectangle is the frame the button belongs to, counted from one, with 0
  // for a button outside the frames. Positions are relative to the window, not the frame: Continue
  // spans 2640 to 3015 from the top, inside frame 1, which spans 1080 to 3195. Moving a frame
  // therefore means moving its buttons too.
  d.buttons = {
      {"Command1", "Start", "Start New Drawing Simulations", {480, 1440, 1095, 375}, 1, false},
      {"Quit", "Stop", "Stop Zentara Drawing Simulations", {480, 2040, 1095, 375}, 1, false},
      {"Continue", "Continue", "Pick up where you left off", {480, 2640, 1095, 375}, 1, false},
      {"QuickPick", "Quick Pick", "Generate a QuickPick", {480, 3840, 1095, 375}, 2, false},
      {"SuperPick", "Super Picks", "Generate a SuperPick", {480, 4440, 1095, 375}, 2, false},
      {"EnterResults",
       "Enter Results",
       "Enter new Zentara drawing results into the database",
       {480, 5640, 1215, 375},
       3,
       true},
      {"History", "Load History", "Load Previous Winners", {3000, 4920, 1215, 375}, 0, true},
      {"Overdue",
       "Overdue",
       "View Numbers that haven't been picked in a while",
       {4560, 4920, 1215, 375},
       0,
       false},
      {"Command2", "Exit", nullptr, {6120, 4920, 1215, 375}, 0, true},
  };
  // Must equal a name in the buttons table above, or a lookup through button() gives nullptr.
  d.cancelButton = "SuperPick";
  d.simulator = simulatorDesign(nullptr);
  d.gamesInitial = "History Games:";
  d.games = {4020, 5700, 2295, 255};
  d.searchMenu = "Search";
  d.searchEntry = "Get results for a specific date";
  d.overdueDisablesItself = false;
  return d;
}

LottoWindowDesign hexavix() {
  LottoWindowDesign d{};
  d.game = GameId::Hexavix;
  d.formName = "VRLOT";
  d.windowFont = {"Arial", 9, false};
  d.windowWidth = 7920;
  d.windowHeight = 7065;
  d.imageTooltip = "Click here to go to Official RO Rozudud Home Page";
  d.imageBorder = true;
  d.image = {360, 240, 1530, 930};
  d.initialTitle = "Top 6 VR Lotto Numbers Picked";
  d.title = {2640, 420, 4515, 375};
  d.ballLefts = {2580, 3360, 4140, 4920, 5760, 6540};
  d.ballTop = 1140;
  d.ballLabelTop = 1260;
  // -1 means no ball is set apart, and the caption is then null. Test for this before using either
  // as an index or as text.
  d.extraBallIndex = -1;
  d.extraBallCaption = nullptr;
  d.hint = {2640, 2400, 4335, 315};
  d.list1 = {2880, 2880, 3915, 1815};
  // An empty rectangle stands for no second list, and list2Columns stays at its empty default to
  // match.
  d.list2 = {};
  d.list1Columns = {{{"Number", 3.8, kLeft}, {"Won", 3.7, kCentre}, {"Last Date", 2.7, kCentre}}};
  d.frames = {{{"Simulate Games", {300, 1380, 1635, 2055}, kOwnFont},
               {" Generate Picks", {300, 3660, 1575, 1515}, kOwnFont},
               {"Update database", {300, 5460, 1695, 915}, kOwnFont}}};
  // Some entries have a null third text, as Quit does here, so code that reads it must allow for
  // null.
  d.buttons = {
      {"Command1", "Start", "Start New Drawings", {540, 1740, 1155, 375}, 1, false},
      {"Quit", "Stop", nullptr, {540, 2340, 1155, 375}, 1, false},
      {"Continue", "Continue", "Pick up where you left off", {540, 2940, 1155, 375}, 1, false},
      {"QuickPick", "Quick Pick", "Generate your own Quickpick", {540, 4020, 1155, 375}, 2, false},
      {"SuperPick", "Super Picks", "Generate a Super Pick", {540, 4620, 1155, 375}, 2, false},
      {"EnterResults",
       "Enter Results",
       "Enter new Lotto results into database",
       {540, 5820, 1155, 375},
       3,
       true},
      {"History", "Load History", "Load previous VR Lotto winning history", {2880, 4920, 1095, 375}, 0, true},
      {"Overdue", "Overdue", "Show Numbers that haven't won in a while", {4380, 4920, 1095, 375}, 0, false},
      {"Command2", "Exit", "Close the VR Lotto program", {5940, 4920, 915, 375}, 0, true},
  };
  d.cancelButton = "SuperPick";
  d.simulator = simulatorDesign(nullptr);
  d.gamesInitial = "History Drawings:";
  d.games = {3720, 5880, 2415, 255};
  d.searchMenu = "Search";
  d.searchEntry = "Get results for a specific date";
  d.overdueDisablesItself = false;
  return d;
}

LottoWindowDesign pentavix() {
  LottoWindowDesign d{};
  d.game = GameId::Pentavix;
  d.formName = "Pentara";
  d.windowFont = {"Arial", 9.75, false};
  d.windowWidth = 7740;
  d.windowHeight = 6645;
  d.imageTooltip = "Click here to go to Official RO Rozudud Home Page";
  d.imageBorder = false;
  d.image = {540, 300, 1185, 495};
  d.initialTitle = "Top Pentara Numbers Picked";
  d.title = {2520, 360, 4515, 375};
  // Five balls, so five left edges; the last gap is 840 instead of 780.
  d.ballLefts = {2820, 3600, 4380, 5160, 6000};
  d.ballTop = 1020;
  d.ballLabelTop = 1140;
  d.extraBallIndex = -1;
  d.extraBallCaption = nullptr;
  d.hint = {2580, 2160, 4275, 375};
  d.list1 = {2760, 2640, 3915, 1815};
  d.list2 = {};
  d.list1Columns = {{{"Number", 3.8, kLeft}, {"Won", 3.7, kCentre}, {"Last Date", 2.7, kCentre}}};
  // The first two frames stay at 9 points while the third inherits the window's 9.75.
  d.frames = {{{"Pentara Simulator", {300, 1020, 1635, 2055}, kFrameFont},
               {"Generate a Pick", {300, 3300, 1635, 1455}, kFrameFont},
               {"Update database", {300, 5100, 1695, 855}, kOwnFont}}};
  d.buttons = {
      {"Command1", "Start", "Begin Game Simulations", {540, 1380, 1155, 375}, 1, false},
      {"Quit", "Stop", nullptr, {540, 1980, 1155, 375}, 1, false},
      {"Continue", "Continue", "Pick up where you left off", {540, 2580, 1155, 375}, 1, false},
      {"QuickPick", "Quick Pick", "Generate your own Quick Pick", {540, 3660, 1155, 375}, 2, false},
      {"SuperPick", "Super Picks", "Generate a Super Pick", {540, 4260, 1155, 375}, 2, false},
      {"EnterResults", "Enter Results", "Enter new drawing Results", {540, 5460, 1155, 375}, 3, true},
      {"History", "Load History", "Load Past Winning history", {2760, 4740, 1215, 375}, 0, true},
      {"Overdue", "Overdue #'s", "Show Numbers that are overdue", {4320, 4740, 1215, 375}, 0, false},
      {"Command2", "Exit", nullptr, {5880, 4740, 855, 375}, 0, true},
  };
  d.cancelButton = "EnterResults";
  d.simulator = simulatorDesign(nullptr);
  d.gamesInitial = "Total Games:";
  d.games = {3720, 5520, 2415, 255};
  // The trailing space is part of the text, so an exact comparison with "Search" fails for this
  // game.
  d.searchMenu = "Search ";
  d.searchEntry = "Get Results for a specific date";
  // True for this game alone; the other two designs set it to false.
  d.overdueDisablesItself = true;
  return d;
}

}  // namespace

// Scans the table in order and compares names exactly, including case, so "quit" does not find
// "Quit". The result points into this design's own table and lasts only as long as that table is
// unchanged. The name must not be null.
const ButtonDesign* LottoWindowDesign::button(const char* name) const {
  for (const ButtonDesign& b : buttons)
    if (std::strcmp(b.name, name) == 0) return &b;
  return nullptr;
}

// The designs are built on the first call and live until the program ends, so a window may keep
// the reference. The match is on the game field, so the order of the array does not matter.
const LottoWindowDesign& lottoWindowDesign(GameId game) {
  static const LottoWindowDesign designs[] = {zentarix(), hexavix(), pentavix()};
  for (const LottoWindowDesign& d : designs)
    if (d.game == game) return d;
  // Reached for a GameId without a design here; a new lotto game needs its builder added to the
  // array above.
  throw std::invalid_argument("no lotto main window for this game");
}

}  // namespace quinova
