/*
 * Builds one filled-in layout table per digit game and hands it out by game id. Both tables are
 * made on the first lookup and then shared by reference, so callers read them and never own them.
 * Positions are in twips, 1440 to the inch. Buttons are tied together by name: cancelButton,
 * entryButton and listButton must each repeat a name from the buttons list, spelled exactly, or
 * button() finds nothing.
 */
#include "digit/widgets/digit_window_design.h"

#include <cstring>
#include <stdexcept>

namespace quinova {

namespace {

// The value-initialised d starts with null pointers and zeros, so a field added to the struct but
// not set here stays null or zero.
DigitWindowDesign tetravix() {
  DigitWindowDesign d{};
  d.game = GameId::Tetravix;
  d.formName = "VRP4Main";
  d.windowWidth = 8190;
  d.windowHeight = 6585;
  d.imageName = "Image2";
  d.imageTooltip = "Click here to go to Official RO Rozudud Home Page";
  d.image = {240, 120, 1500, 840};
  d.title = {2040, 120, 5760, 375};
  // The lefts are 960 apart and a circle is 780 wide, which leaves a gap of 180 between
  // neighbours.
  d.circleLefts = {3120, 4080, 5040, 6000};
  d.circleTop = 540;
  d.frame = {240, 1080, 1500, 1860};
  // The entries are positional: name, caption, tooltip, rectangle, inFrame, enabledAtStart. The
  // bottom row steps by 1360, a width of 1200 plus a gap of 160, so Exit ends at 7560, the right
  // edge of the list.
  d.buttons = {
      {"Command1", "Start", "Start Drawing Simulations", {420, 1380, 1140, 375}, true, false},
      {"Quit", "Stop", nullptr, {420, 1860, 1140, 375}, true, false},
      {"Continue", "Continue", "Pick up where you left off", {420, 2340, 1140, 375}, true, false},
      {"QuickPick", "Quick Pick", "Generate your own Quick Pick", {360, 3180, 1260, 375}, false, false},
      {"EnterResults", "Enter Results", "Enter New Drawing Results", {360, 3720, 1260, 375}, false, true},
      {"History", "History", "Load past winning numbers", {2280, 4680, 1200, 375}, false, true},
      {"CheckEntry", "Check #", "Check to see if a number has won", {3640, 4680, 1200, 375}, false, false},
      {"Pastyear", "Past Year", nullptr, {5000, 4680, 1200, 375}, false, false},
      {"Command2", "Exit", nullptr, {6360, 4680, 1200, 375}, false, true},
  };
  d.cancelButton = "EnterResults";
  d.entryButton = "EnterResults";
  d.listButton = "Pastyear";
  d.simulator = simulatorDesign("Pastyear");
  d.hint = {2040, 1320, 5760, 330};
  // The three headings join edge to edge (2280 + 1560 = 3840, 3840 + 1380 = 5220) and end at 1995,
  // where the list begins.
  d.heads = {{"Label5_0", "Number Drawn", {2280, 1740, 1560, 255}},
             {"Label6_0", " # of times won", {3840, 1740, 1380, 255}},
             {"DateLbl_1", " Last Date Drawn", {5220, 1740, 2340, 255}}};
  d.list = {2280, 1995, 5280, 2520};
  d.listFont = {"DejaVu Sans Mono", 9.75, false};
  d.listFixedPitch = true;
  d.listColour = kDigitDarkBlue;
  d.listTooltip = "DoubleClick on a number for more details";
  // The bar lies over the foot of the list: it ends at 4485 and the list at 4515.
  d.progress = {2280, 4200, 5280, 285};
  d.gamesInitial = "Total Games:";
  d.games = {120, 4440, 2040, 585};
  d.fileMenuName = "mnuFile";
  d.printEntry = "Print Top 50 Straight Winners";
  d.searchEntry = "Get results for a specific date";
  d.printEnabledByHistory = true;
  return d;
}

DigitWindowDesign ternavix() {
  DigitWindowDesign d{};
  d.game = GameId::Ternavix;
  d.formName = "VRP3";
  d.windowWidth = 7905;
  d.windowHeight = 6435;
  d.imageName = "Image1";
  d.imageTooltip = "Click here to go to Official RO Rozudud Home Page";
  d.image = {240, 120, 1500, 840};
  d.title = {2000, 120, 5520, 375};
  d.circleLefts = {3410, 4370, 5330};
  d.circleTop = 540;
  d.frame = {240, 1080, 1500, 1860};
  d.buttons = {
      {"Command1", "Start", "Start New Drawings", {420, 1380, 1140, 375}, true, false},
      {"Quit", "Stop", nullptr, {420, 1860, 1140, 375}, true, false},
      {"Continue", "Continue", "Pick up where you left off", {420, 2340, 1140, 375}, true, false},
      {"QuickPick", "Quick Pick", "Generate a QuickPick", {360, 3180, 1260, 375}, false, false},
      {"Command3",
       "Enter Results",
       "Add new drawing results to the database",
       {360, 3720, 1260, 375},
       false,
       true},
      {"History", "History", nullptr, {2160, 4560, 1200, 375}, false, true},
      {"CheckEntry", "Check #", "Check to see if a number has won", {3520, 4560, 1200, 375}, false, false},
      {"Overdue", "Overdue", nullptr, {4880, 4560, 1200, 375}, false, false},
      {"Command2", "Exit", nullptr, {6240, 4560, 1200, 375}, false, true},
  };
  // This button starts disabled, so Escape has nothing to press until it is enabled; the other
  // game names a button that is enabled from the start.
  d.cancelButton = "Quit";
  d.entryButton = "Command3";
  d.listButton = "Overdue";
  d.simulator = simulatorDesign("Overdue");
  d.hint = {2000, 1320, 5520, 330};
  // One label carries all three headings, and the gaps are spaces in the caption, so a change of
  // font or wording shifts the later headings.
  d.heads = {{"Label5_0", "Number Drawn          times won           Last Date", {2160, 1740, 5280, 255}}};
  d.list = {2160, 1995, 5280, 2400};
  d.listFont = {"MS Sans Serif", 9.75, false};
  d.listFixedPitch = false;
  d.listColour = QColor(0x00, 0x00, 0xff);
  d.listTooltip = "DoubleClick a number for more details";
  d.progress = {2160, 4080, 5280, 285};
  d.gamesInitial = "Game #:";
  d.games = {120, 4320, 1920, 585};
  d.fileMenuName = "File";
  d.printEntry = "Print Winning Number Summary";
  d.searchEntry = "Get Results for a specific date";
  d.printEnabledByHistory = false;
  return d;
}

}  // namespace

// Compares the characters, not the pointers, and is case sensitive. A name the game lacks gives
// nullptr, such as "Overdue" in the tetravix table.
const DigitButtonDesign* DigitWindowDesign::button(const char* name) const {
  for (const DigitButtonDesign& b : buttons)
    if (std::strcmp(b.name, name) == 0) return &b;
  return nullptr;
}

// The static array is built once and lives until the program ends, so the returned reference stays
// valid. A game that is not in the array throws.
const DigitWindowDesign& digitWindowDesign(GameId game) {
  static const DigitWindowDesign designs[] = {tetravix(), ternavix()};
  for (const DigitWindowDesign& d : designs)
    if (d.game == game) return d;
  throw std::invalid_argument("no digit main window for this game");
}

}  // namespace quinova
