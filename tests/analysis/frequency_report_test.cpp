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
  // Number 3 was drawn in all three drawings, last on 3/3/2024.
  EXPECT_EQ(text[8].substr(0, 35), "3       3       above 3/3/2024    0");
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
  EXPECT_EQ(csvText({{"a", "b,c"}, {"say \"hi\""}}), "\"a\",\"b,c\"\r\n\"say \"\"hi\"\"\"\r\n");
}
