// Wheels made by the search, each checked by brute force over the pool.
#include <gtest/gtest.h>

#include <set>

#include "wheels/brute_force.h"
#include "wheels/wheel_maker.h"

namespace quinova::wheels {
namespace {

using testing::bruteUncovered;
using testing::List;

struct SearchCase {
  // Becomes part of the test's name, so it must be unique in the suite and use only letters,
  // digits and underscores.
  const char* name;
  int k;
  List pool;
  List keys;
  int t;
  int m;
  std::uint64_t expectAtMost;  // a size the search must reach in its time
};
// GoogleTest finds this by the argument's type and prints its text for a case instead of the raw
// bytes of the struct.
void PrintTo(const SearchCase& c, std::ostream* out) {
  *out << c.name;
}

// Both ends are included: range(1, 7) holds seven numbers. A from above to gives an empty list.
List range(int from, int to) {
  List out;
  for (int n = from; n <= to; ++n) out.push_back(n);
  return out;
}

class WheelSearch : public ::testing::TestWithParam<SearchCase> {};

// Plans the request and runs the search, then tests the result without relying on the engine's own
// proof: first the shape of each ticket, then the guarantee by brute force over pool and keys
// together.
TEST_P(WheelSearch, MakesAProvedWheelThatBruteForceConfirms) {
  const SearchCase& c = GetParam();
  WheelRequest request;
  request.ticketSize = c.k;
  request.lowNumber = 1;
  request.highNumber = 59;
  request.pool = c.pool;
  request.keys = c.keys;
  request.t = c.t;
  request.m = c.m;
  WheelPlan plan;
  std::string error;
  ASSERT_TRUE(planWheel(request, plan, error)) << error;
  SearchOptions options;
  options.seconds = 3;
  options.threads = 2;
  options.seed = 7;
  SearchControl control;
  const WheelResult result = makeWheel(plan, options, control);
  ASSERT_TRUE(result.proved) << result.error;
  ASSERT_FALSE(result.tickets.empty());
  // A timed search on two threads need not end at the same size in every run, so the size is held
  // between the lower bound and what the case allows.
  EXPECT_LE(result.tickets.size(), c.expectAtMost);
  EXPECT_GE(result.tickets.size(), result.lowerBound);

  // The set merges the keys into the pool without doubling a number listed in both.
  // Keys_in_pool_too stays at 10 numbers; Keys_alone_serve joins {1, 2} and {5, 6, 7} into 5,
  // exactly one ticket.
  std::set<int> pool(c.pool.begin(), c.pool.end());
  pool.insert(c.keys.begin(), c.keys.end());
  const List poolList(pool.begin(), pool.end());
  for (const List& ticket : result.tickets) {
    ASSERT_EQ(static_cast<int>(ticket.size()), c.k);
    EXPECT_TRUE(std::is_sorted(ticket.begin(), ticket.end()));
    // A set drops repeats, so equal sizes mean that no number is on the ticket twice.
    EXPECT_EQ(std::set<int>(ticket.begin(), ticket.end()).size(), ticket.size());
    for (int n : ticket) EXPECT_TRUE(pool.count(n)) << n << " is not in the pool";
    for (int key : c.keys) EXPECT_NE(std::find(ticket.begin(), ticket.end(), key), ticket.end());
  }
  EXPECT_TRUE(std::is_sorted(result.tickets.begin(), result.tickets.end()));
  EXPECT_EQ(bruteUncovered(poolList, result.tickets, c.t, c.m), 0u);
  // Each m-subset of the merged pool is one case: One_key has 11 + 1 = 12 numbers and m = 3, which
  // makes C(12,3) = 220.
  EXPECT_EQ(result.casesChecked, binomial(static_cast<int>(pool.size()), c.m));
}

// Sizes: the best known where the search reaches it in well under its time,
// a margin above it otherwise.
INSTANTIATE_TEST_SUITE_P(
    Cases, WheelSearch,
    ::testing::Values(SearchCase{"C7_5_3", 5, range(1, 7), {}, 3, 3, 5},
                      SearchCase{"C8_6_4", 6, range(1, 8), {}, 4, 4, 7},
                      SearchCase{"C13_5_2", 5, range(1, 13), {}, 2, 2, 10},
                      SearchCase{"C21_5_2", 5, range(1, 21), {}, 2, 2, 21},
                      SearchCase{"C15_6_3", 6, range(1, 15), {}, 3, 3, 40},
                      SearchCase{
                          "Scattered_pool", 6, {3, 8, 11, 17, 22, 29, 31, 40, 44, 52, 58}, {}, 3, 3, 30},
                      SearchCase{"Two_if_three", 5, range(1, 12), {}, 2, 3, 6},
                      SearchCase{"Two_if_four", 6, range(1, 20), {}, 2, 4, 8},
                      SearchCase{"Three_if_four", 6, range(1, 14), {}, 3, 4, 20},
                      SearchCase{"Three_if_five", 5, range(1, 12), {}, 3, 5, 20},
                      SearchCase{"One_key", 6, range(2, 12), {1}, 3, 3, 30},
                      SearchCase{"Two_keys_t_below_m", 6, range(10, 20), {5, 7}, 3, 4, 30},
                      SearchCase{"Keys_in_pool_too", 5, range(1, 10), {1, 2}, 2, 2, 20},
                      SearchCase{"Keys_alone_serve", 5, {1, 2}, {5, 6, 7}, 3, 5, 1},
                      SearchCase{"Pool_equals_ticket", 6, range(1, 6), {}, 3, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WheelSearch, TicketLimitBelowTheWheelSizeNamesTheUnservedSubsets) {
  WheelRequest request;
  request.ticketSize = 5;
  request.pool = range(1, 13);
  request.t = 2;
  request.m = 2;
  WheelPlan plan;
  std::string error;
  ASSERT_TRUE(planWheel(request, plan, error)) << error;
  SearchOptions options;
  options.seconds = 0.5;
  options.threads = 1;
  options.seed = 3;
  options.ticketLimit = 6;  // 6 tickets hold 60 pairs; 78 are needed
  SearchControl control;
  const WheelResult result = makeWheel(plan, options, control);
  EXPECT_FALSE(result.proved);
  ASSERT_EQ(result.tickets.size(), 6u);
  const std::uint64_t brute = bruteUncovered(plan.pool, result.tickets, 2, 2);
  // The 60 pairs are reached only when no two tickets share a pair, so at least 78 - 60 = 18 stay
  // unserved, and more when tickets overlap.
  EXPECT_GE(brute, 18u);
  EXPECT_EQ(result.uncoveredCount, brute);
  ASSERT_FALSE(result.uncoveredFirst.empty());
  // With the pair itself as the pool there is one 2-subset to test, so the result is 1 when no
  // ticket holds both numbers and 0 when one does.
  for (const List& pair : result.uncoveredFirst) EXPECT_EQ(bruteUncovered(pair, result.tickets, 2, 2), 1u);
}

TEST(WheelSearch, TicketLimitAboveTheWheelSizeIsProved) {
  WheelRequest request;
  request.ticketSize = 6;
  request.pool = range(1, 10);
  request.t = 3;
  request.m = 3;
  WheelPlan plan;
  std::string error;
  ASSERT_TRUE(planWheel(request, plan, error)) << error;
  SearchOptions options;
  options.seconds = 2;
  options.threads = 1;
  // A limit the wheel stays within must not stand in the way of the proof.
  options.ticketLimit = 30;
  SearchControl control;
  const WheelResult result = makeWheel(plan, options, control);
  ASSERT_TRUE(result.proved);
  EXPECT_LE(result.tickets.size(), 30u);
  EXPECT_EQ(bruteUncovered(plan.pool, result.tickets, 3, 3), 0u);
}

TEST(WheelSearch, StopBeforeStartingGivesNoWheel) {
  WheelRequest request;
  request.ticketSize = 6;
  request.pool = range(1, 30);
  request.t = 4;
  request.m = 4;
  WheelPlan plan;
  std::string error;
  ASSERT_TRUE(planWheel(request, plan, error)) << error;
  SearchOptions options;
  options.seconds = 30;
  options.threads = 1;
  SearchControl control;
  // Set before makeWheel is called: the result must come back marked as stopped, with no tickets
  // and no proof, rather than with a partly built wheel.
  control.stop = true;
  const WheelResult result = makeWheel(plan, options, control);
  EXPECT_FALSE(result.proved);
  EXPECT_TRUE(result.tickets.empty());
  EXPECT_TRUE(result.stopped);
}

TEST(WheelSearch, ADamagedTableEntryIsNotTrusted) {
  WheelRequest request;
  request.ticketSize = 5;
  request.pool = range(1, 9);
  request.t = 2;
  request.m = 2;
  WheelPlan plan;
  std::string error;
  ASSERT_TRUE(planWheel(request, plan, error)) << error;
  WheelTable table;
  // The key is v, k, t, m, the same design as the request. The masks stand for 1 to 5 and 5 to 9,
  // which hold 20 of the 36 pairs; 1 to 4 paired with 6 to 9 are the 16 left out.
  table.add({9, 5, 2, 2}, {0b11111, 0b111110000});  // misses the pair {1, 6}
  SearchOptions options;
  options.seconds = 1;
  options.threads = 1;
  // The options hold only a pointer, so the table has to outlive the makeWheel call.
  options.table = &table;
  SearchControl control;
  const WheelResult result = makeWheel(plan, options, control);
  ASSERT_TRUE(result.proved);
  // A proved wheel that is not from the table shows that the offered entry was refused and the
  // wheel was found another way.
  EXPECT_FALSE(result.fromTable);
  EXPECT_EQ(bruteUncovered(plan.pool, result.tickets, 2, 2), 0u);
}

struct PlanError {
  const char* name;
  int k;
  List pool;
  List keys;
  int t;
  int m;
  const char* words;  // part of the message
};
void PrintTo(const PlanError& c, std::ostream* out) {
  *out << c.name;
}

class WheelPlanErrors : public ::testing::TestWithParam<PlanError> {};

TEST_P(WheelPlanErrors, RefusesWithAMessage) {
  const PlanError& c = GetParam();
  WheelRequest request;
  request.ticketSize = c.k;
  request.lowNumber = 1;
  request.highNumber = 52;
  request.pool = c.pool;
  request.keys = c.keys;
  request.t = c.t;
  request.m = c.m;
  WheelPlan plan;
  std::string error;
  EXPECT_FALSE(planWheel(request, plan, error));
  // Looks for a fragment only, so the rest of the message can be reworded without breaking the
  // case.
  EXPECT_NE(error.find(c.words), std::string::npos) << error;
  // A refusal must not leave a half-filled plan behind: the pool is as empty as before the call.
  EXPECT_TRUE(plan.pool.empty());
}

// Several cases sit one step past a limit: 53 against 52, 41 pool numbers against 40, 5 keys
// against 4. In Keys_leave_too_little_room, 4 keys leave 2 free places on a ticket of 6, so three
// drawn numbers that are not keys can share at most 2 with it, never 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, WheelPlanErrors,
    ::testing::Values(
        PlanError{"Out_of_range", 5, {1, 2, 3, 4, 5, 53}, {}, 2, 2, "53 is not between 1 and 52"},
        PlanError{"Key_out_of_range", 5, range(1, 10), {0}, 2, 2, "0 is not between"},
        PlanError{"Too_small", 5, {1, 2, 3, 4}, {}, 2, 2, "at least 5 numbers"},
        PlanError{"Too_big", 5, range(1, 41), {}, 2, 2, "at most 40"},
        PlanError{"T_one", 5, range(1, 10), {}, 1, 2, "2 <= t <= m <= 5"},
        PlanError{"T_above_m", 5, range(1, 10), {}, 3, 2, "2 <= t <= m"},
        PlanError{"M_above_k", 5, range(1, 10), {}, 3, 6, "2 <= t <= m <= 5"},
        PlanError{"Too_many_keys", 5, range(1, 10), {1, 2, 3, 4, 5}, 2, 2, "At most 4 key"},
        PlanError{"Keys_leave_too_little_room", 6, range(1, 20), {1, 2, 3, 4}, 3, 3, "too few to share 3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WheelPlan, KeysLeaveASmallerWheelWithTheGuaranteeKept) {
  WheelRequest request;
  request.ticketSize = 6;
  request.pool = range(1, 8);
  request.keys = {20};
  request.t = 3;
  request.m = 6;
  WheelPlan plan;
  std::string error;
  ASSERT_TRUE(planWheel(request, plan, error)) << error;
  // The key 20 is not in the requested pool, so it is added: 8 + 1 = 9. It takes one place on each
  // ticket, which leaves 6 - 1 = 5 for the rest.
  EXPECT_EQ(plan.pool.size(), 9u);
  EXPECT_EQ(plan.rest, range(1, 8));
  // Six drawn of nine pool numbers may miss the key: the other eight still
  // need "3 if 6".
  EXPECT_EQ(plan.reduced, (Design{8, 5, 3, 6}));
  // Two keys take two places, leaving 6 - 2 = 4 for the five other numbers. The one key sure to be
  // drawn lowers t to 3 - 1 = 2 and m to 6 - 1 = 5. When both keys are drawn, only four of the
  // others are, but then one more shared number is enough.
  request.pool = range(1, 5);
  request.keys = {20, 21};
  ASSERT_TRUE(planWheel(request, plan, error)) << error;
  // Six of seven numbers hold at least one key: "2 if 5" on the rest.
  EXPECT_EQ(plan.reduced, (Design{5, 4, 2, 5}));
}

}  // namespace
}  // namespace quinova::wheels
