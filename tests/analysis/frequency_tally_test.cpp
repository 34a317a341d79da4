// Counts, last dates and gaps over small histories worked out by hand, and
// the spans of time.

#include "analysis/frequency_tally.h"

#include <gtest/gtest.h>

using namespace quinova;

namespace {

// Balls go into positions 1, 2, 3 and so on in list order, so a seventh value in the list lands in
// ball 7, which the Hexavix rows use for the bonus. An extra of 0 stands for a game without a
// separate extra ball.
DrawRecord lotto(Date date, std::initializer_list<int> balls, int extra = 0) {
  DrawRecord r;
  r.gameDate = date;
  int c = 1;
  for (int b : balls) r.setBall(c++, b);
  r.zentaraBall = extra;
  return r;
}

// Digits keep their drawn order, since position matters here: 0, 0, 7 and 7, 0, 0 are different
// straights.
DrawRecord digits(Date date, std::initializer_list<int> ds) {
  DrawRecord r;
  r.gameDate = date;
  int c = 1;
  for (int d : ds) r.setBall(c++, d);
  r.instance = "Evening";
  return r;
}

// Turns a number into an index by subtracting the group's lowest number, so ball 1 of a pool
// starting at 1 is entry 0. A number outside the pool makes at() throw, and one below low wraps to
// a huge index and throws too. The reference points into g, so g must outlive it.
const NumberFrequency& tallyOf(const NumberGroup& g, int number) {
  return g.numbers.at(std::size_t(number - g.low));
}

// Runs the tally over in-memory rows. EXPECT is used because ASSERT cannot return from a non-void
// function, so after a failed tally the caller still gets whatever out holds.
FrequencyTallies tally(GameId game, std::vector<DrawRecord> rows, FrequencyOptions options = {}) {
  VectorCursor cursor(std::move(rows));
  FrequencyTallies out;
  EXPECT_TRUE(tallyFrequencies(profileFor(game), cursor, options, out).ok());
  return out;
}

// Five pentavix drawings; 1 is drawn in the first and fourth, 39 never.
std::vector<DrawRecord> pentavixRows() {
  return {lotto(makeDate(2024, 1, 1), {1, 2, 3, 4, 5}), lotto(makeDate(2024, 1, 2), {2, 3, 4, 5, 6}),
          lotto(makeDate(2024, 1, 3), {7, 8, 9, 10, 11}), lotto(makeDate(2024, 1, 4), {1, 8, 9, 10, 12}),
          lotto(makeDate(2024, 1, 5), {13, 14, 15, 16, 17})};
}

}  // namespace

TEST(FrequencyTally, CountsLastDatesAndGapsOfLottoBalls) {
  const FrequencyTallies t = tally(GameId::Pentavix, pentavixRows());
  ASSERT_EQ(t.groups.size(), 1u);
  const NumberGroup& main = t.groups[0];
  EXPECT_EQ(main.perDrawing, 5);
  EXPECT_EQ(main.poolSize, 39);
  EXPECT_EQ(main.drawings, 5);
  EXPECT_EQ(t.firstDate, makeDate(2024, 1, 1));
  EXPECT_EQ(t.lastDate, makeDate(2024, 1, 5));

  const NumberFrequency& one = tallyOf(main, 1);
  EXPECT_EQ(one.count, 2);
  EXPECT_EQ(one.lastDate, makeDate(2024, 1, 4));
  // Drawn fourth of five, so one drawing has passed since.
  EXPECT_EQ(one.currentGap, 1);
  EXPECT_EQ(one.longestGap, 2);  // away in the second and third drawings

  const NumberFrequency& two = tallyOf(main, 2);
  EXPECT_EQ(two.count, 2);
  EXPECT_EQ(two.currentGap, 3);
  // The gap still running counts towards the longest: 2 came in the second drawing and has been
  // away for the three since.
  EXPECT_EQ(two.longestGap, 3);

  const NumberFrequency& seven = tallyOf(main, 7);  // away in the first two: a gap before its first drawing
  EXPECT_EQ(seven.longestGap, 2);
  EXPECT_EQ(seven.currentGap, 2);

  const NumberFrequency& never = tallyOf(main, 39);
  EXPECT_EQ(never.count, 0);
  EXPECT_EQ(never.lastDate, kZeroDate);
  // A number never drawn has been away for the whole span, so both gaps equal its five drawings.
  EXPECT_EQ(never.currentGap, 5);
  EXPECT_EQ(never.longestGap, 5);

  const NumberFrequency& newest = tallyOf(main, 17);
  EXPECT_EQ(newest.currentGap, 0);
  // Drawn last, so nothing is running, but the four drawings before its first appearance count as
  // a gap.
  EXPECT_EQ(newest.longestGap, 4);
}

