#pragma once
// Counts of many slots kept in 16 bits each, laid out in a simulation
// worker's workspace. A table of 10,000 counts then takes 20 KB instead of
// 40 KB, and two workers' tables stay in the first-level cache even where
// the cores share it. Every time a slot's 16-bit count wraps to zero, the
// slot's carry count (a second array, touched once in 65,536 counts of the
// slot) goes up by one, so no count is ever lost.

#include <cstddef>
#include <cstdint>

namespace quinova {

class CompactTallies {
 public:
  static constexpr std::size_t workspaceBytes(std::size_t slots) {
    return lowBytes(slots) + slots * sizeof(std::uint32_t);
  }

  // A view of `workspace` (workspaceBytes(slots) bytes, suitably aligned
  // storage such as a simulation worker's).
  CompactTallies(void* workspace, std::size_t slots)
      : low_(static_cast<std::uint16_t*>(workspace)),
        carried_(reinterpret_cast<std::uint32_t*>(static_cast<std::byte*>(workspace) + lowBytes(slots))) {}

  void add(std::size_t slot) {
    if (__builtin_expect(++low_[slot] == 0, 0)) ++carried_[slot];
  }

  std::int64_t count(std::size_t slot) const {
    return std::int64_t{low_[slot]} + (std::int64_t{carried_[slot]} << 16);
  }

  void set(std::size_t slot, std::int64_t value) {
    low_[slot] = static_cast<std::uint16_t>(value & 0xFFFF);
    carried_[slot] = static_cast<std::uint32_t>(value >> 16);
  }

 private:
  // The carries start on a 64-byte boundary after the 16-bit counts.
  static constexpr std::size_t lowBytes(std::size_t slots) {
    return (slots * sizeof(std::uint16_t) + 63) / 64 * 64;
  }

  std::uint16_t* low_;
  std::uint32_t* carried_;
};

}  // namespace quinova
