#pragma once
// Offline search for a covering wheel (t if t) that a cyclic group of
// relabellings maps onto itself. The group is one permutation of the pool
// positions given by its cycles; the search moves whole orbits of tickets,
// which shrinks the space it walks by the group's order. Many of the
// smallest known wheels have such a symmetry, and plain local search seldom
// finds them. Used by make-wheel-table only.

#include <cstdint>
#include <string>
#include <vector>

#include "wheels/design.h"

namespace quinova::wheels {

struct SymmetricRequest {
  Design design;                  // t must equal m
  std::vector<int> cycleLengths;  // cycles on positions 0.., 1.., the rest fixed
  int orbits = 0;                 // tickets chosen freely, each with its whole orbit
  int singles = 0;                // tickets chosen freely, each on its own
  Blocks fixedBlocks;             // tickets always present (as they are, no orbit)
  double seconds = 60;
  // Without a symmetric wheel in the time, the best symmetric state with
  // tickets added greedily for the t-subsets it leaves unserved.
  bool complete = false;
  std::uint64_t seed = 1;
};

struct SymmetricResult {
  bool found = false;
  Blocks blocks;                  // distinct tickets; a verified wheel when found
  std::size_t symmetricSize = 0;  // tickets of the symmetric part
  std::uint64_t steps = 0;
  std::uint64_t bestCost = 0;  // fewest unserved t-subsets seen
};

// Parses "7,7" or "5x4" (four cycles of five); empty on a malformed text.
std::vector<int> parseCycles(const std::string& text);

SymmetricResult searchSymmetric(const SymmetricRequest& request);

// Adds tickets, each holding as many unserved t-subsets as any ticket can,
// until the tickets form a wheel (t = m only).
void completeGreedily(const Design& design, Blocks& blocks);

}  // namespace quinova::wheels
