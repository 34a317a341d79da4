// A file that spans a change of the game's rules: rows outside the number
// range gathered at one end of it are told as a change at a date, with the
// date limit that imports the rest; scattered bad rows are not.

#include <gtest/gtest.h>

#include <fstream>

#include "exchange/history_exchange.h"
#include "exchange_fixtures.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::TempFolder;

constexpr std::int32_t kStart = 18000;  // a day in 2019

// Days kStart + first .. kStart + last, every `step`-th.
std::vector<std::int32_t> days(int first, int last, int step = 1) {
  std::vector<std::int32_t> out;
  for (int d = first; d <= last; d += step) out.push_back(kStart + d);
  return out;
}

struct ChangeCase {
  const char* name;
  std::vector<std::int32_t> inside;
  std::vector<std::int32_t> outside;
  bool found;
  bool fromThenOn;
  int at;  // day offset of the change when found
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
  *os << c.name;
}

class RulesChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(RulesChanges, FoundOnlyWhenTheOddRowsGatherAtOneEnd) {
  const ChangeCase& c = GetParam();
  const auto change = findRulesChange(c.inside, c.outside);
  ASSERT_EQ(change.has_value(), c.found);
  if (!change) return;
  EXPECT_EQ(change->fromThenOn, c.fromThenOn);
  EXPECT_EQ(change->at, Date{std::chrono::days{kStart + c.at}});
  EXPECT_EQ(change->outside, static_cast<std::int64_t>(c.outside.size()));
}

std::vector<std::int32_t> joined(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(Files, RulesChanges,
                         ::testing::Values(
                             // Early years fit by chance; from day 300 on most rows do not.
                             ChangeCase{"LaterRowsOutside", joined(days(0, 299), days(301, 399, 3)),
                                        days(300, 399, 3), true, true, 300},
                             // An old game with a larger range, then the present one.
                             ChangeCase{"EarlierRowsOutside", joined(days(1, 99, 2), days(200, 499)),
                                        days(0, 98, 2), true, false, 98},
                             // A dozen typing errors spread over the file: no change of rules.
                             ChangeCase{"ScatteredErrors", days(0, 499), days(5, 495, 41), false, false, 0},
                             // Too few odd rows to speak of a change.
                             ChangeCase{"AFewAtTheEnd", days(0, 490), days(491, 499), false, false, 0},
                             // Every row odd: nothing on the other side to import.
                             ChangeCase{"AllOutside", {}, days(0, 99), false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RulesChangeReport, TheImportReportNamesTheDateAndTheLimit) {
  // pentavix: five of 1..39. From 3/1/2021 the file's game draws up to 52.
  const GameProfile& profile = profileFor(GameId::Pentavix);
  TempFolder folder;
  const auto file = folder.path() / "spanning.csv";
  {
    std::ofstream out(file);
    out << "Date,N1,N2,N3,N4,N5\n";
    Date day = makeDate(2020, 1, 1);
    for (int i = 0; i < 700; ++i, day += std::chrono::days{1}) {
      const bool later = day >= makeDate(2021, 3, 1);
      // Later rows hold a number above 39 every other day.
      const int top = later && i % 2 == 0 ? 40 + i % 12 : 30 + i % 9;
      const std::string iso = isoDateText(day);
      out << iso << ",1," << 2 + i % 5 << ",12,21," << top << "\n";
    }
  }
  HistoryStore store(profile, folder.path());
  std::string error;
  const ImportLayout layout = detectLayout(profile, readFirstRecords(file, 61, error));
  ImportPlan plan;
  ASSERT_TRUE(planImport(store, file, layout, testing::fixtureToday(), plan).ok());
  ASSERT_TRUE(plan.report().rulesChange.has_value());
  // Day 426 of the file (3/2/2021) is the first with a number above 39.
  EXPECT_EQ(plan.report().rulesChange->at, makeDate(2021, 3, 2));
  const std::string text = reportText(plan.report(), false);
  EXPECT_NE(text.find("the game's rules seem to change at that date"), std::string::npos) << text;
  EXPECT_NE(text.find("set the date limit to 3/1/2021 (quinova-history: --to 2021-03-01)"), std::string::npos)
      << text;
}

}  // namespace
}  // namespace quinova
