// Every wheel of the shipped table, checked from the definition.
#include "wheels/wheel_table.h"

#include <gtest/gtest.h>

#include <sstream>

#include "wheels/brute_force.h"

namespace quinova::wheels {
namespace {

using testing::List;

// Turns zero-based bit positions into the one-based numbers the recount works with, so 0b1111100
// (bits 2 to 6) becomes 3 4 5 6 7.
List positionsOf(Mask block) {
  List out;
  for (int p : members(block)) out.push_back(p + 1);
  return out;
}

TEST(ShippedWheelTable, EveryWheelKeepsItsGuarantee) {
  WheelTable table;
  std::string error;
  ASSERT_TRUE(table.load(QUINOVA_WHEEL_TABLE, error)) << error;
  ASSERT_FALSE(table.entries().empty());
  for (const TableEntry& entry : table.entries()) {
    const Design& d = entry.design;
    SCOPED_TRACE("wheel " + std::to_string(d.v) + " " + std::to_string(d.k) + " " + std::to_string(d.t) +
                 " " + std::to_string(d.m));
    // The pool is simply 1 to v, the same numbering positionsOf gives the tickets, so both sides
    // of the recount speak of the same positions.
    List pool;
    for (int n = 1; n <= d.v; ++n) pool.push_back(n);
    std::vector<List> tickets;
    for (Mask block : entry.blocks) tickets.push_back(positionsOf(block));
    // Counts the draws of m pool numbers that share fewer than t with every ticket; a single one
    // left over breaks the wheel.
    EXPECT_EQ(testing::bruteUncovered(pool, tickets, d.t, d.m), 0u);
    // A wheel smaller than its lower bound cannot exist, so a failure here points at the bound or
    // at the recount, not at a wheel that is merely too large.
    EXPECT_GE(entry.blocks.size(), lowerBound(d).tickets);
    EXPECT_LE(entry.blocks.size(), 1000u);
  }
}

TEST(WheelTable, ReadsWritesAndKeepsTheSmallerWheel) {
  // A header gives v, k, t, m and the number of tickets, which follow one to a line; the line
  // starting with # is skipped.
  std::istringstream in("# two wheels\nwheel 7 5 3 3 2\n1 2 3 4 5\n3 4 5 6 7\nwheel 6 5 2 2 1\n1 2 3 4 5\n");
  WheelTable table;
  std::string error;
  ASSERT_TRUE(table.read(in, error)) << error;
  ASSERT_EQ(table.entries().size(), 2u);
  const Blocks* found = table.find({7, 5, 3, 3});
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(positionsOf((*found)[1]), (List{3, 4, 5, 6, 7}));
  EXPECT_EQ(table.find({7, 5, 2, 2}), nullptr);
  // One ticket replaces two on size alone: 1 to 5 is no real 7 5 3 3 wheel, since the draw 5 6 7
  // shares just one number with it.
  table.add({7, 5, 3, 3}, {0b11111});
  EXPECT_EQ(table.find({7, 5, 3, 3})->size(), 1u);
  // Three tickets against the one now stored: the larger wheel is dropped.
  table.add({7, 5, 3, 3}, {0b11111, 0b1111100, 0b1011011});
  EXPECT_EQ(table.find({7, 5, 3, 3})->size(), 1u);
  std::ostringstream out;
  table.write(out);
  // The wheel for 6 numbers comes out first although it was read second, the # line is not written
  // back, and the second header now counts 1 ticket.
  EXPECT_EQ(out.str(), "wheel 6 5 2 2 1\n1 2 3 4 5\nwheel 7 5 3 3 1\n1 2 3 4 5\n");
}

struct BadTable {
  const char* name;
  const char* text;
  const char* words;
};
void PrintTo(const BadTable& c, std::ostream* out) {
  *out << c.name;
}

class WheelTableErrors : public ::testing::TestWithParam<BadTable> {};

TEST_P(WheelTableErrors, RefusesTheWholeTable) {
  std::istringstream in(GetParam().text);
  WheelTable table;
  std::string error;
  EXPECT_FALSE(table.read(in, error));
  EXPECT_NE(error.find(GetParam().words), std::string::npos) << error;
  // A failed read must leave no entries behind, so a caller never works with half a table.
  EXPECT_TRUE(table.entries().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, WheelTableErrors,
                         ::testing::Values(BadTable{"Header", "wheel 7 5 3\n", "line 1"},
                                           BadTable{"Short", "wheel 6 5 2 2 2\n1 2 3 4 5\n", "ends early"},
                                           BadTable{"Out_of_range", "wheel 6 5 2 2 1\n1 2 3 4 7\n",
                                                    "out of range"},
                                           BadTable{"Twice", "wheel 6 5 2 2 1\n1 2 3 4 4\n", "twice"},
                                           BadTable{"Too_few", "wheel 6 5 2 2 1\n1 2 3 4\n", "needs 5"},
                                           BadTable{"Word", "wheel 6 5 2 2 1\n1 2 3 4 x\n", "line 2"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quinova::wheels
