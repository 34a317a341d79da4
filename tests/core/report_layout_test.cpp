/*
 * Checks how a report line becomes printed rows, how rows fill pages and how the whole report
 * becomes text. A line is a chain of texts, numbers and tabs; layoutLine gives each piece a column
 * counted from 1 and opens a new row when a tab points behind the current position. Paging then
 * counts those printed rows, not the lines they came from, and starts each section on a page of
 * its own.
 */
#include "core/report_layout.h"

#include <gtest/gtest.h>

namespace quinova {
namespace {

TEST(ReportNumberText, SignPlaceDigitsAndOneBlank) {
  // The first character is the sign's place, blank unless the number is negative, and one blank
  // always follows: 7 takes three columns.
  EXPECT_EQ(reportNumberText(0), " 0 ");
  EXPECT_EQ(reportNumberText(7), " 7 ");
  EXPECT_EQ(reportNumberText(1234567), " 1234567 ");
  EXPECT_EQ(reportNumberText(-3), "-3 ");
}

// One line to lay out and what it should become. rows and texts run in parallel, one entry per
// printed row, so both need the same length.
struct LineCase {
  const char* name;
  ReportLine line;
  std::vector<std::vector<PlacedText>> rows;  // pieces of each printed row
  std::vector<std::string> texts;
};

class LayoutLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LayoutLineTest, PlacesEveryItem) {
  const LineCase& c = GetParam();
  const std::vector<PrintedRow> rows = layoutLine(c.line);
  // Has to stop the test on a mismatch, because the loop indexes the expected rows with the actual
  // row count.
  ASSERT_EQ(rows.size(), c.rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].pieces, c.rows[i]) << "row " << i;
    // The pieces keep their trailing blank but the row's text drops it: the piece " 5 " reads " 5"
    // here.
    EXPECT_EQ(rows[i].text(), c.texts[i]) << "row " << i;
  }
}

// The position after a piece includes its trailing blank. " 12345 " placed at 20 fills 20 to 26,
// so the next free column is 27 and tab(26) falls behind it, onto a new row. "abc" ends at 3, so
// tab(4) stays on the row.
INSTANTIATE_TEST_SUITE_P(
    Lines, LayoutLineTest,
    ::testing::Values(
        LineCase{"EmptyLineIsOneEmptyRow", ReportLine(), {{}}, {""}},
        LineCase{"TextAtColumnOne",
                 ReportLine().text("Numbers Picked Info"),
                 {{{1, "Numbers Picked Info"}}},
                 {"Numbers Picked Info"}},
        LineCase{"NumbersGetSignPlaceAndTrailingBlank",
                 ReportLine().number(7).tab(25).number(12).tab(45).text("6/1/2004"),
                 {{{1, " 7 "}, {25, " 12 "}, {45, "6/1/2004"}}},
                 {" 7                       12                 6/1/2004"}},
        LineCase{"TabToTheCurrentPositionStaysOnTheRow",
                 ReportLine().text("abc").tab(4).text("d"),
                 {{{1, "abc"}, {4, "d"}}},
                 {"abcd"}},
        LineCase{"TabAtTheStart", ReportLine().tab(10).text("x"), {{{10, "x"}}}, {"         x"}},
        LineCase{"TabBehindThePositionContinuesOnTheNextRow",
                 ReportLine().text("Straight Combinations").tab(10).text("x"),
                 {{{1, "Straight Combinations"}}, {{10, "x"}}},
                 {"Straight Combinations", "         x"}},
        LineCase{"TrailingBlankCountsForTheTab",
                 ReportLine().tab(20).number(12345).tab(26).text("x"),
                 {{{20, " 12345 "}}, {{26, "x"}}},
                 {"                    12345", std::string(25, ' ') + "x"}},
        LineCase{"TwoOverflowsGiveThreeRows",
                 ReportLine().text("abcdefgh").tab(3).text("ijklmnop").tab(5).text("q"),
                 {{{1, "abcdefgh"}}, {{3, "ijklmnop"}}, {{5, "q"}}},
                 {"abcdefgh", "  ijklmnop", "    q"}},
        LineCase{"TrailingTabPrintsNothing", ReportLine().number(5).tab(45), {{{1, " 5 "}}}, {" 5"}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Builds one section per count, each with that many one-row lines. A count of 0 still adds its
// section, which is how the empty page case below is made.
Report reportOf(std::vector<int> lineCounts) {
  Report report;
  for (int count : lineCounts) {
    ReportSection& section = report.addSection();
    for (int i = 0; i < count; ++i) section.add().number(i);
  }
  return report;
}

TEST(Paginate, SectionsStartPagesAndLongSectionsOverflow) {
  struct Case {
    std::vector<int> sections;
    int rowsPerPage;
    std::vector<int> rowsOnPages;
  };
  // Sections never share a page: {12, 2} with 10 rows gives 10, then the 2 left over, then the
  // next section's 2, although all four would fit together. {0, 3} shows that an empty section
  // keeps a page with no rows.
  for (const Case& c : std::vector<Case>{{{5}, 10, {5}},
                                         {{10}, 10, {10}},
                                         {{11}, 10, {10, 1}},
                                         {{25}, 10, {10, 10, 5}},
                                         {{3, 4}, 10, {3, 4}},
                                         {{12, 2}, 10, {10, 2, 2}},
                                         {{0, 3}, 10, {0, 3}}}) {
    const auto pages = paginate(reportOf(c.sections), c.rowsPerPage);
    std::vector<int> rows;
    for (const auto& page : pages) rows.push_back(static_cast<int>(page.size()));
    EXPECT_EQ(rows, c.rowsOnPages) << ::testing::PrintToString(c.sections);
  }
}

TEST(Paginate, KeepsRowOrderAcrossPagesAndCountsOverflowRows) {
  Report report;
  ReportSection& section = report.addSection();
  section.add().text("first");
  section.add().text("long heading").tab(5).text("wrapped");  // two rows
  section.add().text("last");
  // "long heading" fills columns 1 to 12, so tab(5) wraps. That makes four rows from three lines,
  // and the page break falls between the two halves of the wrapped line.
  const auto pages = paginate(report, 2);
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].size(), 2u);
  EXPECT_EQ(pages[0][0].text(), "first");
  EXPECT_EQ(pages[0][1].text(), "long heading");
  ASSERT_EQ(pages[1].size(), 2u);
  EXPECT_EQ(pages[1][0].text(), "    wrapped");
  EXPECT_EQ(pages[1][1].text(), "last");
}

TEST(ReportText, MarksTheStartOfEachFurtherSection) {
  Report report;
  report.addSection().add().text("one");
  ReportSection& second = report.addSection();
  second.addEmpty(2);
  second.add().text("two");
  // The form feed is an entry of its own before the second section and none precedes the first.
  // The two empty lines follow it as empty texts.
  EXPECT_EQ(reportText(report), (std::vector<std::string>{"one", "\f", "", "", "two"}));
}

}  // namespace
}  // namespace quinova
