// The printed patterns report and the patterns' CSV rows.

#include "analysis/pattern_report.h"

#include <gtest/gtest.h>

#include "analysis/pattern_test.h"

using namespace quinova;

namespace {

// Sixty daily drawings by formula, so the tallies are the same on each run. Within a drawing the
// balls are 5 apart modulo 39, which keeps the five distinct: day 0 gives 6, 11, 16, 21, 26.
FrequencyTallies pentavixTallies() {
  std::vector<DrawRecord> rows;
  for (int d = 0; d < 60; ++d) {
    DrawRecord r;
    r.gameDate = makeDate(2024, 3, 1) + std::chrono::days(d);
    for (int c = 1; c <= 5; ++c) r.setBall(c, 1 + (d * 7 + c * 5) % 39);
    rows.push_back(r);
  }
  VectorCursor cursor(rows);
  FrequencyTallies t;
  // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot be used
  // in a function that returns one.
  EXPECT_TRUE(tallyFrequencies(profileFor(GameId::Pentavix), cursor, {}, t).ok());
  return t;
}

}  // namespace

TEST(PatternReport, EveryPatternWithItsSentenceAndCellsThenThePairs) {
  const FrequencyTallies t = pentavixTallies();
  const Report report = patternsReport(profileFor(GameId::Pentavix), t, DrawingSpan::last(60));
  EXPECT_EQ(report.documentName, "VR Pentara Patterns");
  ASSERT_EQ(report.sections.size(), 2u);
  const std::vector<std::string> text = reportText(report);
  // Matches the start of a line, so leading spaces count: the indented sentences are looked up
  // with their two spaces.
  auto has = [&](const std::string& start) {
    for (const std::string& line : text)
      if (line.rfind(start, 0) == 0) return true;
    return false;
  };
  EXPECT_TRUE(has("VR Pentara - Patterns"));
  EXPECT_TRUE(has("This span was chosen after looking"));
  for (const PatternTally& p : t.patterns.patterns) {
    EXPECT_TRUE(has(p.title + " (" + p.note + ")")) << p.title;
    // Only the first 40 characters are looked for, because lines are held to 100 below and a
    // longer sentence cannot stand on one line.
    EXPECT_TRUE(has("  " + testPattern(p).sentence.substr(0, 40))) << p.title;
  }
  EXPECT_TRUE(has("VR Pentara - Patterns - Pairs drawn together"));
  EXPECT_TRUE(has("Most often"));
  for (const std::string& line : text) EXPECT_LE(line.size(), 100u) << line;

  const std::vector<std::string> sentences = patternSentences(t.patterns);
  ASSERT_EQ(sentences.size(), t.patterns.patterns.size() + 1);
  EXPECT_EQ(sentences.back().rfind("Pairs drawn together: ", 0), 0u);
}

TEST(PatternReport, CsvHasACellPerRowAndEveryPair) {
  const FrequencyTallies t = pentavixTallies();
  const auto rows = patternsCsvRows(t.patterns);
  std::size_t cells = 0;
  for (const PatternTally& p : t.patterns.patterns) cells += p.cells.size();
  // One heading row, the cells of the patterns, then the 39 * 38 / 2 = 741 pairs, including those
  // drawn together zero times.
  ASSERT_EQ(rows.size(), 1 + cells + 741);
  EXPECT_EQ(rows[0],
            (std::vector<std::string>{"Pattern", "Cell", "Observed", "Expected", "Share", "Fair share"}));
  EXPECT_EQ(rows[1][0], "Sum of the numbers");
  // Row 0 is the heading and the cells take rows 1 to cells, so the pairs begin at 1 + cells.
  const auto& firstPair = rows[1 + cells];
  EXPECT_EQ(firstPair[0], "Pairs drawn together");
  EXPECT_EQ(firstPair[1], "1 and 2");
  EXPECT_EQ(firstPair[2], std::to_string(t.patterns.pairs.count(1, 2)));
}
