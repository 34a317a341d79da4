/*
 * Follows a typed number from its text to the details list. ParseCheckAnswer sorts the text into a
 * kind and, when valid, yields its digits and value; checkNumberView looks that value up in
 * statistics loaded from a cursor and lays out the rows; detailsRequestForRow turns a row into the
 * request for its history. The statistics must be loaded before a view is built from them. Two
 * value-parameterised suites cover the parsing and the row requests, and the remaining tests cover
 * layout, dates and the details lines.
 */
#include "digit/check_number.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::digitRow;

const GameProfile& tetra() {
  return profileFor(GameId::Tetravix);
}
const GameProfile& terna() {
  return profileFor(GameId::Ternavix);
}

// The name becomes part of the test name, so it may hold only letters and digits and must be
// unique within the table. The digits and number count only for Valid rows; elsewhere they are
// fillers that the test does not compare.
struct AnswerCase {
  const char* name;
  GameId game;
  const char* answer;
  CheckAnswerKind kind;
  const char* digits;
  int number;
};

class CheckAnswerTable : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(CheckAnswerTable, Parses) {
  const AnswerCase& c = GetParam();
  const CheckAnswer a = ParseCheckAnswer(profileFor(c.game), c.answer);
  EXPECT_EQ(a.kind, c.kind);
  if (c.kind == CheckAnswerKind::Valid) {
    EXPECT_EQ(a.digits, c.digits);
    EXPECT_EQ(a.number, c.number);
  }
}

