// Cells that must not be read as some other drawing: each is refused with the
// line it stands on, whatever the file's line ends.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "exchange/history_exchange.h"
#include "exchange_fixtures.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::fixtureToday;
using testing::storedRows;
using testing::TempFolder;

// Writes small files from literals, imports them into an empty history, and checks that bad cells
// are refused by line while the good rows around them are stored. Each case gives the bytes of the
// file, the expected refusal lines of the summary, and one row as the full report lists it. Most
// cases also fix the number columns themselves, so the outcome does not hang on what detectLayout
// makes of the odd cells.
struct RefusedCase {
  const char* name;
  GameId game;
  std::string contents;
  std::int64_t toAdd;
  std::vector<std::string> refusals;               // the summary's lines after "... refused:"
  std::string listed;                              // a refused row as the report lists it
  std::function<void(ImportLayout&)> choose = {};  // the user's corrections
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string kLongDash = "\xE2\x80\x94";
// Kept apart from the text around it because a digit right after the escape, as in the range 1 to
// 39, would be read as part of it.
const std::string kDash = "\xE2\x80\x93";

class RefusedCells : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCells, AreNamedWithTheirLineAndNeverStored) {
  const RefusedCase& c = GetParam();
  const GameProfile& profile = profileFor(c.game);
  TempFolder folder;
  const auto file = folder.path() / "results.csv";
  // Binary mode keeps the CR and LF bytes exactly as the case gives them. The temporary stream
  // closes at the end of this statement, so the file is complete before it is read.
  std::ofstream(file, std::ios::binary) << c.contents;

  std::string error;
  const auto first = readFirstRecords(file, 61, error);
  ASSERT_FALSE(first.empty()) << error;
  HistoryStore store(profile, folder.path());
  ImportPlan plan;
  ImportLayout layout = detectLayout(profile, first);
  if (c.choose) c.choose(layout);
  const StoreStatus planned = planImport(store, file, layout, fixtureToday(), plan);
  ASSERT_TRUE(planned.ok()) << planned.message;
  EXPECT_EQ(plan.report().toAdd, c.toAdd);
  std::vector<std::string> summary = reportSummary(plan.report(), false);
  const auto refused = std::find_if(summary.begin(), summary.end(), [](const std::string& line) {
    return line.find(" refused:") != std::string::npos;
  });
  // Has to stop the test when no heading was found, because refused + 1 below would step past the
  // end.
  ASSERT_NE(refused, summary.end()) << reportText(plan.report(), false);
  EXPECT_EQ(std::vector<std::string>(refused + 1, summary.end()), c.refusals)
      << reportText(plan.report(), false);
  EXPECT_NE(reportText(plan.report(), false).find(c.listed), std::string::npos)
      << reportText(plan.report(), false);

  ASSERT_TRUE(writeImport(store, plan).ok());
  // The folder held no history before, so the total must equal the number of added drawings.
  EXPECT_EQ(static_cast<std::int64_t>(storedRows(store).size()), c.toAdd);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, RefusedCells,
    ::testing::Values(
        RefusedCase{"TetravixMinusSigns",
                    GameId::Tetravix,
                    "Date,Draw,Number\n1/5/2024,M,1234\n1/5/2024,E,-0\n1/6/2024,M,-1234\n1/6/2024,E,0042\n"
                    "1/7/2024,E,0043\n1/8/2024,E,0044\n1/9/2024,E,0045\n",
                    5,
                    {"  2 rows: a number has a minus sign " + kLongDash + " lines 3" + kDash + "4"},
                    "  line 3: 1/5/2024,E,-0\n",
                    [](ImportLayout& layout) {
                      // Columns count from 0, so this is Number. The cell -0 must not turn into
                      // 0000, nor -1234 into 1234; 7 rows less these 2 leave 5.
                      layout.listColumn = 2;
                      layout.numberColumns.clear();
                    }},
        RefusedCase{"TetravixMinusDigitInItsOwnColumn",
                    GameId::Tetravix,
                    "Date,Draw,D1,D2,D3,D4\n1/5/2024,M,1,2,3,4\n1/5/2024,E,-1,2,3,4\n",
                    1,
                    {"  1 row: a number has a minus sign " + kLongDash + " line 3"},
                    "  line 3: 1/5/2024,E,-1,2,3,4\n",
                    [](ImportLayout& layout) {
                      // Columns D1 to D4. Dropping the sign of -1 would store 1234 as an evening
                      // drawing that the file never gave.
                      layout.numberColumns = {2, 3, 4, 5};
                    }},
        RefusedCase{
            "PentavixMinusInAList",
            GameId::Pentavix,
            "Date,Numbers\n2024-01-01,\"-5 12 23 34 39\"\n2024-01-02,05-12-23-34-39\n"
            "2024-01-03,\"5, -12, 23, 34, 39\"\n2024-01-04,05-12-23-34-38\n2024-01-05,05-12-23-34-37\n",
            3,
            {"  2 rows: a number has a minus sign " + kLongDash + " lines 2, 4"},
            "  line 2: 2024-01-01,\"-5 12 23 34 39\"\n",
            [](ImportLayout& layout) {
              // A dash between numbers, as in 05-12-23-34-39, is a separator, but one before the
              // first number or after a comma and space is a minus sign.
              layout.listColumn = 1;
              layout.numberColumns.clear();
            }},
        RefusedCase{"BareCrLineEnds",
                    GameId::Pentavix,
                    "Date,Numbers\r2024-01-01,1 2 3 4 5\r2024-01-02,1 2 3 4 6\r\r2024-01-03,1 2 3 4 7\r"
                    "2024-01-04,1 2 3 4 99\r2024-01-05,1 2 3 4 8\r",
                    4,
                    {"  1 row: 99 is outside 1" + kDash + "39 " + kLongDash + " line 6"},
                    "  line 6: 2024-01-04,1 2 3 4 99\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quinova
