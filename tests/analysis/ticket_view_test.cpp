// The checker's texts: expected counts to two significant digits, the table
// row of a ticket, and the summary.

#include "analysis/ticket_view.h"

#include <gtest/gtest.h>

namespace quinova {
namespace {

TEST(TicketView, ExpectedCountsKeepTwoSignificantDigitsWithoutExponents) {
  EXPECT_EQ(expectedText(0), "0");
  EXPECT_EQ(expectedText(0.41), "0.41");
  // Small values are rounded and written out in full, never as 1.9e-05.
  EXPECT_EQ(expectedText(0.0000187), "0.000019");
  EXPECT_EQ(expectedText(3.14), "3.1");
  EXPECT_EQ(expectedText(12.3), "12");
  // Two significant digits are a minimum: from 100 up the value is rounded to a whole number, and
  // its integer digits are all kept.
  EXPECT_EQ(expectedText(1234.4), "1,234");
  EXPECT_EQ(countText(1234567), "1,234,567");
  EXPECT_EQ(countText(999), "999");
}

TEST(TicketView, OneRowPerTicketWithCountBesideChanceAndTheBestDrawing) {
  const GameProfile& p = profileFor(GameId::Pentavix);
  // The report is filled in by hand, so this test depends only on the formatting and not on the
  // checker.
  TicketCheckReport report;
  report.tierNames = {"5", "4", "3", "2"};
  report.drawingsChecked = 1000;
  report.firstDate = makeDate(2020, 1, 2);
  report.lastDate = makeDate(2022, 9, 30);
  TicketResult r;
  r.ticket.text = "1 2 3 4 5";
  r.tierCounts = {0, 1, 12, 110};
  r.expected = {0.0017, 0.29, 10.4, 101.6};
  DrawRecord d;
  d.gameDate = makeDate(2021, 7, 4);
  // The drawn balls are 1, 2, 3, 4 and 5 + 30 = 35, which fits the four matches claimed below with
  // score 2 * 4 = 8.
  for (int c = 1; c <= 5; ++c) d.setBall(c, c + (c == 5 ? 30 : 0));
  r.best = TicketMatch{d, 8, "4 numbers"};
  r.topMatches = {*r.best};
  report.results = {r};

  const TicketTableView view = ticketTableView(p, report);
  EXPECT_EQ(view.headers,
            (std::vector<std::string>{"Ticket", "5", "4", "3", "2", "Best Match", "Best Date"}));
  ASSERT_EQ(view.rows.size(), 1u);
  // Each tier cell shows the count, two spaces and the expected count in brackets, rounded as
  // expectedText does: 10.4 becomes 10 and 101.6 becomes 102.
  EXPECT_EQ(view.rows[0], (std::vector<std::string>{"1 2 3 4 5", "0  (0.0017)", "1  (0.29)", "12  (10)",
                                                    "110  (102)", "4 numbers", "7/4/2021"}));
  const std::vector<TopMatchRow> top = topMatchRows(p, r);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].drawing, "1-2-3-4-35");
  EXPECT_EQ(top[0].match, "4 numbers");
  EXPECT_EQ(
      ticketSummaryText(report),
      "1 ticket checked against 1,000 drawings from 1/2/2020 to 9/30/2022. Best matches rank by prize tier, "
      "best tier first.");
  EXPECT_EQ(ticketProblemsText({{3, "1 2", "too few"}}), "1 ticket was not checked:\nLine 3 (1 2): too few");
  // Without problems the text is empty, with no heading for zero tickets.
  EXPECT_EQ(ticketProblemsText({}), "");
}

}  // namespace
}  // namespace quinova
