#pragma once
// Sets of pool positions as 64-bit masks, binomial coefficients, and the rank
// of a subset in colex order (the combinatorial number system), so that
// every m-subset of a pool has a dense index into a flat array.

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace quinova::wheels {

using Mask = std::uint64_t;
inline constexpr int kMaxPositions = 64;

namespace detail {
using BinomialTable = std::array<std::array<std::uint64_t, kMaxPositions + 1>, kMaxPositions + 1>;
constexpr BinomialTable makeBinomials() {
  BinomialTable table{};
  constexpr std::uint64_t kTop = ~std::uint64_t{0};
  for (int n = 0; n <= kMaxPositions; ++n) {
    table[n][0] = 1;
    for (int r = 1; r <= n; ++r) {
      const std::uint64_t a = table[n - 1][r - 1];
      const std::uint64_t b = r <= n - 1 ? table[n - 1][r] : 0;
      table[n][r] = (a > kTop - b) ? kTop : a + b;
    }
  }
  return table;
}
inline constexpr BinomialTable kBinomials = makeBinomials();
}  // namespace detail

// C(n, r) for 0 <= n <= 64; 0 when r is out of range. Saturates rather than
// wrapping for the few entries beyond 64 bits.
inline std::uint64_t binomial(int n, int r) {
  if (n < 0 || r < 0 || r > n || n > kMaxPositions) return 0;
  return detail::kBinomials[n][r];
}

// Colex rank of a subset: sum over its members, in ascending order, of
// C(member, place + 1). Dense in [0, C(v, r)) for r-subsets of v positions.
inline std::uint64_t colexRank(Mask set) {
  std::uint64_t rank = 0;
  int place = 1;
  while (set) {
    rank += detail::kBinomials[std::countr_zero(set)][place++];
    set &= set - 1;
  }
  return rank;
}

// The r-subset of colex rank `rank`.
Mask colexUnrank(std::uint64_t rank, int r);

// The positions of a mask in ascending order.
std::vector<int> members(Mask set);

// Calls visit(mask) for every r-subset of `from` (a list of positions).
template <typename Visit>
void forEachSubset(std::span<const int> from, int r, Visit&& visit) {
  const int n = static_cast<int>(from.size());
  if (r < 0 || r > n) return;
  if (r == 0) {
    visit(Mask{0});
    return;
  }
  int index[kMaxPositions];
  for (int i = 0; i < r; ++i) index[i] = i;
  for (;;) {
    Mask set = 0;
    for (int i = 0; i < r; ++i) set |= Mask{1} << from[index[i]];
    visit(set);
    int i = r - 1;
    while (i >= 0 && index[i] == n - r + i) --i;
    if (i < 0) return;
    ++index[i];
    for (int j = i + 1; j < r; ++j) index[j] = index[j - 1] + 1;
  }
}

// Like forEachSubset, but stops as soon as visit returns false.
template <typename Visit>
void forEachSubsetWhile(const std::vector<int>& from, int r, Visit&& visit) {
  const int n = static_cast<int>(from.size());
  if (r < 0 || r > n) return;
  if (r == 0) {
    visit(Mask{0});
    return;
  }
  int index[kMaxPositions];
  for (int i = 0; i < r; ++i) index[i] = i;
  for (;;) {
    Mask set = 0;
    for (int i = 0; i < r; ++i) set |= Mask{1} << from[index[i]];
    if (!visit(set)) return;
    int i = r - 1;
    while (i >= 0 && index[i] == n - r + i) --i;
    if (i < 0) return;
    ++index[i];
    for (int j = i + 1; j < r; ++j) index[j] = index[j - 1] + 1;
  }
}

// Every r-subset of the positions 0..v-1 in colex order (so in rank order).
template <typename Visit>
void forEachSubsetOfRange(int v, int r, Visit&& visit) {
  if (r < 0 || r > v) return;
  if (r == 0) {
    visit(Mask{0});
    return;
  }
  // Gosper's hack walks the r-bit masks in increasing order, which is colex.
  Mask set = (r == 64) ? ~Mask{0} : ((Mask{1} << r) - 1);
  const Mask limit = (v == 64) ? 0 : (Mask{1} << v);
  for (;;) {
    visit(set);
    const Mask low = set & (~set + 1);
    const Mask ripple = set + low;
    if (ripple == 0) return;
    set = (((ripple ^ set) >> 2) / low) | ripple;
    if (limit != 0 && set >= limit) return;
    if (limit == 0 && set < ripple) return;
  }
}

}  // namespace quinova::wheels
