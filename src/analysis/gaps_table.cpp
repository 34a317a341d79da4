#include "analysis/gaps_table.h"

#include <cmath>
#include <cstdio>

namespace quinova {

double gapChance(int perDrawing, int poolSize, std::int64_t gap) {
  if (gap <= 0) return 1.0;
  return std::pow(1.0 - double(perDrawing) / double(poolSize), double(gap));
}

double expectedGap(int perDrawing, int poolSize) {
  return double(poolSize - perDrawing) / double(perDrawing);
}

std::vector<GapRow> gapRows(const NumberGroup& group) {
  std::vector<GapRow> rows;
  rows.reserve(group.numbers.size());
  const double expected = expectedGap(group.perDrawing, group.poolSize);
  for (const NumberFrequency& t : group.numbers) {
    GapRow row;
    row.number = t.number;
    row.label = group.label(t.number);
    row.count = t.count;
    row.lastDate = t.lastDate;
    row.currentGap = t.currentGap;
    row.expectedGap = expected;
    row.chance = gapChance(group.perDrawing, group.poolSize, t.currentGap);
    row.longestGap = t.longestGap;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string chanceText(double chance) {
  const double percent = chance * 100.0;
  if (percent < 0.0001) return "< 0.0001%";
  char buffer[32];
  if (percent >= 10)
    std::snprintf(buffer, sizeof buffer, "%.0f%%", percent);
  else
    std::snprintf(buffer, sizeof buffer, "%.2g%%", percent);
  return buffer;
}

}  // namespace quinova
