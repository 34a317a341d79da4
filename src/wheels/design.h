#pragma once
// A wheel in pool positions: tickets are masks over positions 0..v-1, and
// the guarantee "t if m" asks that every m of the v positions share at
// least t with some ticket. These are the engine's own terms; the maker maps
// a player's pool numbers and key numbers onto them.

#include <cstdint>
#include <vector>

#include "wheels/combinations.h"

namespace quinova::wheels {

struct Design {
  int v = 0;  // pool positions
  int k = 0;  // numbers a ticket
  int t = 0;  // guaranteed match
  int m = 0;  // of this many drawn pool numbers
  bool operator==(const Design&) const = default;
};

using Blocks = std::vector<Mask>;

// The m-subsets that no ticket meets in t or more: how many, and the first
// few of them in colex order.
struct Uncovered {
  std::uint64_t count = 0;
  std::vector<Mask> first;
};

// Exhaustive check over all C(v, m) m-subsets. A subset meets a ticket in t
// or more exactly when one of its t-subsets lies in the ticket, so the
// tickets' t-subsets are marked once and each m-subset looks up its own.
Uncovered findUncovered(const Design& design, const Blocks& blocks, std::size_t keepFirst = 20);
inline bool isWheel(const Design& design, const Blocks& blocks) {
  return findUncovered(design, blocks, 0).count == 0;
}

// A lower bound on the number of tickets of any wheel for the design.
struct LowerBound {
  std::uint64_t tickets = 0;
  bool schoenheim = false;  // t = m: the Schönheim bound; else a counting bound
};
LowerBound lowerBound(const Design& design);

}  // namespace quinova::wheels
