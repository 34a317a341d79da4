/*
 * Turns colex ranks back into subsets, and masks into position lists.
 */
#include "wheels/combinations.h"

namespace quinova::wheels {

Mask colexUnrank(std::uint64_t rank, int r) {
  Mask set = 0;
  for (int place = r; place >= 1; --place) {
    // Finds the largest n with C(n, place) <= rank: rank 5 with r = 2 gives 3, then 2.
    int n = place - 1;
    while (binomial(n + 1, place) <= rank) ++n;
    rank -= binomial(n, place);
    set |= Mask{1} << n;
  }
  return set;
}

std::vector<int> members(Mask set) {
  std::vector<int> out;
  while (set) {
    out.push_back(std::countr_zero(set));
    set &= set - 1;
  }
  return out;
}

}  // namespace quinova::wheels
