// The printed report and the CSV rows of an analysis.

#include "analysis/frequency_report.h"

#include <gtest/gtest.h>

using namespace quinova;

namespace {

FrequencyTallies smallTallies() {
  std::vector<DrawRecord> rows;
  for (int d = 0; d < 3; ++d) {
    DrawRecord r;
    r.gameDate = makeDate(2024, 3, 1 + unsigned(d));
    for (int c = 1; c <= 5; ++c) r.setBall(c, c + d);
    rows.push_back(r);
  }
  VectorCursor cursor(rows);
  FrequencyTallies t;
  EXPECT_TRUE(tallyFrequencies(profileFor(GameId::Pentavix), cursor, {}, t).ok());
  return t;
}

}  // namespace

TEST(FrequencyReport, OneSectionPerGroupWithARowPerNumber) {
  const FrequencyTallies t = smallTallies();
  const Report report = frequencyReport(profileFor(GameId::Pentavix), t, DrawingSpan::wholeHistory());
  ASSERT_EQ(report.sections.size(), 1u);
  const std::vector<std::string> text = reportText(report);
  ASSERT_GE(text.size(), 6u + 39u);
  EXPECT_NE(text[0].find("Main balls"), std::string::npos);
  EXPECT_NE(text[1].find("the whole history, 3 drawings (3/1/2024 to 3/3/2024)"), std::string::npos);
  EXPECT_NE(text[3].find("too few drawings to tell"), std::string::npos);
  auto rowOf = [&](const std::string& start) {
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i].rfind(start, 0) == 0) return i;
    return text.size();
  };
  // The one-number test and the group's gap sentence follow the fairness line.
  const std::size_t oneNumber = rowOf("One number: the number farthest");
  const std::size_t gaps = rowOf("Gaps: The longest current gap, 3 drawings for ");
  ASSERT_LT(oneNumber, text.size());
  ASSERT_LT(gaps, text.size());
  EXPECT_LT(oneNumber, gaps);
  for (const std::string& line : text) EXPECT_LE(line.size(), 100u) << line;
  // Number 3 was drawn in all three drawings, last on 3/3/2024.
  const std::size_t header = rowOf("Number");
  ASSERT_LT(header + 3, text.size());
  EXPECT_EQ(text[header + 3].substr(0, 35), "3       3       above 3/3/2024    0");
  EXPECT_NE(text.back().find("never"), std::string::npos);
}

TEST(FrequencyReport, CsvRowsAndQuoting) {
  const auto rows = frequencyCsvRows(smallTallies());
  ASSERT_EQ(rows.size(), 1u + 39u);
  EXPECT_EQ(rows[0], frequencyCsvHeader());
  EXPECT_EQ(rows[3][0], "Main balls");
  EXPECT_EQ(rows[3][1], "3");
  EXPECT_EQ(rows[3][2], "3");
  EXPECT_EQ(rows[3][6], "3/3/2024");
  EXPECT_EQ(rows[39][6], "");  // 39 was never drawn
  // 34 numbers were never drawn in the 3 drawings: the longest current gap is
  // 3, which a fair drawing gives almost surely; 3 itself was drawn last time.
  ASSERT_EQ(rows[39].size(), frequencyCsvHeader().size());
  EXPECT_EQ(rows[0].back(), "Group chance of this gap");
  EXPECT_GT(std::stod(rows[39].back()), 0.99);
  EXPECT_EQ(rows[3].back(), "1.000000");
  EXPECT_EQ(csvText({{"a", "b,c"}, {"say \"hi\""}}), "\"a\",\"b,c\"\r\n\"say \"\"hi\"\"\"\r\n");
}
