/*
 * Holds one constant table of texts and settings per lotto program and picks the one matching a
 * profile's id. The views, the picks and the simulator fetch their table through lottoTexts and
 * branch on its fields.
 */
#include "lotto/lotto_texts.h"

namespace quinova {

namespace {

// The values are matched to LottoTexts by position, so a new field must go into all three tables
// at the same place; two swapped strings would still compile. The last value, the simulation cap,
// must stay below 2,147,483,647 because the simulator narrows its counts to 32 bits.
const LottoTexts kZentarix{
    "History Games: ",
    false,
    "Top Previous Zentara Winners",
    "Previous Winners by Most Picked",
    true,
    makeDate(1996, 9, 5),
    "Numbers and ZB Most Overdue",
    {{"Numbers Picked Info", "Number", false, false},
     {"Zentara Ball Numbers Picked Info", "ZentaraBall", false, true}},
    {6, 18, 33, 3, PoolSource::Any},
    7,
    "Quick Pick Numbers History",
    "Top Numbers from Simulated Games",
    "Numbers sorted by most picked",
    "Game #:",
    2'100'000'001,
};

const LottoTexts kHexavix{
    "History Drawings: ",
    false,
    "Top Previous VR Lotto Winners",
    "Numbers Sorted by Most Picked",
    false,
    std::nullopt,
    "6 Numbers Most Overdue",
    {{"Numbers Picked Summary from History Data", "Number", false, false}},
    {9, 20, 40, 5, PoolSource::Bottom},
    8,
    "QuickPick Numbers History",
    "Top Winners from Simulations",
    "VR Lotto Simulations Results",
    "Game #:",
    2'100'000'000,
};

const LottoTexts kPentavix{
    "History Games: ",
    true,
    "Top Previous Pentara Winners",
    "Numbers Sorted by Most Picked",
    false,
    std::nullopt,
    "5 Numbers Most Overdue",
    {{"Numbers Picked Summary from History Data", "Number", true, false}},
    {6, 10, 25, 3, PoolSource::Bottom},
    7,
    "QuickPick Numbers History",
    "Top Winners in Simulations",
    "Pentara Simulations Results",
    std::nullopt,
    2'100'000'000,
};

}  // namespace

// Any id other than the two named gets the pentavix table. The reference is to a constant that
// lives as long as the program, so callers may keep it.
const LottoTexts& lottoTexts(const GameProfile& profile) {
  switch (profile.id) {
    case GameId::Zentarix:
      return kZentarix;
    case GameId::Hexavix:
      return kHexavix;
    default:
      return kPentavix;
  }
}

}  // namespace quinova
