// Tier counting over hand-made histories whose answers are known, the box
// rule with repeated digits, the date range, and the fast scoring against a
// plain set-by-set count over a long synthetic history.

#include "analysis/ticket_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "analysis/ticket_parse.h"
#include "analysis/ticket_tiers.h"
#include "core/synthetic_history.h"

namespace quinova {
namespace {

// "1 2 3 4 5 ZB 6" / "1 2 3 4 5 6 B 7" / "0070" as a stored drawing.
DrawRecord drawing(const GameProfile& profile, const std::string& text, Date date) {
  DrawRecord r;
  r.gameDate = date;
  // A digit drawing keeps its text as typed in strNum, so leading zeros survive, and each
  // character also becomes one ball. Balls are numbered from 1: "0070" sets balls 1 to 4 to 0, 0,
  // 7, 0.
  if (profile.isDigit()) {
    r.strNum = text;
    for (std::size_t i = 0; i < text.size(); ++i) r.setBall(static_cast<int>(i) + 1, text[i] - '0');
    r.instance = "Evening";
    return r;
  }
  std::vector<int> values;
  std::size_t i = 0;
  // Picks out the runs of digits and treats every other character as a separator. The markers "ZB"
  // and "B" are dropped here, so only the position of a value tells the extra ball from the main
  // numbers: "1 2 3 4 5 ZB 6" gives {1, 2, 3, 4, 5, 6}.
  while (i < text.size()) {
    if (text[i] >= '0' && text[i] <= '9') {
      // The inner loop leaves i just past the number, so the outer loop must not step again in
      // this branch.
      int v = 0;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9') v = v * 10 + (text[i++] - '0');
      values.push_back(v);
    } else {
      ++i;
    }
  }
  // With six main numbers the seventh value, the bonus, lands in ball 7. That is ballCount + 1,
  // the place where plainScore looks for it.
  for (std::size_t c = 0; c < values.size() && c < 7; ++c) r.setBall(static_cast<int>(c) + 1, values[c]);
  // The loop above has also put the extra ball into the column after the main numbers. It is
  // cleared there and stored in zentaraBall instead, because this game keeps it apart from the
  // main balls. The last value in the text is taken as the extra, so the text must hold at least
  // one number.
  if (profile.hasSeparateExtraBall()) {
    r.setBall(profile.ballCount + 1, 0);
    r.zentaraBall = values.back();
  }
  return r;
}

// Parses text that must hold exactly one good ticket. The EXPECT checks only record a failure and
// go on; if no ticket came back, at(0) throws, which ends the test instead of reading past the end
// of the vector.
Ticket onlyTicket(const GameProfile& profile, const std::string& text) {
  const ParsedTickets parsed = parseTickets(profile, text);
  EXPECT_TRUE(parsed.problems.empty()) << (parsed.problems.empty() ? "" : parsed.problems[0].message());
  EXPECT_EQ(parsed.tickets.size(), 1u);
  return parsed.tickets.at(0);
}

// One ticket run against a short history. The position of a drawing in the list fixes its date, so
// bestDrawing can be checked by date alone.
struct TierCase {
  std::string name;
  GameId game;
  std::string ticket;
  std::vector<std::string> drawings;  // dated one day apart, oldest first
  // One count per tier, in the order of ticketTierNames. The sum need not equal the number of
  // drawings: some drawings reach no tier, and a straight adds to both digit tiers.
  std::vector<std::int64_t> tierCounts;
  std::string bestText;
  int bestDrawing;  // index into drawings
};

// GoogleTest finds this overload by argument lookup and prints the case name when a test fails,
// instead of the raw bytes of the struct.
void PrintTo(const TierCase& c, std::ostream* os) {
  *os << c.name;
}

class TierCounting : public ::testing::TestWithParam<TierCase> {};

// Runs one ticket through the checker and compares the tier counts, the best match and the order
// of the top list. The ASSERT checks stand before each use of an element or optional that would be
// invalid if the check failed.
TEST_P(TierCounting, CountsEveryTierAndFindsTheBestDrawing) {
  const TierCase& c = GetParam();
  const GameProfile& profile = profileFor(c.game);
  VectorCursor history;
  for (std::size_t i = 0; i < c.drawings.size(); ++i)
    history.rows().push_back(drawing(profile, c.drawings[i], makeDate(2020, 1, 1) + std::chrono::days(i)));

  const TicketCheckReport report = checkTickets(profile, {onlyTicket(profile, c.ticket)}, history);
  ASSERT_TRUE(report.status.ok());
  EXPECT_EQ(report.tierNames, ticketTierNames(profile));
  EXPECT_EQ(report.drawingsChecked, static_cast<std::int64_t>(c.drawings.size()));
  ASSERT_EQ(report.results.size(), 1u);
  const TicketResult& result = report.results[0];
  EXPECT_EQ(result.tierCounts, c.tierCounts);
  ASSERT_TRUE(result.best.has_value());
  EXPECT_EQ(result.best->matchText, c.bestText);
  // Drawing i was dated i days after the first, so adding the index gives the date of the expected
  // drawing. When several drawings are equally good, the index must name the newest one.
  EXPECT_EQ(result.best->drawing.gameDate, makeDate(2020, 1, 1) + std::chrono::days(c.bestDrawing));
  ASSERT_FALSE(result.topMatches.empty());
  EXPECT_EQ(result.topMatches.front().drawing.gameDate, result.best->drawing.gameDate);
  // The top list must never rise in prize rank from one entry to the next. Raw scores can't be
  // compared here, since a higher score may carry no prize; the rank table is indexed by score and
  // gives the order that counts.
  const std::vector<int> rank = prizeRankOfScore(profile);
  for (std::size_t i = 1; i < result.topMatches.size(); ++i)
    EXPECT_GE(rank[static_cast<std::size_t>(result.topMatches[i - 1].score)],
              rank[static_cast<std::size_t>(result.topMatches[i].score)]);
}

// In the first case 10 of the 12 drawings reach a tier. "1 2 10 11 12 ZB 9" has two numbers
// without the ZB and "6 7 8 9 10 ZB 5" has nothing, so neither adds to a count. In the ternavix
// case "007" is drawn at index 0 and index 5; both are straights, and the later one is the best
// drawing.
INSTANTIATE_TEST_SUITE_P(
    FiveGames, TierCounting,
    ::testing::Values(
        // One drawing per tier (3 + ZB twice); a ZB equal to one of the
        // ticket's main numbers, and a ticket's main number as the ZB, are
        // no ZB match: the extra ball comes from a drum of its own.
        TierCase{"zentarix",
                 GameId::Zentarix,
                 "1 2 3 4 5 ZB 6",
                 {"1 2 3 4 5 ZB 6", "1 2 3 4 5 ZB 7", "1 2 3 4 9 ZB 6", "1 2 3 4 9 ZB 8", "1 2 3 10 11 ZB 6",
                  "1 2 3 10 11 ZB 1", "1 2 10 11 12 ZB 6", "1 10 11 12 13 ZB 6", "10 11 12 13 14 ZB 6",
                  "1 2 10 11 12 ZB 9", "6 7 8 9 10 ZB 5", "3 2 1 20 30 ZB 6"},
                 {1, 1, 1, 1, 2, 1, 1, 1, 1},
                 "5 + ZB",
                 0},
        // The bonus counts only beside five: 4 + bonus is a 4.
        TierCase{"hexavix",
                 GameId::Hexavix,
                 "1 2 3 4 5 6",
                 {"1 2 3 4 9 10 B 5", "1 2 3 4 5 9 B 6", "1 2 3 4 5 9 B 10", "6 5 4 3 2 1 B 7",
                  "1 2 3 4 9 10 B 11", "1 2 3 9 10 11 B 4", "1 2 9 10 11 12 B 3"},
                 {1, 1, 1, 2, 1},
                 "6 numbers",
                 3},
        TierCase{"pentavix",
                 GameId::Pentavix,
                 "1 2 3 4 5",
                 {"1 2 3 4 5", "1 2 3 4 39", "1 2 3 38 39", "1 2 37 38 39", "5 4 36 37 38", "1 20 21 22 23"},
                 {1, 1, 1, 2},
                 "5 numbers",
                 0},
        TierCase{"ternavix",
                 GameId::Ternavix,
                 "007",
                 {"007", "700", "070", "077", "100", "007", "770"},
                 {2, 4},
                 "Straight",
                 5},
        // Box: same digits in any order, each repeat counted (0070 is not
        // a box of 0770 nor of 0007 twice over); the straight counts as a box.
        TierCase{"tetravix",
                 GameId::Tetravix,
                 "0070",
                 {"0070", "7000", "0700", "0007", "0077", "7007", "0770", "1234"},
                 {1, 4},
                 "Straight",
                 0}),
    [](const ::testing::TestParamInfo<TierCase>& info) { return info.param.name; });

// A ticket and a single drawing, with the two digit tiers it should reach. A case with straight
// set must have box set as well, because an exact match is also a match in any order.
struct BoxCase {
  std::string name;
  GameId game;
  std::string ticket;
  std::string drawn;
  bool straight;
  bool box;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
  *os << c.name;
}

class BoxMatches : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxMatches, SameDigitsInAnyOrderWithRepeats) {
  const BoxCase& c = GetParam();
  const GameProfile& profile = profileFor(c.game);
  VectorCursor history({drawing(profile, c.drawn, makeDate(2021, 3, 4))});
  // The result is copied out on purpose: the report is a temporary that ends with this statement,
  // so a reference into its results would dangle.
  const TicketResult result = checkTickets(profile, {onlyTicket(profile, c.ticket)}, history).results.at(0);
  // With one drawing each tier count is 0 or 1, so the two flags translate directly into the
  // expected vector, straight first and box second.
  EXPECT_EQ(result.tierCounts, (std::vector<std::int64_t>{c.straight ? 1 : 0, c.box ? 1 : 0}));
  // Only hits are listed as top matches.
  EXPECT_EQ(result.topMatches.size(), c.box ? 1u : 0u);
}

// The refused pairs share the same set of digits but not the same repeats. "0070" holds three
// zeros and one seven while "0770" holds two of each, so a comparison of distinct digits alone
// would wrongly accept it.
INSTANTIATE_TEST_SUITE_P(
    Digits, BoxMatches,
    ::testing::Values(BoxCase{"same_order", GameId::Tetravix, "0070", "0070", true, true},
                      BoxCase{"seven_first", GameId::Tetravix, "0070", "7000", false, true},
                      BoxCase{"seven_second", GameId::Tetravix, "0070", "0700", false, true},
                      BoxCase{"one_zero_too_few", GameId::Tetravix, "0070", "0770", false, false},
                      BoxCase{"pairs_swapped", GameId::Tetravix, "1122", "2211", false, true},
                      BoxCase{"pair_against_triple", GameId::Tetravix, "1122", "1112", false, false},
                      BoxCase{"all_alike", GameId::Tetravix, "7777", "7777", true, true},
                      BoxCase{"three_digit_repeat", GameId::Ternavix, "011", "101", false, true},
                      BoxCase{"three_digit_other", GameId::Ternavix, "011", "001", false, false}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

// All ten drawings equal the ticket, so the top tier count is simply the number of drawings let
// through by the range.
TEST(TicketCheck, DateRangeLeavesOtherDrawingsOutAndExpectedFollowsTheCount) {
  const GameProfile& profile = profileFor(GameId::Pentavix);
  VectorCursor history;
  for (int day = 1; day <= 10; ++day)
    history.rows().push_back(drawing(profile, "1 2 3 4 5", makeDate(2022, 5, static_cast<unsigned>(day))));
  // Both ends of the range belong to it: May 3, 4, 5 and 6 give the four drawings expected below.
  TicketDateRange range{makeDate(2022, 5, 3), makeDate(2022, 5, 6)};
  const TicketCheckReport report = checkTickets(profile, {onlyTicket(profile, "1 2 3 4 5")}, history, range);
  EXPECT_EQ(report.drawingsChecked, 4);
  EXPECT_EQ(report.firstDate, makeDate(2022, 5, 3));
  EXPECT_EQ(report.lastDate, makeDate(2022, 5, 6));
  const TicketResult& result = report.results.at(0);
  EXPECT_EQ(result.tierCounts[0], 4);
  // Most recent first among equal matches.
  EXPECT_EQ(result.best->drawing.gameDate, makeDate(2022, 5, 6));
  EXPECT_EQ(result.topMatches.front().drawing.gameDate, makeDate(2022, 5, 6));
  // The expected count of a tier is its chance times the drawings checked, here 4, and not times
  // the 10 rows in the history.
  const std::vector<double> p = tierProbabilities(profile, result.ticket);
  for (std::size_t i = 0; i < p.size(); ++i) EXPECT_DOUBLE_EQ(result.expected[i], 4 * p[i]);
}

TEST(TicketCheck, RowsOutsideTheRangeOfTheGameAreSkippedNotScored) {
  const GameProfile& profile = profileFor(GameId::Zentarix);
  // Apart from the broken ball this row equals the ticket, so scoring it anyway would still find
  // four numbers and the ZB. The checks below make sure that it reaches no count except
  // drawingsSkipped.
  DrawRecord bad = drawing(profile, "1 2 3 4 5 ZB 6", makeDate(2020, 1, 1));
  bad.setBall(3, -1);  // a stored NULL
  VectorCursor history({bad, drawing(profile, "1 2 3 4 5 ZB 6", makeDate(2020, 1, 3))});
  const TicketCheckReport report = checkTickets(profile, {onlyTicket(profile, "1 2 3 4 5 ZB 6")}, history);
  // A skipped row is left out of drawingsChecked too. Otherwise it would raise the expected
  // counts, which are scaled by that number.
  EXPECT_EQ(report.drawingsChecked, 1);
  EXPECT_EQ(report.drawingsSkipped, 1);
  EXPECT_EQ(report.results.at(0).tierCounts[0], 1);
}

// The ticket still gets a result when there is nothing to check. Its vectors keep one zero for
// each of the five tiers, and best stays empty rather than pointing at a made-up drawing.
TEST(TicketCheck, EmptyHistoryGivesZeroCountsAndNoBest) {
  const GameProfile& profile = profileFor(GameId::Hexavix);
  VectorCursor history;
  const TicketCheckReport report = checkTickets(profile, {onlyTicket(profile, "1 2 3 4 5 6")}, history);
  EXPECT_EQ(report.results.at(0).tierCounts, std::vector<std::int64_t>(5, 0));
  EXPECT_FALSE(report.results.at(0).best.has_value());
  EXPECT_EQ(report.results.at(0).expected, std::vector<double>(5, 0.0));
}

// The score of one pair, counted number by number as a player would.
int plainScore(const GameProfile& profile, const Ticket& t, const DrawRecord& d) {
  // Digit games use a scale of their own: ballCount + 2 for a straight, ballCount + 1 for a box,
  // otherwise the number of digits in place. For the ticket "0070", a drawn "0070" scores 6,
  // "7000" scores 5 and "0770" scores 3.
  if (profile.isDigit()) {
    std::vector<int> drawn;
    for (int c = 1; c <= profile.ballCount; ++c) drawn.push_back(d.ball(c));
    // The exact test has to come first, because equal sequences are also permutations of each
    // other and would otherwise score as a box.
    if (drawn == t.numbers) return profile.ballCount + 2;
    // is_permutation compares how often each digit occurs, which is what makes repeats count. This
    // form takes no end for the second range, so the ticket must have at least as many digits as
    // the drawing.
    if (std::is_permutation(drawn.begin(), drawn.end(), t.numbers.begin())) return profile.ballCount + 1;
    // The sum can't reach ballCount, since all digits in place has already returned as a straight.
    // The scores for partial matches therefore never run into those for box and straight.
    int inPlace = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) inPlace += drawn[i] == t.numbers[i];
    return inPlace;
  }
  // A set is enough here because a number is drawn at most once per drawing in these games, and it
  // makes the order of the balls irrelevant.
  std::set<int> drawn;
  for (int c = 1; c <= profile.ballCount; ++c) drawn.insert(d.ball(c));
  int matched = 0;
  for (int n : t.numbers) matched += drawn.count(n) ? 1 : 0;
  bool extra = false;
  // The separate ball is compared only with the ticket's own extra number, never with its main
  // numbers.
  if (profile.hasSeparateExtraBall()) extra = d.zentaraBall == t.extra;
  // A bonus from the same drum is the reverse case: the ticket has no number for it, so the ball
  // after the main ones is looked up among the ticket's main numbers.
  if (profile.extraBall == ExtraBall::BonusFromSameDrum)
    extra = std::count(t.numbers.begin(), t.numbers.end(), d.ball(profile.ballCount + 1)) > 0;
  // Doubling the matches leaves the lowest bit for the extra ball, so each combination has a score
  // of its own: four numbers with the extra give 9, five without it give 10.
  return 2 * matched + (extra ? 1 : 0);
}

// A prize tier beats more numbers matched without a prize: the best match
// and the top list follow the tiers, best first.
struct PrizeOrderCase {
  std::string name;
  std::string ticket;
  std::vector<std::string> drawings;  // oldest first
  std::string bestText;
  // The whole expected top list, best first. It includes matches that win nothing, such as "2
  // numbers", which must come after those with a prize.
  std::vector<std::string> topTexts;
};

void PrintTo(const PrizeOrderCase& c, std::ostream* os) {
  *os << c.name;
}

class PrizeOrder : public ::testing::TestWithParam<PrizeOrderCase> {};

TEST_P(PrizeOrder, BestMatchIsTheBestPrizeTier) {
  const PrizeOrderCase& c = GetParam();
  const GameProfile& profile = profileFor(GameId::Zentarix);
  VectorCursor history;
  for (std::size_t i = 0; i < c.drawings.size(); ++i)
    history.rows().push_back(drawing(profile, c.drawings[i], makeDate(2020, 1, 1) + std::chrono::days(i)));
  const TicketCheckReport report = checkTickets(profile, {onlyTicket(profile, c.ticket)}, history);
  ASSERT_EQ(report.results.size(), 1u);
  const TicketResult& result = report.results[0];
  ASSERT_TRUE(result.best.has_value());
  EXPECT_EQ(result.best->matchText, c.bestText);
  // The texts are gathered into one vector so that a single comparison covers the order and the
  // length of the list.
  std::vector<std::string> top;
  for (const TicketMatch& m : result.topMatches) top.push_back(m.matchText);
  EXPECT_EQ(top, c.topTexts);
}

// Each case sets the raw score against the prize. One number with the ZB scores 2 * 1 + 1 = 3 and
// two numbers score 4, yet the first has a tier and the second has none. The drawing without a
// prize is also the newest in each case, so neither score nor date can explain the expected order.
INSTANTIATE_TEST_SUITE_P(Zentarix, PrizeOrder,
                         ::testing::Values(
                             // The reported ticket: two numbers (no prize) drawn after a 1 + ZB hit.
                             PrizeOrderCase{"OnePlusZbBeatsTwoNumbers",
                                            "5 7 9 11 13 ZB 2",
                                            {"5 20 30 40 50 ZB 2", "5 7 30 40 50 ZB 9"},
                                            "1 + ZB",
                                            {"1 + ZB", "2 numbers"}},
                             PrizeOrderCase{"ZbOnlyBeatsOneNumber",
                                            "5 7 9 11 13 ZB 2",
                                            {"20 30 40 41 42 ZB 2", "5 30 40 41 42 ZB 9"},
                                            "ZB only",
                                            {"ZB only", "1 number"}},
                             PrizeOrderCase{"HigherTierStillFirst",
                                            "5 7 9 11 13 ZB 2",
                                            {"5 7 9 40 50 ZB 9", "5 20 30 40 50 ZB 2", "5 7 30 40 50 ZB 9"},
                                            "3 numbers",
                                            {"3 numbers", "1 + ZB", "2 numbers"}}),
                         [](const ::testing::TestParamInfo<PrizeOrderCase>& info) {
                           // GoogleTest builds the test name from this text, so case names must be
                           // unique and hold only letters, digits and underscores.
                           return info.param.name;
                         });

class FastScoring : public ::testing::TestWithParam<GameId> {};

// Compares checkTickets with a slow count that scores every pair through plainScore. Both sides
// use the same tiersOfScore table, so this test covers the scoring and the choice of the best
// drawing, not the table itself.
TEST_P(FastScoring, AgreesWithAPlainCountOverALongHistory) {
  const GameProfile& profile = profileFor(GetParam());
  VectorCursor history;
  generateSyntheticDrawings(profile, makeDate(1990, 1, 1), makeDate(2030, 1, 1), 17, 4000,
                            [&](const DrawRecord& r) { history.rows().push_back(r); });
  // Tickets taken from drawings, so the high tiers are hit too.
  std::vector<Ticket> tickets;
  // Takes every 97th drawing, which spreads the tickets over the history. The last index is 39 *
  // 97 = 3783, so the history must hold at least 3784 rows.
  for (std::size_t i = 0; i < 40; ++i) {
    const DrawRecord& r = history.rows()[i * 97];
    Ticket t;
    for (int c = 1; c <= profile.ballCount; ++c) t.numbers.push_back(r.ball(c));
    // Games without a separate extra ball keep 0 here, the same value the parser gives their
    // tickets.
    t.extra = profile.hasSeparateExtraBall() ? r.zentaraBall : 0;
    t.text = ticketText(profile, t.numbers, t.extra);
    tickets.push_back(t);
  }
  const TicketCheckReport report = checkTickets(profile, tickets, history, {}, 5);
  // Maps a score to the indexes of the tiers it reaches. The list may be empty, and a digit
  // straight has two entries.
  const auto tiersOf = tiersOfScore(profile);
  for (std::size_t t = 0; t < tickets.size(); ++t) {
    std::vector<std::int64_t> counts(report.tierNames.size(), 0);
    // -1 means that no drawing has been seen yet; real scores start at 0.
    int best = -1;
    Date bestDate = kZeroDate;
    // Prize order: a score with a tier above one without, then the best tier, then the score.
    const auto key = [&](int score) {
      const auto& tiers = tiersOf[static_cast<std::size_t>(score)];
      // Tier 0 is the best, so the smallest index counts. The 99 is only a filler: the first tuple
      // element already separates scores with a tier from those without, so it is only ever
      // compared with another 99.
      const int tier = tiers.empty() ? 99 : *std::min_element(tiers.begin(), tiers.end());
      // Tuples compare from left to right, and the tier is negated so that a better tier gives a
      // larger key. In Zentarix, one number with the ZB gives (true, -7, 3), which beats (false,
      // -99, 4) for two numbers.
      return std::tuple(!tiers.empty(), -tier, score);
    };
    for (const DrawRecord& r : history.rows()) {
      const int s = plainScore(profile, tickets[t], r);
      for (int tier : tiersOf[static_cast<std::size_t>(s)]) ++counts[static_cast<std::size_t>(tier)];
      // The test for best < 0 must come first, since key(-1) would index outside the table. On
      // equal scores the later date wins, matching the newest-first rule of the checker.
      if (best < 0 || key(s) > key(best) || (s == best && r.gameDate >= bestDate))
        best = s, bestDate = r.gameDate;
    }
    EXPECT_EQ(report.results[t].tierCounts, counts) << tickets[t].text;
    EXPECT_EQ(report.results[t].best->score, best) << tickets[t].text;
    EXPECT_EQ(report.results[t].best->drawing.gameDate, bestDate) << tickets[t].text;
    // Each ticket meets at least the drawing it was copied from, so a zero here would mean that
    // the comparison above agreed on counts that can't be right.
    EXPECT_GT(report.results[t].tierCounts.front(), 0) << "a ticket taken from a drawing hits the top tier";
  }
}

INSTANTIATE_TEST_SUITE_P(FiveGames, FastScoring,
                         ::testing::Values(GameId::Zentarix, GameId::Hexavix, GameId::Pentavix,
                                           GameId::Ternavix, GameId::Tetravix),
                         [](const ::testing::TestParamInfo<GameId>& info) {
                           return profileFor(info.param).programName;
                         });

}  // namespace
}  // namespace quinova
