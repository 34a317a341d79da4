/*
 * Walks the calendar one day at a time and hands random drawings to the sink on the game's drawing
 * days. One generator feeds all the balls in turn, so an extra or missing draw shifts everything
 * after it. The same record is refilled for each drawing, so a sink that keeps one must copy it.
 */
#include "core/synthetic_history.h"

#include "core/random_source.h"

namespace quinova {

namespace {

void drawLotto(const GameProfile& profile, RandomSource& random, DrawRecord& record) {
  const int span = profile.highNumber - profile.lowNumber + 1;
  const int distinct = profile.storedBallCount();
  // Bit v marks number v as taken, so numbers must lie within 0 to 63. The range needs at least as
  // many numbers as balls, or the redraw loop never ends.
  std::uint64_t taken = 0;
  for (int c = 1; c <= distinct; ++c) {
    int v;
    do {
      v = profile.lowNumber + static_cast<int>(random.below(static_cast<std::uint32_t>(span)));
    } while (taken & (std::uint64_t{1} << v));
    taken |= std::uint64_t{1} << v;
    record.setBall(c, v);
  }
  if (profile.hasSeparateExtraBall())
    record.zentaraBall =
        profile.extraLow +
        static_cast<int>(random.below(static_cast<std::uint32_t>(profile.extraHigh - profile.extraLow + 1)));
}

void drawDigits(const GameProfile& profile, RandomSource& random, DrawRecord& record) {
  int digits[7] = {};
  for (int c = 1; c <= profile.ballCount; ++c) {
    digits[c - 1] = static_cast<int>(random.below(10));
    record.setBall(c, digits[c - 1]);
  }
  record.strNum = straightText(std::span<const int>(digits, static_cast<std::size_t>(profile.ballCount)));
}

}  // namespace

void generateSyntheticDrawings(const GameProfile& profile, Date from, Date to, std::uint64_t seed,
                               std::int64_t maxCount, const std::function<void(const DrawRecord&)>& sink) {
  RandomSource random(seed);
  std::int64_t written = 0;
  DrawRecord record;
  // False ends the generation. The limit is tested after the sink call: with maxCount 1, one
  // drawing is written; zero or less means no limit.
  const auto emit = [&]() {
    sink(record);
    ++written;
    return maxCount <= 0 || written < maxCount;
  };
  for (Date day = from; day <= to; day += std::chrono::days{1}) {
    if (!isDrawingDay(profile, day)) continue;
    record.gameDate = day;
    if (profile.isLotto()) {
      drawLotto(profile, random, record);
      if (!emit()) return;
      continue;
    }
    // Midday goes first to keep date order; the limit may fall between a day's two drawings.
    if (hasMiddayDrawing(profile, day)) {
      drawDigits(profile, random, record);
      record.instance = std::string(kMidDay);
      if (!emit()) return;
    }
    drawDigits(profile, random, record);
    record.instance = std::string(kEvening);
    if (!emit()) return;
  }
}

}  // namespace quinova
