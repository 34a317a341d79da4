/*
 * Builds wheels by algebra and by recombining stored ones. steinerSystem22 derives its tickets
 * from the points and lines of a plane over the four-element field, while dropLastNumber and
 * addNumber turn wheels for v numbers into wheels for v - 1 or v + 1. improveByConstruction feeds
 * the results of these two back into the table until a whole pass changes nothing, storing a wheel
 * after it has passed isWheel.
 */
#include "wheels/tool/wheel_constructions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace quinova::wheels {

namespace {

// The field of four elements: 0, 1, a, a + 1 as 0..3; adding is XOR.
int multiply(int x, int y) {
  if (x == 0 || y == 0) return 0;
  // Non-zero elements are powers of a, so their logarithms add modulo 3: 2 times 3 has logs 1 + 2
  // = 3, which wraps to 0 and gives 1. The entry for 0 is unused because zero returns earlier.
  constexpr int kLog[4] = {0, 0, 1, 2};
  constexpr int kPower[3] = {1, 2, 3};
  return kPower[(kLog[x] + kLog[y]) % 3];
}

using Vector = std::array<int, 3>;

// The 21 points of the plane: vectors whose first non-zero coordinate is 1.
std::vector<Vector> planePoints() {
  std::vector<Vector> points;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y)
      for (int z = 0; z < 4; ++z) {
        // Multiples of a vector are the same point, so one form of each is kept: 16 with x = 1, 4
        // with y = 1 after a zero, and one with z = 1.
        const int first = x != 0 ? x : (y != 0 ? y : z);
        if (first == 1) points.push_back({x, y, z});
      }
  return points;
}

Blocks normalised(Blocks blocks) {
  std::sort(blocks.begin(), blocks.end());
  blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
  return blocks;
}

bool inShippedRange(const Design& d) {
  return d.t == d.m && d.t >= 2 && d.t <= 4 && (d.k == 5 || d.k == 6) && d.v > d.k && d.v <= 30;
}

// Every number 0..v-1 in one of ceil(v / k) tickets ("1 if 1").
Blocks coverEveryNumber(int v, int k) {
  Blocks blocks;
  for (int start = 0; start < v; start += k) {
    Mask block = 0;
    // The last ticket is shifted back to stay within v, so tickets may overlap: v = 10, k = 4
    // gives 0-3, 4-7 and 6-9. This needs v >= k.
    for (int p = std::min(start, v - k); std::popcount(block) < k; ++p) block |= Mask{1} << p;
    blocks.push_back(block);
  }
  return normalised(blocks);
}

}  // namespace

Blocks steinerSystem22() {
  const std::vector<Vector> points = planePoints();
  const int n = static_cast<int>(points.size());  // 21; lines have the same coordinates
  const auto on = [&](const Vector& point, const Vector& line) {
    return (multiply(point[0], line[0]) ^ multiply(point[1], line[1]) ^ multiply(point[2], line[2])) == 0;
  };
  std::vector<Mask> lines;
  for (const Vector& line : points) {
    Mask members = 0;
    for (int p = 0; p < n; ++p)
      if (on(points[p], line)) members |= Mask{1} << p;
    lines.push_back(members);
  }
  const auto collinear = [&](Mask three) {
    return std::any_of(lines.begin(), lines.end(), [&](Mask line) { return (line & three) == three; });
  };
  // Six points, no three on a line: built point by point.
  std::vector<Mask> ovals;
  const auto extend = [&](auto&& self, Mask chosen, int next) -> void {
    if (std::popcount(chosen) == 6) {
      ovals.push_back(chosen);
      return;
    }
    for (int p = next; p < n; ++p) {
      bool fits = true;
      // The chosen points already have no three on a line, so checking the new point with each
      // pair of them is enough. Ascending p builds each set once.
      forEachSubset(members(chosen), 2, [&](Mask two) { fits = fits && !collinear(two | (Mask{1} << p)); });
      if (fits) self(self, chosen | (Mask{1} << p), p + 1);
    }
  };
  extend(extend, 0, 0);
  // Two of one class meet in an even number of points, of different classes
  // in an odd number: the class of the first.
  Blocks blocks;
  for (Mask oval : ovals)
    if (std::popcount(oval & ovals.front()) % 2 == 0) blocks.push_back(oval);
  const Mask infinity = Mask{1} << n;
  for (Mask line : lines) blocks.push_back(line | infinity);
  return normalised(blocks);
}

Blocks dropLastNumber(const Blocks& blocks, int v) {
  const Mask last = Mask{1} << (v - 1);
  Blocks out;
  for (Mask block : blocks) {
    if (block & last) {
      block &= ~last;
      // The lowest missing bit must lie below the dropped one, which needs v > k. Tickets that
      // become equal are merged by normalised.
      block |= Mask{1} << std::countr_one(block);  // the smallest number it lacks
    }
    out.push_back(block);
  }
  return normalised(out);
}

Blocks addNumber(const Blocks& whole, const Blocks& shorter, int v) {
  Blocks out = whole;
  for (Mask block : shorter) out.push_back(block | (Mask{1} << v));
  return normalised(out);
}

int improveByConstruction(WheelTable& table) {
  int improved = 0;
  const auto offer = [&](const Design& d, const Blocks& blocks) {
    // The cheap range and size tests come first, so the full check is run just for a wheel that
    // would be stored.
    if (!inShippedRange(d) || blocks.size() > 1000) return false;
    const Blocks* stored = table.find(d);
    if (stored && stored->size() <= blocks.size()) return false;
    if (!isWheel(d, blocks)) return false;
    table.add(d, blocks);
    ++improved;
    return true;
  };
  for (bool changed = true; changed;) {
    changed = false;
    // A snapshot is walked because offer changes the table during the loop; new wheels get their
    // turn in the next pass. The passes end because sizes can only fall within a bounded range of
    // designs.
    const std::vector<TableEntry> entries = table.entries();
    for (const TableEntry& entry : entries) {
      const Design& d = entry.design;
      if (d.t != d.m) continue;
      if (d.v - 1 > d.k) changed |= offer({d.v - 1, d.k, d.t, d.t}, dropLastNumber(entry.blocks, d.v));
      std::optional<Blocks> shorter;
      if (d.t == 2) {
        // For t = 2 the shorter wheel is "1 if 1", which is built directly instead of looked up.
        shorter = coverEveryNumber(d.v, d.k - 1);
      } else if (const Blocks* stored = table.find({d.v, d.k - 1, d.t - 1, d.t - 1})) {
        shorter = *stored;
      }
      if (shorter) changed |= offer({d.v + 1, d.k, d.t, d.t}, addNumber(entry.blocks, *shorter, d.v));
    }
  }
  return improved;
}

}  // namespace quinova::wheels
