#include "wheels/design.h"

#include <algorithm>

namespace quinova::wheels {

Uncovered findUncovered(const Design& d, const Blocks& blocks, std::size_t keepFirst) {
  Uncovered out;
  if (d.t <= 0) return out;  // nothing to share: every subset is served
  const std::uint64_t tCount = binomial(d.v, d.t);
  std::vector<std::uint8_t> marked(tCount, 0);
  for (Mask block : blocks) {
    forEachSubset(members(block), d.t, [&](Mask sub) { marked[colexRank(sub)] = 1; });
  }
  forEachSubsetOfRange(d.v, d.m, [&](Mask set) {
    bool served = false;
    forEachSubsetWhile(members(set), d.t, [&](Mask sub) {
      served = marked[colexRank(sub)] != 0;
      return !served;
    });
    if (!served) {
      ++out.count;
      if (out.first.size() < keepFirst) out.first.push_back(set);
    }
  });
  return out;
}

namespace {

// ceil(a / b) for positive b.
std::uint64_t ceilDiv(std::uint64_t a, std::uint64_t b) {
  return (a + b - 1) / b;
}

std::uint64_t schoenheim(int v, int k, int t) {
  if (t <= 0) return 1;
  if (v < t) return 0;
  const std::uint64_t inner = t == 1 ? 1 : schoenheim(v - 1, k - 1, t - 1);
  return ceilDiv(static_cast<std::uint64_t>(v) * inner, static_cast<std::uint64_t>(k));
}

}  // namespace

LowerBound lowerBound(const Design& d) {
  if (d.t <= 0) return {1, false};
  if (d.t == d.m) return {std::max<std::uint64_t>(1, schoenheim(d.v, d.k, d.t)), true};
  // One ticket meets at most sum_{i >= t} C(k, i) C(v - k, m - i) of the
  // m-subsets in t or more numbers.
  std::uint64_t perTicket = 0;
  for (int i = d.t; i <= std::min(d.k, d.m); ++i)
    perTicket += binomial(d.k, i) * binomial(d.v - d.k, d.m - i);
  return {std::max<std::uint64_t>(1, ceilDiv(binomial(d.v, d.m), std::max<std::uint64_t>(1, perTicket))),
          false};
}

}  // namespace quinova::wheels
