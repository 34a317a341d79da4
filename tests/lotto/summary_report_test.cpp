/*
 * Tests the winning-number summary of the three lotto games by turning a few drawings into
 * statistics, the statistics into a report, and the report into printed rows whose text and
 * columns are compared. A section begins with five head rows, followed by one row per number
 * holding the number, its count and, if there is one, its last date. The helpers and tests index
 * rows and pieces by that layout, so a change to it must be made in them too. The golden cases
 * compare whole reports as text.
 */
#include "lotto/summary_report.h"

#include <gtest/gtest.h>

#include "lotto/lotto_views.h"
#include "support/golden_reports.h"
#include "support/statistics_fixtures.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::loadLottoRows;
using testing::lottoRow;

// Text padded with blanks so that the next piece starts at `column`.
std::string upTo(std::string text, int column) {
  // Columns count from 1, so the text is filled to column - 1 characters: "Number" up to column 20
  // becomes 19 characters. A longer text would be cut off.
  text.resize(static_cast<std::size_t>(column - 1), ' ');
  return text;
}

// The expected layout for one game. titles and firstHeaders run in parallel, one entry per
// section, and rowsPerSection holds for each section of the report.
struct ProgramCase {
  GameId id;
  std::vector<std::string> titles;
  std::vector<std::string> firstHeaders;
  int rowsPerSection;
  bool mostDrawnFirst;
};

class SummaryLayoutTest : public ::testing::TestWithParam<ProgramCase> {};

// A history with distinct counts at the top and many ties below.
std::vector<DrawRecord> smallHistory(const GameProfile& p) {
  std::vector<DrawRecord> rows;
  const Date start = makeDate(2004, 6, 1);
  for (int d = 0; d < 6; ++d) {
    std::vector<int> balls;
    // The squares 0, 1, 4, 9, 16 and 25 keep the balls of a drawing apart, and d shifts them by
    // one each time so that drawings overlap. The first drawing starts 1, 2, 5, 10, 17; number 5
    // comes back in the fourth and fifth, so its count is 3, while number 1 is drawn once.
    for (int c = 0; c < p.ballCount; ++c) balls.push_back(1 + (d + c * c) % p.highNumber);
    // The six main numbers reach 31 at most, so the highest number is free to serve as the bonus.
    if (p.storedBallCount() > p.ballCount) balls.push_back(p.highNumber);
    rows.push_back(
        lottoRow(start + std::chrono::days{3 * d}, balls, p.hasSeparateExtraBall() ? 1 + d % 3 : 0));
  }
  return rows;
}

TEST_P(SummaryLayoutTest, SectionsHeadersAndColumns) {
  const ProgramCase& c = GetParam();
  const GameProfile& p = profileFor(c.id);
  const LottoStatistics stats = loadLottoRows(p, smallHistory(p));
  const Report report = WinningSummaryReport(p, stats);
  ASSERT_EQ(report.sections.size(), c.titles.size());
  const auto sections = layoutReport(report);
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const std::vector<PrintedRow>& rows = sections[s];
    // The five head rows are the title, a blank, the headers, their underlines and another blank.
    ASSERT_EQ(static_cast<int>(rows.size()), 5 + c.rowsPerSection) << "section " << s;
    const std::string& header = c.firstHeaders[s];
    EXPECT_EQ(rows[0].text(), c.titles[s]);
    EXPECT_EQ(rows[1].text(), "");
    EXPECT_EQ(rows[2].text(), upTo(upTo(header, 20) + "Times Picked", 40) + "Last Date Picked");
    // The underlines are as long as the words above them: 12 for "Times Picked" and 16 for "Last
    // Date Picked".
    EXPECT_EQ(rows[3].text(), upTo(upTo(std::string(header.size(), '_'), 20) + std::string(12, '_'), 40) +
                                  std::string(16, '_'));
    EXPECT_EQ(rows[4].text(), "");

    const bool extra = s == 1;
    const std::vector<NumberCount>& ranking = extra ? stats.extraRanking : stats.mainRanking;
    const std::vector<NumberTally>& tally = extra ? stats.extraTally : stats.mainTally;
    for (int k = 0; k < c.rowsPerSection; ++k) {
      // The ranking ascends from slot 1. Most drawn first means reading it backwards: with 39
      // rows, the first row takes slot 39 and the last takes slot 1.
      const int slot = c.mostDrawnFirst ? c.rowsPerSection - k : k + 1;
      const NumberCount& entry = ranking[static_cast<std::size_t>(slot)];
      const PrintedRow& row = rows[static_cast<std::size_t>(5 + k)];
      const std::string date = LastDrawnText(p, tally[static_cast<std::size_t>(entry.number)].lastDrawn);
      std::vector<PlacedText> expected = {{1, reportNumberText(entry.number)},
                                          {25, reportNumberText(entry.timesDrawn)}};
      // A number without a date text has a row of two pieces, not an empty third one; the
      // comparison below tells the two apart.
      if (!date.empty()) expected.push_back({45, date});
      ASSERT_EQ(row.pieces, expected) << "section " << s << " row " << k;
      // Digits of the number and the count start one column in.
      EXPECT_NE(row.text()[1], ' ');
      EXPECT_NE(row.text()[25], ' ');
    }
    // The row order follows the ranking: counts never fall (or never rise).
    for (int k = 1; k < c.rowsPerSection; ++k) {
      const auto& prev = ranking[static_cast<std::size_t>(c.mostDrawnFirst ? c.rowsPerSection - k + 1 : k)];
      const auto& next = ranking[static_cast<std::size_t>(c.mostDrawnFirst ? c.rowsPerSection - k : k + 1)];
      if (c.mostDrawnFirst)
        EXPECT_GE(prev.timesDrawn, next.timesDrawn);
      else
        EXPECT_LE(prev.timesDrawn, next.timesDrawn);
    }
  }
}

