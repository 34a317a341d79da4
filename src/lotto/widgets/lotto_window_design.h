#pragma once
// What differs between the three lotto main windows, as data: form name,
// captions, tooltips, fonts, twips geometry, which controls exist, which
// button Escape presses, and the few per-program rules of the handlers. The
// window class reads only this table and the GameProfile; it never asks
// which program it is.

#include <QColor>
#include <array>
#include <vector>

#include "core/game_profile.h"
#include "shell/simulator_controls.h"
#include "shell/window_support.h"

namespace quinova {

struct ButtonDesign {
  const char* name;  // objectName, the control's design name
  const char* caption;
  const char* tooltip;  // nullptr: none
  TwipsRect rect;       // in window coordinates, frames included
  int frame;            // 1..3: inside FrameN; 0: on the window
  bool enabledAtStart;
};

struct FrameDesign {
  const char* caption;
  TwipsRect rect;
  DesignFont font;  // family nullptr: the window's font
};

struct ColumnDesign {
  const char* header;
  double divisor;  // column width = width of ListView1 / divisor
  Qt::Alignment alignment;
};

struct LottoWindowDesign {
  GameId game;
  const char* formName;
  DesignFont windowFont;
  int windowWidth;  // outer size, twips
  int windowHeight;

  const char* imageTooltip;
  bool imageBorder;
  TwipsRect image;

  const char* initialTitle;  // Label7
  TwipsRect title;
  std::vector<int> ballLefts;  // Shape1(i)
  int ballTop;
  int ballLabelTop;              // Label1(i)
  int extraBallIndex;            // the extra ball's circle, -1 when none
  const char* extraBallCaption;  // Label2 under it, nullptr when none
  TwipsRect extraBallCaptionRect;
  TwipsRect hint;  // Label8

  TwipsRect list1;
  TwipsRect list2;  // width 0: no ListView2
  std::array<ColumnDesign, 3> list1Columns;
  std::array<ColumnDesign, 3> list2Columns;

  std::array<FrameDesign, 3> frames;
  std::vector<ButtonDesign> buttons;
  const char* cancelButton;  // the button Escape presses
  // The simulator's and the picks' controls, captions and cap message.
  SimulatorDesign simulator;

  const char* gamesInitial;
  TwipsRect games;

  const char* searchMenu;
  const char* searchEntry;

  // pentavix turns Overdue off once its report is shown.
  bool overdueDisablesItself;

  bool hasList2() const { return list2.width > 0; }
  const ButtonDesign* button(const char* name) const;
};

const LottoWindowDesign& lottoWindowDesign(GameId game);

// Fonts and colours shared by the three windows.
inline constexpr DesignFont kTitleFont{"Arial", 14.25, true};
inline constexpr DesignFont kHintFont{"Arial", 12, true};
inline constexpr DesignFont kBallFont{"MS Sans Serif", 18, true};
inline constexpr DesignFont kExtraCaptionFont{"Verdana", 14.25, false};
inline constexpr DesignFont kLeftButtonFont{"Tahoma", 8.25, false};
inline constexpr DesignFont kBottomButtonFont{"MS Sans Serif", 8.25, false};
inline constexpr DesignFont kGamesFont{"Arial", 9.75, true};
inline constexpr DesignFont kListFont{"MS Sans Serif", 8.25, false};
inline const QColor kDarkBlue{0x00, 0x00, 0x80};
inline const QColor kLightYellow{0xff, 0xff, 0xc0};
inline constexpr int kBallWidth = 735;
inline constexpr int kBallHeight = 675;
inline constexpr int kBallLabelWidth = 495;
inline constexpr int kBallLabelHeight = 435;
inline constexpr int kStatusBarHeight = 315;
inline constexpr const char* kListTooltip = "DoubleClick a number for more details";

}  // namespace quinova
