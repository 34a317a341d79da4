// Pasted tickets: the forms a player types, and every refusal named with its
// line and reason while the good tickets are still taken.

#include "analysis/ticket_parse.h"

#include <gtest/gtest.h>

#include "rules/dialog_texts.h"

namespace quinova {
namespace {

// The input as a player types it, and what should come out of it: the numbers in the order typed,
// the extra ball or 0 for games without one, and the normalised text.
struct GoodCase {
  std::string name;
  GameId game;
  std::string input;
  std::vector<int> numbers;
  int extra;
  std::string text;
};

void PrintTo(const GoodCase& c, std::ostream* os) {
  *os << c.name;
}

class GoodTickets : public ::testing::TestWithParam<GoodCase> {};

// Reads one ticket and then feeds its own text back into the parser, so a change to the output
// format that the parser can't read is caught here.
TEST_P(GoodTickets, ReadsTheTicket) {
  const GoodCase& c = GetParam();
  const GameProfile& profile = profileFor(c.game);
  const ParsedTickets parsed = parseTickets(profile, c.input);
  ASSERT_TRUE(parsed.problems.empty()) << parsed.problems.front().message();
  ASSERT_EQ(parsed.tickets.size(), 1u);
  // The comparison is by position, so the parser must not sort: "59 1 2 3 4 5" keeps 59 in front.
  EXPECT_EQ(parsed.tickets[0].numbers, c.numbers);
  EXPECT_EQ(parsed.tickets[0].extra, c.extra);
  EXPECT_EQ(parsed.tickets[0].text, c.text);
  // What the checker shows reads back as the same ticket.
  const ParsedTickets again = parseTickets(profile, parsed.tickets[0].text);
  ASSERT_EQ(again.tickets.size(), 1u);
  EXPECT_EQ(again.tickets[0].numbers, c.numbers);
}

// Between them the cases use spaces, commas, semicolons, tabs and hyphens as separators. Number
// games drop leading zeros, so "05" reads as 5, while digit games keep them as digits of their
// own. Six unmarked numbers make the last one the ZB, which may equal a main number, as in "1 2 3
// 4 5 5".
INSTANTIATE_TEST_SUITE_P(
    Forms, GoodTickets,
    ::testing::Values(
        GoodCase{"zentarix_spaces",
                 GameId::Zentarix,
                 "5 12 23 34 45 ZB 12",
                 {5, 12, 23, 34, 45},
                 12,
                 "5 12 23 34 45 ZB 12"},
        GoodCase{"zentarix_commas_lower_marker",
                 GameId::Zentarix,
                 " 05,12,23,34,45, zb 07 ",
                 {5, 12, 23, 34, 45},
                 7,
                 "5 12 23 34 45 ZB 7"},
        GoodCase{"zentarix_as_the_history_shows_it",
                 GameId::Zentarix,
                 "5-12-23-34-45 ZB-12",
                 {5, 12, 23, 34, 45},
                 12,
                 "5 12 23 34 45 ZB 12"},
        GoodCase{"zentarix_six_numbers_last_is_zb",
                 GameId::Zentarix,
                 "1 2 3 4 5 5",
                 {1, 2, 3, 4, 5},
                 5,
                 "1 2 3 4 5 ZB 5"},
        GoodCase{"hexavix", GameId::Hexavix, "59\t1\t2\t3\t4\t5", {59, 1, 2, 3, 4, 5}, 0, "59 1 2 3 4 5"},
        GoodCase{"pentavix", GameId::Pentavix, "1;2;3;4;39", {1, 2, 3, 4, 39}, 0, "1 2 3 4 39"},
        GoodCase{"tetravix_leading_zeros", GameId::Tetravix, "0070", {0, 0, 7, 0}, 0, "0070"},
        GoodCase{"ternavix", GameId::Ternavix, " 007\r", {0, 0, 7}, 0, "007"}),
    [](const ::testing::TestParamInfo<GoodCase>& info) { return info.param.name; });

// The refused input and a piece of the reason. Only a fragment is compared, so the wording around
// it may change without breaking the case.
struct BadCase {
  std::string name;
  GameId game;
  std::string input;
  std::string reasonPart;
};

void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.name;
}

class BadTickets : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadTickets, NamesTheTicketAndTheReason) {
  const BadCase& c = GetParam();
  const ParsedTickets parsed = parseTickets(profileFor(c.game), c.input);
  // A refused ticket must leave nothing behind in tickets and give exactly one problem, even where
  // the text could be faulted in more than one way.
  EXPECT_TRUE(parsed.tickets.empty());
  ASSERT_EQ(parsed.problems.size(), 1u);
  EXPECT_EQ(parsed.problems[0].line, 1);
  EXPECT_NE(parsed.problems[0].reason.find(c.reasonPart), std::string::npos) << parsed.problems[0].reason;
  // rfind with position 0 can only match at the start, so this checks that the message begins with
  // the line number and the quoted input.
  EXPECT_EQ(parsed.problems[0].message().rfind("Line 1 (", 0), 0u) << parsed.problems[0].message();
}

