#pragma once
// The constant record that makes one program serve its game, and the drawing
// rules that follow from it. A program picks its profile once, before any
// window opens, and never changes it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"

namespace quinova {

enum class GameId { Zentarix, Hexavix, Pentavix, Ternavix, Tetravix };
enum class GameFamily { LottoGame, DigitGame };
enum class ExtraBall { None, SeparateDrum, BonusFromSameDrum };

// Weekday bits: bit (n - 1) for weekday number n, 1 = Sunday .. 7 = Saturday.
using WeekdaySet = unsigned;
constexpr WeekdaySet weekdayBit(int weekdayNumber) {
  return 1u << (weekdayNumber - 1);
}
inline constexpr WeekdaySet kEveryDay = 0x7f;

struct GameProfile {
  GameId id;
  std::string programName;  // zentarix, hexavix, ...
  GameFamily family;
  int ballCount;
  int lowNumber;
  int highNumber;
  ExtraBall extraBall;
  int extraLow;  // range of the extra ball, 0..0 when there is none
  int extraHigh;
  std::string extraBallColumn;
  std::string extraBallLabel;
  WeekdaySet drawingDays;
  int drawingsPerDay;
  WeekdaySet noMiddayDays;
  std::string databaseFile;
  std::string backupFile;
  bool readViewReadOnly;
  std::string mainCaption;
  std::string resultsCaptionPrefix;
  std::string appTitle;
  std::string productName;
  int versionMajor;
  int versionMinor;
  std::string fileVersion;
  std::string soundFile;
  // File name of the suite's help page, installed beside the programs.
  std::string helpPage;
  // Built-in default of the home page setting; the suite's settings file may
  // hold another address.
  std::string homePageAddress;
  std::string suiteName;

  bool isLotto() const { return family == GameFamily::LottoGame; }
  bool isDigit() const { return family == GameFamily::DigitGame; }
  // Ball columns stored per drawing: hexavix keeps its bonus in Ball7.
  int storedBallCount() const {
    return extraBall == ExtraBall::BonusFromSameDrum ? ballCount + 1 : ballCount;
  }
  bool hasSeparateExtraBall() const { return extraBall == ExtraBall::SeparateDrum; }
};

const GameProfile& profileFor(GameId id);
// The five profiles in program order.
std::span<const GameProfile> allProfiles();
// Looks a profile up by program name ("zentarix"); nullptr when unknown.
const GameProfile* profileByName(std::string_view programName);

bool isDrawingDay(const GameProfile& profile, Date date);
bool hasMiddayDrawing(const GameProfile& profile, Date date);

// The straight number: the digits in drawing order, leading zeros kept
// (0, 0, 7 gives "007").
std::string straightText(std::span<const int> digits);

// "Ball" followed by the column number, 1-based.
std::string ballColumn(int column);

inline constexpr std::string_view kMidDay = "MidDay";
inline constexpr std::string_view kEvening = "Evening";
// A stored instance that begins with "E" is the evening drawing; anything
// else is the midday drawing.
bool isEveningInstance(std::string_view instance);

}  // namespace quinova
