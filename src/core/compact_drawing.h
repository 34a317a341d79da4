#pragma once
// A drawing in 16 bytes: the key (day and drawing of the day), its numbers
// and the line of the file it was read from. Plain data, so that a checked
// import can be handed to the store without the store knowing the import.

#include <cstdint>

#include "core/draw_record.h"
#include "core/game_profile.h"

namespace quinova {

struct CompactDrawing {
  static constexpr std::uint64_t kEveningBit = std::uint64_t{1} << 63;

  std::int32_t day = 0;       // days since 1970-01-01
  std::uint32_t line = 0;     // line in the file; 0 for a stored drawing
  std::uint64_t numbers = 0;  // six bits per number, the extra ball last; kEveningBit

  bool evening() const { return (numbers & kEveningBit) != 0; }
  std::int64_t key() const { return std::int64_t{day} * 2 + (evening() ? 1 : 0); }
};

CompactDrawing compactDrawing(const GameProfile& profile, const DrawRecord& record);
DrawRecord expandDrawing(const GameProfile& profile, const CompactDrawing& drawing);

}  // namespace quinova