// Some refusals hinge on form rather than value. "005" is refused although 5 lies within 1 to 39,
// and "00070" is refused because a Tetravix number has exactly four digits. In "5 12 53 34 45 ZB
// 4" the reason names ball 3, the position of the 53, and the limit of 52.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BadTickets,
    ::testing::Values(
        BadCase{"zentarix_no_zb", GameId::Zentarix, "5 12 23 34 45", "5 numbers and no ZB"},
        BadCase{"zentarix_too_few", GameId::Zentarix, "5 12 23 ZB 4", "this line has 3 numbers"},
        BadCase{"zentarix_two_zb", GameId::Zentarix, "5 12 23 34 45 ZB 4 5",
                "A ticket has 5 numbers and a ZB"},
        BadCase{"zentarix_zb_marker_twice", GameId::Zentarix, "5 12 23 34 45 ZB 4 ZB 5",
                "The ZB is given twice"},
        BadCase{"zentarix_out_of_range", GameId::Zentarix, "5 12 53 34 45 ZB 4",
                "53: Ball # 3:  Only Numbers from 1 - 52 are allowed!"},
        BadCase{"zentarix_zb_out_of_range", GameId::Zentarix, "5 12 23 34 45 ZB 60",
                "Only Zentara Ball Numbers"},
        BadCase{"zentarix_zero", GameId::Zentarix, "0 12 23 34 45 ZB 6", "Only Numbers from 1 - 52"},
        BadCase{"zentarix_duplicate", GameId::Zentarix, "5 12 5 34 45 ZB 6", kDuplicateNumberMessage},
        BadCase{"three_digit_number", GameId::Pentavix, "1 2 3 4 005", "Only Numbers from 1 - 39"},
        BadCase{"a_word", GameId::Pentavix, "1 two 3 4 5", "\"two\" is not a number"},
        BadCase{"a_stray_character", GameId::Pentavix, "1 2 3 4 5.5", "Unexpected character '.'"},
        BadCase{"hexavix_bonus_is_drawn_not_played", GameId::Hexavix, "1 2 3 4 5 6 Bonus 7",
                "drawn, not played"},
        BadCase{"hexavix_seven_numbers", GameId::Hexavix, "1 2 3 4 5 6 7", "this line has 7 numbers"},
        BadCase{"hexavix_duplicate", GameId::Hexavix, "1 2 3 4 5 1", kDuplicateNumberMessage},
        BadCase{"tetravix_no_leading_zeros", GameId::Tetravix, "70", "between 0000 and 9999"},
        BadCase{"tetravix_five_digits", GameId::Tetravix, "00070", "leading zeros"},
        BadCase{"tetravix_not_a_number", GameId::Tetravix, "12a4", "Only valid numbers can be checked!"},
        BadCase{"ternavix_negative", GameId::Ternavix, "-007", "between 000 and 999"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST(ParseTickets, GoodLinesAreKeptBesideTheBadOnes) {
  const GameProfile& profile = profileFor(GameId::Zentarix);
  const ParsedTickets parsed =
      parseTickets(profile, "5 12 23 34 45 ZB 12\r\n\n1 2 3 4 99 ZB 1\n  \n6 7 8 9 10 ZB 11\nhello\n");
  ASSERT_EQ(parsed.tickets.size(), 2u);
  EXPECT_EQ(parsed.tickets[0].line, 1);
  EXPECT_EQ(parsed.tickets[1].line, 5);
  EXPECT_EQ(parsed.tickets[1].text, "6 7 8 9 10 ZB 11");
  ASSERT_EQ(parsed.problems.size(), 2u);
  EXPECT_EQ(parsed.problems[0].line, 3);
  // The problem keeps the offending text without its line break, so it can be quoted in a message
  // as it stands.
  EXPECT_EQ(parsed.problems[0].input, "1 2 3 4 99 ZB 1");
  EXPECT_EQ(parsed.problems[1].line, 6);
}

// Digit tickets are split within a line, so a refusal covers just one piece: in "1234;99" the
// first number is taken and only "99" is reported. Tickets from the same line share its number.
TEST(ParseTickets, DigitGamesTakeSeveralNumbersPerLine) {
  const ParsedTickets parsed = parseTickets(profileFor(GameId::Tetravix), "0070, 7000 0700\n1234;99\n");
  ASSERT_EQ(parsed.tickets.size(), 4u);
  EXPECT_EQ(parsed.tickets[2].text, "0700");
  EXPECT_EQ(parsed.tickets[3].line, 2);
  ASSERT_EQ(parsed.problems.size(), 1u);
  EXPECT_EQ(parsed.problems[0].input, "99");
  EXPECT_EQ(parsed.problems[0].line, 2);
}

// Blank input is not an error, so both lists stay empty.
TEST(ParseTickets, NothingPastedGivesNothing) {
  const ParsedTickets parsed = parseTickets(profileFor(GameId::Hexavix), " \n\t\n");
  EXPECT_TRUE(parsed.tickets.empty());
  EXPECT_TRUE(parsed.problems.empty());
}

}  // namespace
}  // namespace quinova