// The last argument names each case after its program. GoogleTest accepts only unique names made
// of letters, digits and underscores here.
INSTANTIATE_TEST_SUITE_P(
    Programs, SummaryLayoutTest,
    ::testing::Values(
        ProgramCase{GameId::Zentarix,
                    {"Numbers Picked Info", "Zentara Ball Numbers Picked Info"},
                    {"Number", "ZentaraBall"},
                    52,
                    false},
        ProgramCase{GameId::Hexavix, {"Numbers Picked Summary from History Data"}, {"Number"}, 59, false},
        ProgramCase{GameId::Pentavix, {"Numbers Picked Summary from History Data"}, {"Number"}, 39, true}),
    [](const ::testing::TestParamInfo<ProgramCase>& info) { return profileFor(info.param.id).programName; });

// The row of `number` in a section's rows (the number is at column 1).
const PrintedRow* rowOf(const std::vector<PrintedRow>& rows, int number) {
  // Starts behind the five head rows, where each row opens with its number. The pointer refers
  // into the caller's vector and is valid only as long as that is.
  for (std::size_t i = 5; i < rows.size(); ++i)
    if (rows[i].pieces.front().text == reportNumberText(number)) return &rows[i];
  return nullptr;
}

std::string dateColumnOf(const std::vector<PrintedRow>& rows, int number) {
  const PrintedRow* row = rowOf(rows, number);
  // A missing row must not look like a row without a date, which gives an empty string; otherwise
  // the check on the hexavix bonus would pass even if its row were gone.
  if (row == nullptr) return "<missing>";
  return row->pieces.size() == 3 ? row->pieces[2].text : std::string();
}

TEST(WinningSummaryReport, ZentarixPrintsNeverUpToTheCutoff) {
  const GameProfile& p = profileFor(GameId::Zentarix);
  const LottoStatistics stats = loadLottoRows(p, {lottoRow(makeDate(1996, 9, 5), {1, 2, 3, 4, 5}, 7),
                                                  lottoRow(makeDate(1996, 9, 6), {2, 3, 4, 5, 6}, 8),
                                                  lottoRow(makeDate(2004, 6, 1), {3, 10, 20, 30, 52}, 8)});
  const auto sections = layoutReport(WinningSummaryReport(p, stats));
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(dateColumnOf(sections[0], 1), "Never");  // last drawn on the cutoff day
  EXPECT_EQ(dateColumnOf(sections[0], 2), "9/6/1996");
  EXPECT_EQ(dateColumnOf(sections[0], 3), "6/1/2004");
  EXPECT_EQ(dateColumnOf(sections[0], 40), "Never");  // never drawn
  // The Zentara Ball section takes the dates of the extra ball's own tally.
  EXPECT_EQ(dateColumnOf(sections[1], 7), "Never");
  EXPECT_EQ(dateColumnOf(sections[1], 8), "6/1/2004");
  // Main number 3 has a date, but no drawing had 3 as its extra ball, so a date here would mean
  // that the tallies were mixed up.
  EXPECT_EQ(dateColumnOf(sections[1], 3), "Never");
  // Least drawn first: number 3 (three drawings) closes the first section.
  EXPECT_EQ(sections[0].back().pieces.front().text, " 3 ");
  EXPECT_EQ(sections[0].back().pieces[1].text, " 3 ");
}

