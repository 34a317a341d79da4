// The shapes real results files come in, each as a small fixture with what
// the import report must say about it, and what ends up stored.

#include <gtest/gtest.h>

#include <functional>

#include "exchange/history_exchange.h"
#include "exchange_fixtures.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::digitRow;
using testing::exchangeFixture;
using testing::fixtureToday;
using testing::lottoRow;
using testing::storedRows;
using testing::TempFolder;

// Runs a table of fixture files through the whole import and compares both the report and the
// stored history with what each case expects. A case may fill the history beforehand and may alter
// the detected layout, as a user would. The layout goes to planImport, which fills an ImportPlan;
// the report is read from that plan, and writeImport then stores it. Separate tests below check
// the wording of the long report and the joining of line numbers, and these stop at the plan or
// need no file at all.
struct LayoutCase {
  const char* name;
  GameId game;
  const char* file;
  std::vector<DrawRecord> stored;             // the history before the import
  std::function<void(ImportLayout&)> choose;  // the user's corrections
  // Counts drawings, not rows: a row with a midday and an evening column can give two, and one of
  // them may be added while the other is refused.
  std::int64_t toAdd;
  // With zentarix_space_list.csv an empty history gets 3 drawings. When January 16 is stored with
  // the same numbers and January 19 with different ones, those 3 split into 1 to add, 1 already
  // there and 1 more refusal, so the refused rows go from 6 to 7.
  std::int64_t alreadyThere;
  std::int64_t repeatedInFile;
  std::int64_t outsideDates;
  // The report's summary after its first line (which names the file).
  std::vector<std::string> summary;
  // May be shorter than the history, since only as many rows as are listed here get compared.
  // Drawings stored before the import count too, in their place by date.
  std::vector<std::string> firstStored;  // exportLine of the first stored drawings afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

const std::vector<LayoutCase>& cases() {
  // The dashes are written as UTF-8 bytes. A hex escape takes in every hex digit that follows it,
  // so a literal must end before a number: the byte 93 directly followed by 52 would be read as
  // one escape too large for a char.
  static const std::vector<LayoutCase> all{
      {"QuotedCrLfWithByteOrderMarkAndDigitPerColumn",
       GameId::Tetravix,
       "tetravix_quoted_crlf.csv",
       {},
       {},
       3,
       0,
       0,
       0,
       {"3 drawings would be added.", "2 rows refused:", "  1 row: a digit is missing \xE2\x80\x94 line 5",
        "  1 row: the drawing (midday or evening) cannot be read \xE2\x80\x94 line 6"},
       {"2024-01-02,Midday,0174", "2024-01-02,Evening,9473", "2024-01-03,Midday,5555"}},
      {"SpaceListNewestFirstWithRefusals",
       GameId::Zentarix,
       "zentarix_space_list.csv",
       {},
       {},
       3,
       0,
       1,
       0,
       {"3 drawings would be added.", "1 row repeats a drawing given earlier in the file.", "6 rows refused:",
        "  2 rows: 56 is outside 1\xE2\x80\x93"
        "52 \xE2\x80\x94 lines 4\xE2\x80\x93"
        "5",
        "  1 row: Monday is not a drawing day of Zentara \xE2\x80\x94 line 6",
        "  2 rows: another row of the file gives other numbers for that drawing \xE2\x80\x94 lines "
        "9\xE2\x80\x93"
        "10",
        "  1 row: the same number appears twice \xE2\x80\x94 line 11"},
       {"2024-01-05,10,11,12,13,14,15", "2024-01-16,5,9,12,33,41,12", "2024-01-19,20,36,37,48,51,7"}},
      {"AlreadyStoredAndConflictWithTheHistory",
       GameId::Zentarix,
       "zentarix_space_list.csv",
       {lottoRow(makeDate(2024, 1, 16), {5, 9, 12, 33, 41}, 12),
        lottoRow(makeDate(2024, 1, 19), {1, 2, 3, 4, 5}, 6)},
       {},
       1,
       1,
       1,
       0,
       {"1 drawing would be added.", "1 drawing is already in the history.",
        "1 row repeats a drawing given earlier in the file.",
        "7 rows refused:", "  1 row: another drawing is stored for that date \xE2\x80\x94 line 2",
        "  2 rows: 56 is outside 1\xE2\x80\x93"
        "52 \xE2\x80\x94 lines 4\xE2\x80\x93"
        "5",
        "  1 row: Monday is not a drawing day of Zentara \xE2\x80\x94 line 6",
        "  2 rows: another row of the file gives other numbers for that drawing \xE2\x80\x94 lines "
        "9\xE2\x80\x93"
        "10",
        "  1 row: the same number appears twice \xE2\x80\x94 line 11"},
       {"2024-01-05,10,11,12,13,14,15", "2024-01-16,5,9,12,33,41,12", "2024-01-19,1,2,3,4,5,6"}},
      {"BracketListWithBonusColumn",
       GameId::Hexavix,
       "hexavix_bracket_list.csv",
       {},
       {},
       2,
       0,
       0,
       0,
       {"2 drawings would be added.", "3 rows refused:",
        "  1 row: Bonus Ball 60 is outside 1\xE2\x80\x93"
        "59 \xE2\x80\x94 line 3",
        "  1 row: 6 numbers are needed, the row holds 5 \xE2\x80\x94 line 4",
        "  1 row: the same number appears twice \xE2\x80\x94 line 5"},
       {"2024-01-03,22,31,47,52,55,59,1", "2024-01-17,7,8,9,10,11,12,13"}},
      {"DroppedLeadingZerosAndLetterInstances",
       GameId::Ternavix,
       "ternavix_dropped_zeros.csv",
       {},
       {},
       3,
       0,
       0,
       0,
       {"3 drawings would be added.",
        "2 rows refused:", "  1 row: there is no midday drawing on Saturday \xE2\x80\x94 line 4",
        "  1 row: not a 3-digit number \xE2\x80\x94 line 5"},
       {"2024-01-05,Midday,040", "2024-01-05,Evening,007", "2024-01-07,Evening,999"}},
      {"MiddayAndEveningColumnsInOneRow",
       GameId::Ternavix,
       "ternavix_midday_evening_pair.csv",
       {},
       {},
       5,
       0,
       0,
       0,
       {"5 drawings would be added.", "1 row refused:",
        "  1 row: midday drawing: there is no midday drawing on Sunday \xE2\x80\x94 line 4 (only this "
        "drawing; "
        "the other drawing of each of these rows was read and counted above)"},
       {"2024-01-05,Midday,123", "2024-01-05,Evening,456", "2024-01-06,Evening,789", "2024-01-07,Evening,222",
        "2024-01-08,Midday,005"}},
      // Rows with a date and both number cells empty give no drawing, and are counted.
      {"MiddayAndEveningColumnsWithEmptyRows",
       GameId::Ternavix,
       "ternavix_pair_with_blank_rows.csv",
       {},
       {},
       3,
       0,
       0,
       0,
       {"3 drawings would be added.", "2 rows hold a date but no numbers: no drawing was read from them.",
        "1 row refused:",
        "  1 row: midday drawing: there is no midday drawing on Sunday \xE2\x80\x94 line 4 (only this "
        "drawing; "
        "the other drawing of each of these rows was read and counted above)"},
       {"2024-01-05,Midday,123", "2024-01-05,Evening,456", "2024-01-07,Evening,222"}},
      {"SideBySideTheThreeDigitGame",
       GameId::Ternavix,
       "digit_games_side_by_side.csv",
       {},
       {},
       6,
       0,
       0,
       0,
       {"6 drawings would be added.", "No row refused."},
       {"2024-01-08,Midday,123", "2024-01-08,Evening,456", "2024-01-09,Midday,007",
        "2024-01-09,Evening,089"}},
      {"SideBySideTheFourDigitGame",
       GameId::Tetravix,
       "digit_games_side_by_side.csv",
       {},
       {},
       6,
       0,
       0,
       0,
       {"6 drawings would be added.", "No row refused."},
       {"2024-01-08,Midday,1234", "2024-01-08,Evening,5678", "2024-01-09,Midday,0001"}},
      {"UserPicksTheOtherGamesColumnsAndADateRange",
       GameId::Tetravix,
       "digit_games_side_by_side.csv",
       {},
       [](ImportLayout& layout) {
         // Unswapped, as in the case above, 0001 is the midday number of 2024-01-09. Swapped, it
         // must be stored as the evening one, which shows that the import follows the corrected
         // layout and not the detected one.
         std::swap(layout.middayColumn, layout.eveningColumn);
         // Leaves out the row of 2024-01-08. The report counts that as 1 row outside the dates,
         // although it takes away two drawings, from 6 down to 4.
         layout.from = makeDate(2024, 1, 9);
       },
       4,
       0,
       0,
       1,
       {"4 drawings would be added.", "1 row is outside the chosen dates.", "No row refused."},
       {"2024-01-09,Midday,9999", "2024-01-09,Evening,0001"}},
      {"NoHeaderExtraFiguresFutureAndBlankCells",
       GameId::Pentavix,
       "pentavix_no_header.csv",
       {},
       {},
       2,
       0,
       0,
       0,
       {"2 drawings would be added.",
        "2 rows refused:", "  1 row: the date is after today \xE2\x80\x94 line 2",
        "  1 row: a number is missing \xE2\x80\x94 line 3"},
       {"2024-01-01,1,2,3,4,5", "2024-01-03,5,4,3,2,1"}},
  };
  return all;
}

class ImportLayouts : public ::testing::TestWithParam<LayoutCase> {};

// Follows the order an import needs: read the first records, detect the layout, correct it, check
// it against the column count, plan, then write. The report is compared before anything is
// written, so its counts are a forecast that the stored rows must then bear out.
TEST_P(ImportLayouts, ReportSaysWhatTheFileHoldsAndTheHistoryGetsIt) {
  const LayoutCase& c = GetParam();
  const GameProfile& profile = profileFor(c.game);
  TempFolder folder;
  // A case without stored drawings writes no history at all, so it also covers an import into an
  // empty folder.
  if (!c.stored.empty()) testing::writeHistory(profile, folder.path(), c.stored);
  const auto file = exchangeFixture(c.file);

  std::string error;
  const auto first = readFirstRecords(file, 61, error);
  ASSERT_FALSE(first.empty()) << error;
  ImportLayout layout = detectLayout(profile, first);
  // Most cases leave this empty, and calling an empty std::function throws, hence the test first.
  if (c.choose) c.choose(layout);
  // The streamed message is evaluated only when the assertion fails, which is when the optional
  // holds a problem, so the dereference is never reached on an empty one.
  ASSERT_FALSE(layoutProblem(profile, layout, static_cast<int>(first.front().size())).has_value())
      << *layoutProblem(profile, layout, static_cast<int>(first.front().size()));

  HistoryStore store(profile, folder.path());
  ImportPlan plan;
  const StoreStatus planned = planImport(store, file, layout, fixtureToday(), plan);
  ASSERT_TRUE(planned.ok()) << planned.message;
  const ImportReport& report = plan.report();
  EXPECT_EQ(report.toAdd, c.toAdd);
  EXPECT_EQ(report.alreadyThere, c.alreadyThere);
  EXPECT_EQ(report.repeatedInFile, c.repeatedInFile);
  EXPECT_EQ(report.outsideDates, c.outsideDates);
  std::vector<std::string> summary = reportSummary(report, false);
  summary.erase(summary.begin());
  EXPECT_EQ(summary, c.summary) << reportText(report, false);

  // Read after planning and right before writing, so the growth measured below comes from
  // writeImport alone.
  const auto before = storedRows(store);
  const StoreStatus written = writeImport(store, plan);
  ASSERT_TRUE(written.ok()) << written.message;
  const auto after = storedRows(store);
  // Exact growth also shows that refused, repeated and already stored rows were not written a
  // second time.
  ASSERT_EQ(after.size(), before.size() + static_cast<std::size_t>(c.toAdd));
  // In the conflict case this is where January 19 must still read 1,2,3,4,5,6: the stored drawing
  // wins over the row in the file.
  for (std::size_t i = 0; i < c.firstStored.size(); ++i)
    EXPECT_EQ(exportLine(profile, after.at(i)), c.firstStored[i]) << "stored row " << i;
  // Stored in date order, midday before evening.
  for (std::size_t i = 1; i < after.size(); ++i)
    EXPECT_LE(compactDrawing(profile, after[i - 1]).key(), compactDrawing(profile, after[i]).key());
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, ImportLayouts, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Planning is enough here, since the report belongs to the plan and nothing has to be stored.
TEST(ImportReportText, RefusedRowsAreListedWithTheirLineAndText) {
  const GameProfile& profile = profileFor(GameId::Zentarix);
  TempFolder folder;
  HistoryStore store(profile, folder.path());
  std::string error;
  const auto file = exchangeFixture("zentarix_space_list.csv");
  ImportPlan plan;
  ASSERT_TRUE(
      planImport(store, file, detectLayout(profile, readFirstRecords(file, 61, error)), fixtureToday(), plan)
          .ok());
  const std::string text = reportText(plan.report(), false);
  // Heading and rows are matched as one string, so both rows must stand directly under their
  // shared reason, each with its line number and its text.
  EXPECT_NE(text.find("56 is outside 1\xE2\x80\x93"
                      "52:\n  line 4: 01/12/2024,1 2 56 4 5,3,2\n  line 5: 01/09/2024,1 2 3 4 56,3,2\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  line 10: 2024-01-02 1-2-3-4-7 ZB-6\n"), std::string::npos) << text;
  // The report counts columns from 1, while the column fields of ImportLayout count from 0.
  EXPECT_NE(text.find("  numbers: column 2 \"Winning Numbers\"\n  ZB: column 3 \"Zentara Ball\"\n"),
            std::string::npos)
      << text;
}

// January 7, 2024 is a Sunday, when this game has no midday drawing. So 111 is refused while 222
// from the same row is kept, and the note tells the reader that the row was not lost as a whole.
TEST(ImportReportText, ARefusedMiddayRowSaysItsEveningDrawingWasRead) {
  const GameProfile& profile = profileFor(GameId::Ternavix);
  TempFolder folder;
  HistoryStore store(profile, folder.path());
  std::string error;
  const auto file = exchangeFixture("ternavix_pair_with_blank_rows.csv");
  ImportPlan plan;
  ASSERT_TRUE(
      planImport(store, file, detectLayout(profile, readFirstRecords(file, 61, error)), fixtureToday(), plan)
          .ok());
  const std::string text = reportText(plan.report(), false);
  EXPECT_NE(text.find("  line 4: 01/07/2024,111,222  (its evening drawing was read)\n"), std::string::npos)
      << text;
}

TEST(ImportReportText, LineRangesAreJoinedAndLongListsShortened) {
  EXPECT_EQ(lineRanges({7}), "line 7");
  // 7, 8 and 9 follow one another and become one range, while 3 and 12 stay single.
  EXPECT_EQ(lineRanges({3, 7, 8, 9, 12}),
            "lines 3, 7\xE2\x80\x93"
            "9, 12");
  std::vector<std::int64_t> scattered;
  // Gives 0, 3, 6 up to 57. No two are neighbours, so nothing can be joined, and 20 entries with 8
  // left over means 12 are written out.
  for (int i = 0; i < 20; ++i) scattered.push_back(i * 3);
  const std::string text = lineRanges(scattered);
  EXPECT_NE(text.find("(8 more)"), std::string::npos) << text;
}

}  // namespace
}  // namespace quinova
