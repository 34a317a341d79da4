#pragma once
// A report against the program's golden cases (see golden_cases.h).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/golden_cases.h"

namespace quinova::testing {

// Compares the rows `render` makes of each case's history with the case's
// expected rows, a page break written as kNewPageRow; while updating, writes
// them instead. The number of cases found.
template <class Render>
int compareGoldenReports(const GameProfile& p, std::string_view prefix, Render render) {
  int cases = 0;
  for (const auto& folder : goldenCases(p.programName, prefix)) {
    ++cases;
    SCOPED_TRACE(folder.string());
    std::vector<std::string> got = render(readGoldenHistory(p, folder / "history.txt"));
    for (std::string& row : got)
      if (row == "\f") row = kNewPageRow;
    if (updatingGolden()) {
      writeLines(folder / "expected.txt", got);
      continue;
    }
    EXPECT_EQ(got, readLines(folder / "expected.txt"));
  }
  return cases;
}

}  // namespace quinova::testing