using K = CheckAnswerKind;
// Outer blanks and a single plus sign are dropped, and what is left must have exactly as many
// digits as the game: "+007" gives "007" and 7. Length counts, not just value, so "00070" is out
// of range although it equals 70. Whole numbers that do not fit, negative ones included, are
// OutOfRange, and everything else is NotNumeric. The empty answer has its own kind, whereas blanks
// alone are NotNumeric. The 23-digit row makes sure that a value too large for an int is still
// classed.
INSTANTIATE_TEST_SUITE_P(
    Answers, CheckAnswerTable,
    ::testing::Values(AnswerCase{"Empty", GameId::Tetravix, "", K::Empty, "", 0},
                      AnswerCase{"FourDigits", GameId::Tetravix, "0070", K::Valid, "0070", 70},
                      AnswerCase{"Top", GameId::Tetravix, "9999", K::Valid, "9999", 9999},
                      AnswerCase{"Zero", GameId::Ternavix, "000", K::Valid, "000", 0},
                      AnswerCase{"Blanks", GameId::Tetravix, "  0712\t", K::Valid, "0712", 712},
                      AnswerCase{"PlusSign", GameId::Ternavix, "+007", K::Valid, "007", 7},
                      AnswerCase{"TooShort", GameId::Tetravix, "70", K::OutOfRange, "", 0},
                      AnswerCase{"TooShortWithBlanks", GameId::Tetravix, " 70 ", K::OutOfRange, "", 0},
                      AnswerCase{"TooBig", GameId::Tetravix, "12345", K::OutOfRange, "", 0},
                      AnswerCase{"ExtraLeadingZero", GameId::Tetravix, "00070", K::OutOfRange, "", 0},
                      AnswerCase{"Huge", GameId::Ternavix, "99999999999999999999999", K::OutOfRange, "", 0},
                      AnswerCase{"Negative", GameId::Ternavix, "-12", K::OutOfRange, "", 0},
                      AnswerCase{"NegativeThreeDigits", GameId::Ternavix, "-123", K::OutOfRange, "", 0},
                      AnswerCase{"Letters", GameId::Tetravix, "abc", K::NotNumeric, "", 0},
                      AnswerCase{"OnlyBlanks", GameId::Tetravix, "   ", K::NotNumeric, "", 0},
                      AnswerCase{"SignOnly", GameId::Tetravix, "-", K::NotNumeric, "", 0},
                      AnswerCase{"Decimal", GameId::Ternavix, "12.5", K::NotNumeric, "", 0},
                      AnswerCase{"DecimalFourChars", GameId::Tetravix, "12.5", K::NotNumeric, "", 0},
                      AnswerCase{"Exponent", GameId::Tetravix, "1e3", K::NotNumeric, "", 0},
                      AnswerCase{"HexPrefix", GameId::Tetravix, "&H10", K::NotNumeric, "", 0},
                      AnswerCase{"ThousandsSeparator", GameId::Tetravix, "1,234", K::NotNumeric, "", 0},
                      AnswerCase{"InnerBlank", GameId::Tetravix, "12 34", K::NotNumeric, "", 0},
                      AnswerCase{"TwoSigns", GameId::Tetravix, "+-0070", K::NotNumeric, "", 0}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST(CheckNumberView, Tetravix0070ShowsItsDigitsAndHowOften70WasDrawn) {
  const Date d = makeDate(2005, 3, 4);
  // The same number twice, newest first: the evening of 3/4/2005 and a midday drawing nine days
  // earlier. The expected row therefore shows a count of 2 and the later of the two dates.
  VectorCursor cursor(
      {digitRow(d, {0, 0, 7, 0}, true), digitRow(d - std::chrono::days{9}, {0, 0, 7, 0}, false)});
  // A fixed seed keeps the load repeatable from run to run.
  RandomSource random(1);
  DigitStatistics s = emptyDigitStatistics(tetra());
  // An assertion that stops the test, because the view below would otherwise be built from
  // statistics that were never filled.
  ASSERT_TRUE(LoadDigitHistory(s, cursor, tetra(), makeDate(2026, 1, 1), random).ok());
  const DigitView v = checkNumberView(tetra(), s, ParseCheckAnswer(tetra(), "0070"));
  EXPECT_EQ(v.bigLabels, (std::vector<std::string>{"0", "0", "7", "0"}));
  EXPECT_EQ(v.title, "Number You Are Checking");
  EXPECT_EQ(v.hint, "Winning History Data for 0070");
  // The second row is a single blank. It carries no number, so choosing it asks for nothing, as
  // checked below.
  EXPECT_EQ(rowTexts(v.rows), (std::vector<std::string>{" 0070         2      3/4/2005", " "}));
  EXPECT_FALSE(v.games.has_value());

  EXPECT_EQ(detailsRequestForRow(tetra(), v.rows[0]).straight, "0070");
  EXPECT_EQ(detailsRequestForRow(tetra(), v.rows[1]).kind, DetailsRequestKind::Nothing);

  // Uses the same loaded statistics with a number that was not drawn. The row still appears, with
  // a count of 0, and leads to a NeverWon request instead of a search for details.
  const DigitView never = checkNumberView(tetra(), s, ParseCheckAnswer(tetra(), "1234"));
  EXPECT_EQ(never.rows[0], " 1234         0      Never");
  EXPECT_EQ(detailsRequestForRow(tetra(), never.rows[0]).kind, DetailsRequestKind::NeverWon);
}

TEST(CheckNumberView, TernavixRowLayout) {
  VectorCursor cursor({digitRow(makeDate(1996, 1, 2), {0, 0, 7}, true)});
  RandomSource random(1);
  DigitStatistics s = emptyDigitStatistics(terna());
  ASSERT_TRUE(LoadDigitHistory(s, cursor, terna(), makeDate(2026, 1, 1), random).ok());
  const DigitView v = checkNumberView(terna(), s, ParseCheckAnswer(terna(), "007"));
  // Spelled out as runs of blanks to make the columns countable. Two blanks and three digits fill
  // 5 places, 24 blanks bring the count to offset 29, and after its one digit 23 blanks bring the
  // date to offset 53.
  EXPECT_EQ(v.rows[0], "  007" + std::string(24, ' ') + "1" + std::string(23, ' ') + "1/2/1996");
  EXPECT_EQ(v.bigLabels.size(), 3u);
}

// The limit day itself still reads as Never, and 1/2/1996 is the first date shown. The ternavix
// layout test above uses that very day, so moving the limit would change its row too.
TEST(CheckDateText, NeverOnOrBeforeTheFirstOf1996) {
  EXPECT_EQ(checkDateText(kZeroDate), "Never");
  EXPECT_EQ(checkDateText(makeDate(1996, 1, 1)), "Never");
  EXPECT_EQ(checkDateText(makeDate(1996, 1, 2)), "1/2/1996");
}

// A row holds its text, then the number it stands for and a flag for never drawn. Cases that give
// only the text leave the number unset, which marks headings, blank lines and single-digit rows.
struct RowCase {
  const char* name;
  GameId game;
  DigitRow row;
  DetailsRequestKind kind;
  const char* straight;
};

class DetailsRowTable : public ::testing::TestWithParam<RowCase> {};

TEST_P(DetailsRowTable, AsksForTheRightThing) {
  const RowCase& c = GetParam();
  const DetailsRequest r = detailsRequestForRow(profileFor(c.game), c.row);
  EXPECT_EQ(r.kind, c.kind);
  EXPECT_EQ(r.straight, c.straight);
}

using D = DetailsRequestKind;
// The request is built from the number, padded with zeros to the game's length: 70 becomes "0070"
// for tetravix and 7 becomes "007" for ternavix. A set flag gives NeverWon with an empty straight,
// even though the number is known. Rows without a number ask for nothing, also when their text
// begins with a digit.
INSTANTIATE_TEST_SUITE_P(
    Rows, DetailsRowTable,
    ::testing::Values(
        RowCase{"TetraRanking",
                GameId::Tetravix,
                {" 0070         5      6/1/2004", 70, false},
                D::Straight,
                "0070"},
        RowCase{"TetraNever", GameId::Tetravix, {" 0712         0      Never", 712, true}, D::NeverWon, ""},
        RowCase{"TetraPastYear",
                GameId::Tetravix,
                {" 0712 (E)    12     6/1/2004", 712, false},
                D::Straight,
                "0712"},
        RowCase{"TetraDigitRow", GameId::Tetravix, {" 7          123      6/1/2004"}, D::Nothing, ""},
        RowCase{"TetraHeading", GameId::Tetravix, {"Top Picked Individual Numbers..."}, D::Nothing, ""},
        RowCase{"TetraSorting", GameId::Tetravix, {" Sorting results - please wait...."}, D::Nothing, ""},
        RowCase{"Blank", GameId::Tetravix, {" "}, D::Nothing, ""},
        RowCase{"NoSelection", GameId::Ternavix, {}, D::Nothing, ""},
        RowCase{"TernaRanking",
                GameId::Ternavix,
                {"  007" + std::string(24, ' ') + "3" + std::string(22, ' ') + "6/1/2004", 7, false},
                D::Straight,
                "007"},
        RowCase{"TernaOverdueNever",
                GameId::Ternavix,
                {"  123" + std::string(25, ' ') + "0" + std::string(23, ' ') + "Never", 123, true},
                D::NeverWon,
                ""},
        RowCase{"TernaDigitRow", GameId::Ternavix, {"  7" + std::string(27, ' ') + "1500"}, D::Nothing, ""},
        // The keys decide, whatever the text's layout.
        RowCase{"TextLayoutIgnored",
                GameId::Tetravix,
                {"Never mind: 70 won 5 times", 70, false},
                D::Straight,
                "0070"}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// The rows come out in the order they were passed, oldest first here, with no sorting of their
// own. The evening flag turns into the word in the last column, and the leading zero of 0734 is
// kept.
TEST(DetailsRows, OneLinePerDrawingInTheGivenOrder) {
  const auto rows = detailsRows({digitRow(makeDate(2003, 2, 1), {0, 7, 3, 4}, false),
                                 digitRow(makeDate(2004, 6, 1), {0, 7, 3, 4}, true)});
  EXPECT_EQ(rows, (std::vector<DetailsRow>{{"0734", "2/1/2003", "MidDay"}, {"0734", "6/1/2004", "Evening"}}));
  EXPECT_EQ(detailsTitle("0734"), "Winning History Details for: 0734");
}

}  // namespace
}  // namespace quinova