TEST(FrequencyTally, SpanOfTheLastDrawingsAndOfDates) {
  FrequencyOptions last;
  last.span = DrawingSpan::last(2);
  // The group is copied because tally returns a temporary; a reference to its groups[0] would
  // dangle after this statement.
  const NumberGroup lastTwo = tally(GameId::Pentavix, pentavixRows(), last).groups[0];
  EXPECT_EQ(lastTwo.drawings, 2);
  EXPECT_EQ(tallyOf(lastTwo, 1).count, 1);
  EXPECT_EQ(tallyOf(lastTwo, 1).currentGap, 1);
  EXPECT_EQ(tallyOf(lastTwo, 2).count, 0);
  // Gaps are measured inside the span only: 2 has been away for three drawings of the history, but
  // the span holds just two.
  EXPECT_EQ(tallyOf(lastTwo, 2).currentGap, 2);

  FrequencyOptions dates;
  // Both end dates belong to the span, which gives two drawings.
  dates.span = DrawingSpan::between(makeDate(2024, 1, 2), makeDate(2024, 1, 3));
  const FrequencyTallies between = tally(GameId::Pentavix, pentavixRows(), dates);
  EXPECT_EQ(between.drawings, 2);
  EXPECT_EQ(between.firstDate, makeDate(2024, 1, 2));
  EXPECT_EQ(tallyOf(between.groups[0], 1).count, 0);
  EXPECT_EQ(tallyOf(between.groups[0], 6).count, 1);
  EXPECT_EQ(tallyOf(between.groups[0], 6).currentGap, 1);

  FrequencyOptions more;
  // Asking for more drawings than exist yields the whole history of five.
  more.span = DrawingSpan::last(100);
  EXPECT_EQ(tally(GameId::Pentavix, pentavixRows(), more).drawings, 5);
  EXPECT_EQ(spanText(DrawingSpan::last(1500)), "the last 1,500 drawings");
  EXPECT_EQ(spanText(dates.span), "1/2/2024 to 1/3/2024");
}

TEST(FrequencyTally, DamagedRowsAreLeftOut) {
  std::vector<DrawRecord> rows = pentavixRows();
  // The damaged rows go between the first and second good drawings, inside the gap of number 1, so
  // that counting them would show in its gap as well as in the totals.
  rows.insert(rows.begin() + 1, lotto(makeDate(2024, 1, 2), {1, 1, 2, 3, 4}));   // a ball twice
  rows.insert(rows.begin() + 2, lotto(makeDate(2024, 1, 2), {0, 40, 2, 3, 4}));  // out of range
  rows.insert(rows.begin() + 3, lotto(makeDate(2024, 1, 2), {-1, 2, 3, 4, 5}));  // a NULL
  const FrequencyTallies t = tally(GameId::Pentavix, rows);
  EXPECT_EQ(t.drawings, 5);
  EXPECT_EQ(t.skippedRows, 3);
  // Still the two good drawings between its appearances; with the damaged rows counted it would be
  // 4.
  EXPECT_EQ(tallyOf(t.groups[0], 1).longestGap, 2);
}

TEST(FrequencyTally, ExtraAndBonusBalls) {
  const std::vector<DrawRecord> zen = {lotto(makeDate(2024, 1, 2), {1, 2, 3, 4, 5}, 52),
                                       lotto(makeDate(2024, 1, 5), {6, 7, 8, 9, 10}, 52)};
  const FrequencyTallies z = tally(GameId::Zentarix, zen);
  ASSERT_EQ(z.groups.size(), 2u);
  EXPECT_EQ(z.groups[1].kind, GroupKind::ExtraBall);
  EXPECT_EQ(z.groups[1].perDrawing, 1);
  EXPECT_EQ(z.groups[1].poolSize, 52);
  EXPECT_EQ(tallyOf(z.groups[1], 52).count, 2);
  // The same number in the extra drum must not leak into the main balls.
  EXPECT_EQ(tallyOf(z.groups[0], 52).count, 0);

  // Number 1 is a main ball in the first row and the bonus in the second, so the two ways of
  // counting give different results for it.
  const std::vector<DrawRecord> hex = {lotto(makeDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, 59}),
                                       lotto(makeDate(2024, 1, 6), {7, 8, 9, 10, 11, 12, 1})};
  const FrequencyTallies apart = tally(GameId::Hexavix, hex);
  ASSERT_EQ(apart.groups.size(), 2u);
  EXPECT_EQ(apart.groups[0].perDrawing, 6);
  EXPECT_EQ(tallyOf(apart.groups[0], 1).count, 1);
  EXPECT_EQ(tallyOf(apart.groups[1], 1).count, 1);
  EXPECT_EQ(tallyOf(apart.groups[1], 59).count, 1);

  FrequencyOptions together;
  together.bonus = BonusCounting::WithMainBalls;
  const FrequencyTallies with = tally(GameId::Hexavix, hex, together);
  ASSERT_EQ(with.groups.size(), 1u);
  EXPECT_EQ(with.groups[0].perDrawing, 7);
  // Once as a main ball and once as the bonus, now in one group.
  EXPECT_EQ(tallyOf(with.groups[0], 1).count, 2);
  EXPECT_EQ(tallyOf(with.groups[0], 59).count, 1);
}

