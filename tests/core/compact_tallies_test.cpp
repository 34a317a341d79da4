/*
 * Sets slots to start values, adds one at a time and checks that each total is exact and no
 * neighbour moved.
 */
#include "core/compact_tallies.h"

#include <gtest/gtest.h>

#include <vector>

namespace quinova {
namespace {

TEST(CompactTallies, CountsCarryPastEveryWrapAndStayInTheirSlot) {
  constexpr std::size_t kSlots = 5;
  std::vector<std::byte> workspace(CompactTallies::workspaceBytes(kSlots), std::byte{0});
  CompactTallies t(workspace.data(), kSlots);
  // 65530 + 10 crosses 65536 and slot 2 lands on 4 * 65536 exactly; slot 4 gets no adds.
  const std::int64_t start[kSlots] = {0, 65530, 3 * 65536 - 1, 2'099'999'990, 7};
  const std::int64_t adds[kSlots] = {200'000, 10, 1, 20, 0};
  for (std::size_t s = 0; s < kSlots; ++s) t.set(s, start[s]);
  for (std::size_t s = 0; s < kSlots; ++s)
    for (std::int64_t i = 0; i < adds[s]; ++i) t.add(s);
  for (std::size_t s = 0; s < kSlots; ++s) EXPECT_EQ(t.count(s), start[s] + adds[s]) << "slot " << s;
}

}  // namespace
}  // namespace quinova
