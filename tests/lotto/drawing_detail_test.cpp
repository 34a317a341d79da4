#include "lotto/drawing_detail.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::lottoRow;

struct SelectionCase {
  const char* name;
  GameId game;
  const char* selected;
  DetailList from;
  std::optional<DetailRefusal> expected;
  friend void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.name; }
};

class DetailSelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(DetailSelectionTest, RefusesOnlyWhatHasNoDrawing) {
  const SelectionCase& c = GetParam();
  EXPECT_EQ(checkDetailSelection(profileFor(c.game), c.selected, c.from), c.expected);
}

const DetailRefusal kNotFound{"Game date not found!", false};
const DetailRefusal kNeverWon{"That ZentaraBall has never won!  ", true};

INSTANTIATE_TEST_SUITE_P(
    Selections, DetailSelectionTest,
    ::testing::Values(
        SelectionCase{"zentarix_nothing_clicked", GameId::Zentarix, "", DetailList::Main, kNotFound},
        SelectionCase{"zentarix_never_main", GameId::Zentarix, "Never", DetailList::Main, kNotFound},
        SelectionCase{"zentarix_never_extra", GameId::Zentarix, "Never", DetailList::Extra, kNeverWon},
        SelectionCase{"zentarix_empty_extra", GameId::Zentarix, "", DetailList::Extra, kNotFound},
        SelectionCase{"zentarix_date", GameId::Zentarix, "6/1/2004", DetailList::Extra, std::nullopt},
        SelectionCase{"hexavix_never_drawn", GameId::Hexavix, "", DetailList::Main, kNotFound},
        SelectionCase{"hexavix_date", GameId::Hexavix, "12/31/2003", DetailList::Main, std::nullopt},
        SelectionCase{"pentavix_nothing_clicked", GameId::Pentavix, "", DetailList::Main, kNotFound},
        SelectionCase{"pentavix_date", GameId::Pentavix, "9/5/2003", DetailList::Main, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct DetailCase {
  const char* name;
  GameId game;
  DrawRecord drawing;
  std::vector<std::string> balls;
  friend void PrintTo(const DetailCase& c, std::ostream* out) { *out << c.name; }
};

class DrawingDetailViewTest : public ::testing::TestWithParam<DetailCase> {};

TEST_P(DrawingDetailViewTest, ShowsTheNumbersInTheOrderEntered) {
  const DetailCase& c = GetParam();
  const GameProfile& p = profileFor(c.game);
  const DrawingDetailView view = drawingDetailView(p, "6/1/2004", c.drawing);
  EXPECT_EQ(view.heading, "Winning Results for: 6/1/2004");
  EXPECT_EQ(view.balls, c.balls);
  EXPECT_EQ(static_cast<int>(view.balls.size()), detailBallCount(p));

  const DrawingDetailView empty = emptyDrawingDetailView(p);
  EXPECT_EQ(empty.heading, "Winning Results for: ");
  EXPECT_EQ(empty.balls, std::vector<std::string>(c.balls.size(), "?"));
}

INSTANTIATE_TEST_SUITE_P(Programs, DrawingDetailViewTest,
                         ::testing::Values(DetailCase{"zentarix",
                                                      GameId::Zentarix,
                                                      lottoRow(makeDate(2004, 6, 1), {44, 3, 17, 52, 9}, 3),
                                                      {"44", "3", "17", "52", "9", "3"}},
                                           DetailCase{
                                               "hexavix",
                                               GameId::Hexavix,
                                               lottoRow(makeDate(2004, 6, 1), {59, 1, 30, 2, 45, 7, 13}),
                                               {"59", "1", "30", "2", "45", "7", "13"}},
                                           DetailCase{"pentavix",
                                                      GameId::Pentavix,
                                                      lottoRow(makeDate(2004, 6, 1), {39, 10, 1, 22, 5}),
                                                      {"39", "10", "1", "22", "5"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quinova
