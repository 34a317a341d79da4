#pragma once
// The guarantee checked straight from its definition, independently of the
// engine's own check: every m-subset of the pool, every ticket, count the
// shared numbers.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace quinova::wheels::testing {

using List = std::vector<int>;

inline void forEachChoice(const List& from, int r, const std::function<void(const List&)>& visit) {
  List chosen;
  std::function<void(std::size_t)> walk = [&](std::size_t next) {
    if (static_cast<int>(chosen.size()) == r) {
      visit(chosen);
      return;
    }
    for (std::size_t i = next; i < from.size(); ++i) {
      chosen.push_back(from[i]);
      walk(i + 1);
      chosen.pop_back();
    }
  };
  walk(0);
}

inline int shared(const List& a, const List& b) {
  int count = 0;
  for (int x : a) count += std::count(b.begin(), b.end(), x) > 0;
  return count;
}

// How many m-subsets of the pool share fewer than t with every ticket.
inline std::uint64_t bruteUncovered(const List& pool, const std::vector<List>& tickets, int t, int m) {
  std::uint64_t bad = 0;
  forEachChoice(pool, m, [&](const List& drawn) {
    for (const List& ticket : tickets) {
      if (shared(drawn, ticket) >= t) return;
    }
    ++bad;
  });
  return bad;
}

}  // namespace quinova::wheels::testing