TEST(FrequencyTally, DigitPositionsAndStraights) {
  const std::vector<DrawRecord> rows = {digits(makeDate(2024, 1, 1), {0, 0, 7}),
                                        digits(makeDate(2024, 1, 2), {0, 0, 7}),
                                        digits(makeDate(2024, 1, 3), {9, 1, 2})};
  const FrequencyTallies t = tally(GameId::Ternavix, rows);
  // Three positions, then the straights, then two pairs of neighbouring positions.
  ASSERT_EQ(t.groups.size(), 6u);
  EXPECT_EQ(t.groups[0].title, "Position 1");
  EXPECT_EQ(tallyOf(t.groups[0], 0).count, 2);
  EXPECT_EQ(tallyOf(t.groups[2], 7).count, 2);
  EXPECT_EQ(tallyOf(t.groups[2], 7).currentGap, 1);
  const NumberGroup& straights = t.groups[3];
  EXPECT_EQ(straights.kind, GroupKind::Straights);
  EXPECT_EQ(straights.poolSize, 1000);
  // A straight is read as one decimal number, so 0, 0, 7 is 7 and 9, 1, 2 is 912; the label
  // restores the leading zeros.
  EXPECT_EQ(tallyOf(straights, 7).count, 2);
  EXPECT_EQ(tallyOf(straights, 912).count, 1);
  EXPECT_EQ(straights.label(7), "007");
  // The digits of neighbouring positions read together, tested as one family of two.
  const NumberGroup& front = t.groups[4];
  const NumberGroup& back = t.groups[5];
  EXPECT_EQ(front.kind, GroupKind::DigitPair);
  EXPECT_EQ(front.title, "Digit pairs 1-2");
  EXPECT_EQ(back.title, "Digit pairs 2-3");
  EXPECT_EQ(front.poolSize, 100);
  EXPECT_EQ(front.familySize, 2);
  EXPECT_EQ(tallyOf(front, 0).count, 2);  // 0-0 twice
  // The first two digits of 9, 1, 2 give 91, the last two give 12.
  EXPECT_EQ(tallyOf(front, 91).count, 1);
  EXPECT_EQ(tallyOf(back, 7).count, 2);  // 0-7 twice
  EXPECT_EQ(tallyOf(back, 12).count, 1);
  EXPECT_EQ(back.label(7), "07");

  // Four digits: 10,000 straights are beyond the chart; the positions remain.
  const FrequencyTallies four = tally(GameId::Tetravix, {digits(makeDate(2024, 1, 1), {1, 2, 3, 4})});
  // Four positions and three pairs, with no straights group between them, so the pairs start at
  // index 4.
  ASSERT_EQ(four.groups.size(), 7u);
  EXPECT_EQ(four.groups[3].title, "Position 4");
  EXPECT_EQ(tallyOf(four.groups[3], 4).count, 1);
  EXPECT_EQ(four.groups[6].title, "Digit pairs 3-4");
  EXPECT_EQ(four.groups[6].familySize, 3);
  EXPECT_EQ(tallyOf(four.groups[6], 34).count, 1);
}

TEST(FrequencyTally, EmptyHistory) {
  const FrequencyTallies t = tally(GameId::Pentavix, {});
  EXPECT_EQ(t.drawings, 0);
  ASSERT_EQ(t.groups[0].numbers.size(), 39u);
  // With no drawings there is nothing to have been away from, so the gap is 0 although the number
  // was never drawn.
  EXPECT_EQ(t.groups[0].numbers[0].currentGap, 0);
}
