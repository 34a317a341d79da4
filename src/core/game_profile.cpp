/*
 * Builds the five game profiles once, on first use, and answers questions from that one constant
 * array. Lookups by id, by name and as a span lead to the same objects, so what they hand out
 * stays valid until the program ends. The drawing day tests read the weekday bits of a profile
 * passed in by the caller. The remaining helpers build or judge short texts and use no shared
 * state.
 */
#include "core/game_profile.h"

#include <array>

namespace quinova {

namespace {

// Each day is one bit, so sets are joined with |: Tuesday is 4 and Friday 32, which together make
// 36.
constexpr WeekdaySet kSunday = weekdayBit(1);
constexpr WeekdaySet kTuesday = weekdayBit(3);
constexpr WeekdaySet kWednesday = weekdayBit(4);
constexpr WeekdaySet kFriday = weekdayBit(6);
constexpr WeekdaySet kSaturday = weekdayBit(7);

const char* const kSuiteName = "RO Rozudud Quinova";
const char* const kSoundFile = "ballpop.wav";
const char* const kHelpPage = "quinova-help.html";
const char* const kHomePage = "https://www.rozudud-lottery.example/";

// The values are matched to the fields of GameProfile by position alone. A field added or moved in
// the struct must be added or moved in all five lists, or a value can land in a neighbour of the
// same type without an error.
std::array<GameProfile, 5> makeProfiles() {
  GameProfile zentarix{GameId::Zentarix,
                       "zentarix",
                       GameFamily::LottoGame,
                       5,
                       1,
                       52,
                       ExtraBall::SeparateDrum,
                       1,
                       52,
                       "ZentaraBall",
                       "ZB",
                       kTuesday | kFriday,
                       1,
                       0,
                       "VR-Zentara.mdb",
                       "VR-Zentara.bak",
                       true,
                       "Zentara",
                       "Zentara - Results thru ",
                       "Zentara",
                       "Zentara",
                       2,
                       1,
                       "2.01.0066",
                       kSoundFile,
                       kHelpPage,
                       kHomePage,
                       kSuiteName};
  // Six balls and a bonus from the same drum: storedBallCount() gives 6 + 1 = 7, so the extra
  // column is Ball7.
  GameProfile hexavix{GameId::Hexavix,
                      "hexavix",
                      GameFamily::LottoGame,
                      6,
                      1,
                      59,
                      ExtraBall::BonusFromSameDrum,
                      1,
                      59,
                      "Ball7",
                      "Bonus Ball",
                      kWednesday | kSaturday,
                      1,
                      0,
                      "VRLotto.mdb",
                      "vrlotto.bak",
                      true,
                      "VR Lotto",
                      "VR Lotto - Results thru ",
                      "VR Lotto",
                      "VR Lotto",
                      2,
                      1,
                      "2.01.0093",
                      kSoundFile,
                      kHelpPage,
                      kHomePage,
                      kSuiteName};
  GameProfile pentavix{GameId::Pentavix,
                       "pentavix",
                       GameFamily::LottoGame,
                       5,
                       1,
                       39,
                       ExtraBall::None,
                       0,
                       0,
                       "",
                       "",
                       kEveryDay,
                       1,
                       0,
                       "VRPENTARA.mdb",
                       "",
                       true,
                       "VR Pentara Lottery",
                       "VR Pentara - Results thru ",
                       "VR Pentara",
                       "VR Pentara",
                       2,
                       1,
                       "2.01.0034",
                       kSoundFile,
                       kHelpPage,
                       kHomePage,
                       kSuiteName};
  // Digits start at 0, where the lotto numbers start at 1. Of the two drawings a day, the midday
  // one is left out on the set 64 | 1 = 65, Saturday and Sunday.
  GameProfile ternavix{GameId::Ternavix,
                       "ternavix",
                       GameFamily::DigitGame,
                       3,
                       0,
                       9,
                       ExtraBall::None,
                       0,
                       0,
                       "",
                       "",
                       kEveryDay,
                       2,
                       kSaturday | kSunday,
                       "VRP3-combined.mdb",
                       "",
                       false,
                       "VR Numbers",
                       "VR Numbers (Varu3) - Results thru ",
                       "VR Varu3",
                       "VR Varu3",
                       2,
                       1,
                       "2.01.0028",
                       kSoundFile,
                       kHelpPage,
                       kHomePage,
                       kSuiteName};
  // An empty noMiddayDays set means a midday drawing on all seven days.
  GameProfile tetravix{GameId::Tetravix,
                       "tetravix",
                       GameFamily::DigitGame,
                       4,
                       0,
                       9,
                       ExtraBall::None,
                       0,
                       0,
                       "",
                       "",
                       kEveryDay,
                       2,
                       0,
                       "VRP4.mdb",
                       "",
                       true,
                       "VR TETRAVA Lottery",
                       "VR TETRAVA - Results thru ",
                       "VR Tetrava Lottery",
                       "VR Tetrava",
                       2,
                       1,
                       "2.01.0020",
                       kSoundFile,
                       kHelpPage,
                       kHomePage,
                       kSuiteName};
  // The order must stay that of the GameId enumerators, because profileFor uses the id as the
  // index: Ternavix is 3 and finds the fourth entry.
  return {zentarix, hexavix, pentavix, ternavix, tetravix};
}

const std::array<GameProfile, 5>& profiles() {
  static const std::array<GameProfile, 5> all = makeProfiles();
  return all;
}

}  // namespace

// The id must be one of the five enumerators, since the index is not checked.
const GameProfile& profileFor(GameId id) {
  return profiles()[static_cast<std::size_t>(id)];
}

std::span<const GameProfile> allProfiles() {
  return profiles();
}

const GameProfile* profileByName(std::string_view programName) {
  // The loop variable must be a reference: the address returned is that of the array's own entry,
  // not of a copy.
  for (const GameProfile& p : profiles())
    if (p.programName == programName) return &p;
  return nullptr;
}

bool isDrawingDay(const GameProfile& profile, Date date) {
  return (profile.drawingDays & weekdayBit(weekdayNumber(date))) != 0;
}

bool hasMiddayDrawing(const GameProfile& profile, Date date) {
  // Looks at the exception set alone, not at drawingDays or drawingsPerDay, so a lotto profile
  // with its 0 gives true on every date.
  return (profile.noMiddayDays & weekdayBit(weekdayNumber(date))) == 0;
}

std::string straightText(std::span<const int> digits) {
  std::string text;
  text.reserve(digits.size());
  // Holds for digits 0..9, as each must become one character; 12 would give '<'.
  for (int d : digits) text.push_back(static_cast<char>('0' + d));
  return text;
}

std::string ballColumn(int column) {
  return "Ball" + std::to_string(column);
}

bool isEveningInstance(std::string_view instance) {
  // The empty test comes first because front() on an empty view is undefined. The letter must be a
  // capital, so "evening" counts as midday.
  return !instance.empty() && instance.front() == 'E';
}

}  // namespace quinova