TEST(WinningSummaryReport, EveryDateIsTheOwnNumbersDate) {
  const GameProfile& p = profileFor(GameId::Hexavix);
  // The seventh value, 9, is the bonus in each of these drawings and appears nowhere among the
  // main numbers.
  const LottoStatistics stats = loadLottoRows(p, {lottoRow(makeDate(1990, 1, 2), {1, 2, 3, 4, 5, 6, 9}),
                                                  lottoRow(makeDate(2004, 6, 2), {1, 2, 3, 4, 5, 7, 9}),
                                                  lottoRow(makeDate(2004, 6, 5), {1, 2, 3, 4, 8, 11, 9})});
  const auto sections = layoutReport(WinningSummaryReport(p, stats));
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(dateColumnOf(sections[0], 1), "6/5/2004");
  EXPECT_EQ(dateColumnOf(sections[0], 5), "6/2/2004");
  EXPECT_EQ(dateColumnOf(sections[0], 6), "1/2/1990");  // no cutoff outside zentarix
  EXPECT_EQ(dateColumnOf(sections[0], 11), "6/5/2004");
  EXPECT_EQ(dateColumnOf(sections[0], 9), "");  // the bonus enters no statistic
  // Least drawn first, most drawn last: 1..4 come up in every drawing.
  EXPECT_EQ(sections[0][5].pieces[1].text, " 0 ");
  // Numbers 1 to 4 tie at three drawings and may appear in any order, so the last four rows are
  // checked by count alone.
  for (std::size_t i = sections[0].size() - 4; i < sections[0].size(); ++i)
    EXPECT_EQ(sections[0][i].pieces[1].text, " 3 ") << sections[0][i].text();
}

TEST(WinningSummaryReport, PentavixPrintsMostDrawnFirst) {
  const GameProfile& p = profileFor(GameId::Pentavix);
  // The counts fall step by step, 5, 4, 3 and 2 for numbers 1 to 4, and no other number is drawn
  // more than once. That fixes the first four rows without a tie; numbers 16 to 39 are never drawn
  // and fill the end.
  const LottoStatistics stats = loadLottoRows(
      p, {lottoRow(makeDate(2004, 6, 1), {1, 2, 3, 4, 5}), lottoRow(makeDate(2004, 6, 2), {1, 2, 3, 4, 6}),
          lottoRow(makeDate(2004, 6, 3), {1, 2, 3, 7, 8}), lottoRow(makeDate(2004, 6, 4), {1, 2, 9, 10, 11}),
          lottoRow(makeDate(2004, 6, 5), {1, 12, 13, 14, 15})});
  const auto sections = layoutReport(WinningSummaryReport(p, stats));
  ASSERT_EQ(sections.size(), 1u);
  ASSERT_EQ(sections[0].size(), 5u + 39u);
  EXPECT_EQ(sections[0][5].text(), upTo(upTo(" 1", 25) + " 5", 45) + "6/5/2004");
  EXPECT_EQ(sections[0][6].text(), upTo(upTo(" 2", 25) + " 4", 45) + "6/4/2004");
  EXPECT_EQ(sections[0][7].text(), upTo(upTo(" 3", 25) + " 3", 45) + "6/3/2004");
  EXPECT_EQ(sections[0][8].text(), upTo(upTo(" 4", 25) + " 2", 45) + "6/2/2004");
  EXPECT_EQ(sections[0].back().pieces[1].text, " 0 ");
}

TEST(WinningSummaryReport, NamesTheDocumentAfterTheProgram) {
  const GameProfile& p = profileFor(GameId::Pentavix);
  // Empty statistics are enough, since the names are expected to depend on the game and not on its
  // drawings.
  const Report report = WinningSummaryReport(p, emptyLottoStatistics(p));
  EXPECT_EQ(report.documentName, "VR Pentara Winning Number Summary");
  EXPECT_EQ(report.fileBaseName, "pentavix-winning-number-summary");
}

// Whole reports of small histories against tests/golden/<program>/summary-*.
TEST(WinningSummaryReport, GoldenCases) {
  int cases = 0;
  for (GameId id : {GameId::Zentarix, GameId::Hexavix, GameId::Pentavix}) {
    const GameProfile& p = profileFor(id);
    cases += testing::compareGoldenReports(p, "summary-", [&p](std::vector<DrawRecord> rows) {
      return reportText(WinningSummaryReport(p, loadLottoRows(p, std::move(rows))));
    });
  }
  // Without this lower limit, a folder with no golden cases would compare nothing and still pass.
  EXPECT_GE(cases, 3) << "a golden case per lotto program";
}

}  // namespace
}  // namespace quinova
