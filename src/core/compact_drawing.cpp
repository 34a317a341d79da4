/*
 * Packs a drawing into a day number and one 64-bit word, and unpacks it again. Both directions
 * walk the columns in the same order from the low bits up, so a change of layout must be made in
 * both.
 */
#include "core/compact_drawing.h"

#include <vector>

namespace quinova {

namespace {
constexpr int kBits = 6;
}  // namespace

CompactDrawing compactDrawing(const GameProfile& profile, const DrawRecord& record) {
  CompactDrawing d;
  d.day = static_cast<std::int32_t>(record.gameDate.time_since_epoch().count());
  int shift = 0;
  // Balls 5 and 10 give 5 + (10 << 6) = 645. The mask keeps a number out of its neighbour's bits,
  // so only 0 to 63 survive the round trip.
  for (int c = 1; c <= profile.storedBallCount(); ++c, shift += kBits)
    d.numbers |= static_cast<std::uint64_t>(record.ball(c) & 63) << shift;
  if (profile.hasSeparateExtraBall())
    d.numbers |= static_cast<std::uint64_t>(record.zentaraBall & 63) << shift;
  if (profile.isDigit() && isEveningInstance(record.instance)) d.numbers |= CompactDrawing::kEveningBit;
  return d;
}

DrawRecord expandDrawing(const GameProfile& profile, const CompactDrawing& d) {
  DrawRecord record;
  record.gameDate = Date{std::chrono::days{d.day}};
  int shift = 0;
  for (int c = 1; c <= profile.storedBallCount(); ++c, shift += kBits)
    record.setBall(c, static_cast<int>((d.numbers >> shift) & 63));
  if (profile.hasSeparateExtraBall()) record.zentaraBall = static_cast<int>((d.numbers >> shift) & 63);
  if (profile.isDigit()) {
    // The texts are not packed but rebuilt from the digits and the evening bit.
    std::vector<int> digits(record.balls.begin(), record.balls.begin() + profile.ballCount);
    record.strNum = straightText(digits);
    record.instance = std::string(d.evening() ? kEvening : kMidDay);
  }
  return record;
}

}  // namespace quinova
