#pragma once
// What differs between the two digit main windows (tetravix VRP4Main,
// ternavix VRP3), as data: form name, captions, tooltips, fonts, colours,
// geometry, control names, which button Escape presses, and which of the
// features enables the print entry. The window class reads only this table,
// the engine's DigitTexts and the GameProfile.
//
// The window designs give the outer window size only; the positions below
// are this project's layout of the described arrangement, in twips inside
// the window's client area under the menu bar.

#include <QColor>
#include <vector>

#include "core/game_profile.h"
#include "shell/simulator_controls.h"
#include "shell/window_support.h"

namespace quinova {

struct DigitButtonDesign {
  const char* name;  // objectName, the control's design name
  const char* caption;
  const char* tooltip;  // nullptr: none
  TwipsRect rect;       // in client coordinates, also inside Frame1
  bool inFrame;         // inside Frame1 "Simulate Games"
  bool enabledAtStart;
};

struct HeadLabelDesign {
  const char* name;
  const char* caption;
  TwipsRect rect;
};

struct DigitWindowDesign {
  GameId game;
  const char* formName;
  int windowWidth;  // outer size, twips
  int windowHeight;

  const char* imageName;  // Image2 / Image1
  const char* imageTooltip;
  TwipsRect image;

  TwipsRect title;               // Label7
  std::vector<int> circleLefts;  // Shape1(i); one per digit
  int circleTop;
  TwipsRect frame;  // Frame1
  std::vector<DigitButtonDesign> buttons;
  const char* cancelButton;  // the button Escape presses while it is enabled
  const char* entryButton;   // EnterResults / Command3: opens the results entry
  const char* listButton;    // Pastyear / Overdue
  // The simulator's and the Quick Pick's controls, captions and cap message.
  SimulatorDesign simulator;

  TwipsRect hint;  // Label8
  std::vector<HeadLabelDesign> heads;
  TwipsRect list;  // List1
  DesignFont listFont;
  bool listFixedPitch;
  QColor listColour;
  const char* listTooltip;
  TwipsRect progress;  // ProgressBar1

  const char* gamesInitial;
  // Two lines high, text at the bottom: a simulation count in the
  // billions wraps onto its own line instead of being cut off.
  TwipsRect games;

  const char* fileMenuName;  // mnuFile / File
  const char* printEntry;
  const char* searchEntry;
  // Which press turns the print entry on: the history load (tetravix) or
  // the Overdue view (ternavix).
  bool printEnabledByHistory;

  const DigitButtonDesign* button(const char* name) const;
};

const DigitWindowDesign& digitWindowDesign(GameId game);

// Design names of the big digit labels, left to right.
inline constexpr const char* kBigLabelNames[] = {"Label1", "Label2", "Label3_0", "Label3_1"};

inline constexpr DesignFont kDigitTitleFont{"Arial", 14.25, true};
inline constexpr DesignFont kDigitHintFont{"Arial", 12, true};
inline constexpr DesignFont kBigDigitFont{"Arial", 24, true};
inline constexpr DesignFont kDigitButtonFont{"MS Sans Serif", 8.25, false};
inline constexpr DesignFont kDigitFrameFont{"MS Sans Serif", 8.25, true};
inline constexpr DesignFont kDigitGamesFont{"MS Sans Serif", 8.25, true};
inline constexpr DesignFont kHeadFont{"MS Sans Serif", 8.25, false};
inline constexpr DesignFont kDigitStatusFont{"MS Sans Serif", 8.25, false};
inline const QColor kDigitDarkBlue{0x00, 0x00, 0x80};
inline constexpr int kCircleWidth = 780;
inline constexpr int kCircleHeight = 720;
inline constexpr int kDigitStatusBarHeight = 315;

}  // namespace quinova
