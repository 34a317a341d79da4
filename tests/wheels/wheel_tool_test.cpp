// quinova-wheel as a script sees it: tickets on standard output, summary on
// standard error, exit 0 / 1 / 2.
#include "wheels/tool/wheel_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"
#include "wheels/brute_force.h"

namespace quinova::wheels {
namespace {

using testing::List;

struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

// Runs the tool inside the test process with the shipped table, catching both streams apart so a
// test can tell tickets from summary.
ToolRun run(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = runWheelTool(args, QUINOVA_WHEEL_TABLE, out, err);
  return {code, out.str(), err.str()};
}

// Reads one ticket per line and stops a line at the first word that is not a number. A blank line
// still adds an empty ticket, so stray lines show up in the size checks of the callers instead of
// vanishing.
std::vector<List> ticketsOf(const std::string& text) {
  std::vector<List> tickets;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    List ticket;
    std::istringstream numbers(line);
    int n = 0;
    while (numbers >> n) ticket.push_back(n);
    tickets.push_back(ticket);
  }
  return tickets;
}

List range(int from, int to) {
  List out;
  for (int n = from; n <= to; ++n) out.push_back(n);
  return out;
}

// The pool argument holds a space after one comma on purpose of the check: the list must still be
// read as 12 numbers. One thread and a given seed keep the search settings the same from run to
// run.
TEST(WheelTool, PrintsAProvedWheelOneTicketALine) {
  const ToolRun r = run({"zentarix", "--pool", "3,9,14,15,22, 27,31,38,40,44,47,52", "--guarantee", "3",
                         "--if", "4", "--seconds", "2", "--threads", "1", "--seed", "5"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto tickets = ticketsOf(r.out);
  ASSERT_FALSE(tickets.empty());
  for (const List& ticket : tickets) {
    ASSERT_EQ(ticket.size(), 5u);
    EXPECT_TRUE(std::is_sorted(ticket.begin(), ticket.end()));
  }
  // Exactly "n n n n n" with single spaces.
  EXPECT_EQ(r.out.find("  "), std::string::npos);
  // Recounts from the printed text, not from anything the tool says about itself, so an error in
  // printing the tickets would show here as well.
  EXPECT_EQ(testing::bruteUncovered({3, 9, 14, 15, 22, 27, 31, 38, 40, 44, 47, 52}, tickets, 3, 4), 0u);
  EXPECT_NE(r.err.find("Size: " + std::to_string(tickets.size())), std::string::npos);
  EXPECT_NE(r.err.find("Lower bound"), std::string::npos);
  // 495 is the number of ways to choose 4 of 12 numbers: 12 * 11 * 10 * 9 / 24. The ticket count
  // in the sentence must be the number of lines printed.
  EXPECT_NE(r.err.find("Proved: every 4 of your pool numbers share at least 3 with one of these " +
                       std::to_string(tickets.size()) + " tickets (checked all 495 cases)"),
            std::string::npos);
}

TEST(WheelTool, KeysGoOnEveryTicketAndOutWritesTheFile) {
  ::quinova::testing::TempFolder folder;
  const std::string file = (folder.path() / "wheel.txt").string();
  const ToolRun r = run({"hexavix", "--pool-size", "14", "--keys", "30,31", "--guarantee", "3", "--if", "4",
                         "--seconds", "2", "--threads", "1", "--out", file});
  ASSERT_EQ(r.code, 0) << r.err;
  // With --out the tickets go to the file alone; standard output stays empty.
  EXPECT_TRUE(r.out.empty());
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const auto tickets = ticketsOf(text.str());
  ASSERT_FALSE(tickets.empty());
  for (const List& ticket : tickets) {
    // Six numbers in all: the two keys take two places, which leaves four for numbers from the
    // pool of 14.
    ASSERT_EQ(ticket.size(), 6u);
    EXPECT_NE(std::find(ticket.begin(), ticket.end(), 30), ticket.end());
    EXPECT_NE(std::find(ticket.begin(), ticket.end(), 31), ticket.end());
  }
  // The keys count as pool numbers in the guarantee, so the recount draws 4 out of 16 numbers, 1
  // to 14 with 30 and 31, and not out of 14.
  List pool = range(1, 14);
  pool.push_back(30);
  pool.push_back(31);
  EXPECT_EQ(testing::bruteUncovered(pool, tickets, 3, 4), 0u);
}

TEST(WheelTool, KnownSmallWheelsReachTheirBestSize) {
  const ToolRun r = run({"pentavix", "--pool-size", "7", "--guarantee", "3", "--if", "3", "--seconds", "5"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The Schönheim bound for 7 numbers, tickets of 5 and t = m = 3 is 5: 5/3 rounds up to 2, 6/4 *
  // 2 is 3, and 7/5 * 3 = 4.2 rounds up to 5. A wheel of 5 tickets meets it, which is why the
  // summary can call the size optimal.
  EXPECT_EQ(ticketsOf(r.out).size(), 5u);
  EXPECT_NE(r.err.find("proved optimal"), std::string::npos);
}

TEST(WheelTool, NoWheelInTheTimeExitsOne) {
  // Far too little time for even the first wheel of a big design.
  const ToolRun r = run({"hexavix", "--pool-size", "40", "--guarantee", "5", "--if", "6", "--seconds",
                         "0.0001", "--threads", "1"});
  // Code 1 means the request was valid but gave no wheel, where 2 is kept for a wrong command
  // line. Empty output keeps a script from taking unproved tickets for a wheel.
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find("no wheel was proved"), std::string::npos);
}

// One wrong command line; words is a piece of the message that must appear on standard error, so
// the rest of the wording may change freely.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  const char* words;
};
void PrintTo(const UsageCase& c, std::ostream* out) {
  *out << c.name;
}

class WheelToolUsage : public ::testing::TestWithParam<UsageCase> {};

// Every refusal must also print the usage line and leave standard output empty, whichever argument
// was at fault.
TEST_P(WheelToolUsage, ExitsTwoWithAMessage) {
  const ToolRun r = run(GetParam().args);
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find(GetParam().words), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("usage: quinova-wheel GAME"), std::string::npos);
}

// Apart from No_game, each case spoils one thing in a command line that otherwise makes sense, so
// the message can only come from that check. Bad_list has an empty place between two commas,
// T_above_m asks for 3 out of 2 drawn, and Missing_value ends right after --if.
INSTANTIATE_TEST_SUITE_P(
    Cases, WheelToolUsage,
    ::testing::Values(
        UsageCase{"No_game", {}, "name the game"},
        UsageCase{
            "Digit_game", {"ternavix", "--pool-size", "9", "--guarantee", "2", "--if", "2"}, "draws digits"},
        UsageCase{
            "Unknown_game", {"lotto", "--pool-size", "9", "--guarantee", "2", "--if", "2"}, "unknown game"},
        UsageCase{"No_pool", {"zentarix", "--guarantee", "2", "--if", "2"}, "--pool or --pool-size"},
        UsageCase{"Both_pools",
                  {"zentarix", "--pool", "1,2,3,4,5", "--pool-size", "9", "--guarantee", "2", "--if", "2"},
                  "--pool or --pool-size"},
        UsageCase{"Bad_list",
                  {"zentarix", "--pool", "1,2,,4", "--guarantee", "2", "--if", "2"},
                  "separated by commas"},
        UsageCase{"Out_of_game",
                  {"pentavix", "--pool", "1,2,3,4,5,40", "--guarantee", "2", "--if", "2"},
                  "40 is not between 1 and 39"},
        UsageCase{"No_guarantee", {"zentarix", "--pool-size", "9", "--if", "2"}, "--guarantee T"},
        UsageCase{"T_above_m",
                  {"zentarix", "--pool-size", "9", "--guarantee", "3", "--if", "2"},
                  "2 <= t <= m <= 5"},
        UsageCase{"Pool_below_ticket",
                  {"zentarix", "--pool-size", "4", "--guarantee", "2", "--if", "2"},
                  "at least 5 numbers"},
        UsageCase{"Zero_seconds",
                  {"zentarix", "--pool-size", "9", "--guarantee", "2", "--if", "2", "--seconds", "0"},
                  "--seconds"},
        UsageCase{"Bad_threads",
                  {"zentarix", "--pool-size", "9", "--guarantee", "2", "--if", "2", "--threads", "x"},
                  "--threads"},
        UsageCase{"Unknown_option",
                  {"zentarix", "--pool-size", "9", "--guarantee", "2", "--if", "2", "--fast"},
                  "unknown word"},
        UsageCase{
            "Missing_value", {"zentarix", "--pool-size", "9", "--guarantee", "2", "--if"}, "needs a value"},
        UsageCase{
            "Pool_too_big", {"hexavix", "--pool-size", "45", "--guarantee", "2", "--if", "2"}, "at most 40"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quinova::wheels
