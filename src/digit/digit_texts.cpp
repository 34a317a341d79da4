/*
 * Holds one constant table per digit program and picks between them by the profile's game id.
 */
#include "digit/digit_texts.h"

namespace quinova {

namespace {

// The values are positional and must follow the field order of DigitTexts; two swapped gaps would
// still compile. rowStraightStart equals the length of rowLead in both tables.
const DigitTexts kTetravix{
    PivotRule::MiddleSlot,
    9999,
    true,
    false,
    DigitListFeature::PastYear,
    " ",
    9,
    6,
    8,
    5,
    "Top Picked Individual Numbers...",
    10,
    6,
    true,
    "Enter the number you'd like to check",
    9,
    6,
    1,
    "No history info - that Straight number has never won ",
};

const DigitTexts kTernavix{
    PivotRule::RandomSlot,
    999,
    false,
    true,
    DigitListFeature::Overdue,
    "  ",
    24,
    22,
    23,
    21,
    "Numbers Sorted by most times drawn...",
    27,
    0,
    false,
    "Enter the number you'd like to check?",
    24,
    23,
    2,
    "No history info - that number has never won",
};

}  // namespace

// Any id other than Tetravix gets the ternavix table.
const DigitTexts& digitTexts(const GameProfile& profile) {
  return profile.id == GameId::Tetravix ? kTetravix : kTernavix;
}

}  // namespace quinova
