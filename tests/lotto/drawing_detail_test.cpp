/*
 * Checks in two parameterized suites what the drawing lookup does with a clicked row. The first
 * feeds a game, a date and a list to checkDetailSelection and expects either a refusal or nullopt,
 * which lets the lookup go on. The second turns a drawing into the heading and ball texts to show,
 * and compares the empty view for the same game. Both work on values alone, with no window and no
 * history file.
 */
#include "lotto/drawing_detail.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::lottoRow;

struct SelectionCase {
  const char* name;
  GameId game;
  // nullopt stands for no row clicked, kZeroDate for a row whose number was never drawn. The two
  // must stay apart: in zentarix's extra list the first gives kNotFound and the second kNeverWon.
  std::optional<Date> selected;
  DetailList from;
  std::optional<DetailRefusal> expected;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
  // instead of the raw bytes of the struct.
  friend void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.name; }
};

class DetailSelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(DetailSelectionTest, RefusesOnlyWhatHasNoDrawing) {
  const SelectionCase& c = GetParam();
  EXPECT_EQ(checkDetailSelection(profileFor(c.game), c.selected, c.from), c.expected);
}

const DetailRefusal kNotFound{"Game date not found!", false};
// The two spaces at the end belong to the expected text; the window test compares the same string.
const DetailRefusal kNeverWon{"That ZentaraBall has never won!  ", true};

INSTANTIATE_TEST_SUITE_P(
    Selections, DetailSelectionTest,
    ::testing::Values(
        SelectionCase{"zentarix_nothing_clicked", GameId::Zentarix, std::nullopt, DetailList::Main,
                      kNotFound},
        SelectionCase{"zentarix_never_main", GameId::Zentarix, kZeroDate, DetailList::Main, kNotFound},
        SelectionCase{"zentarix_never_extra", GameId::Zentarix, kZeroDate, DetailList::Extra, kNeverWon},
        SelectionCase{"zentarix_cutoff_extra", GameId::Zentarix, makeDate(1996, 9, 5), DetailList::Extra,
                      kNeverWon},
        SelectionCase{"zentarix_nothing_clicked_extra", GameId::Zentarix, std::nullopt, DetailList::Extra,
                      kNotFound},
        SelectionCase{"zentarix_date", GameId::Zentarix, makeDate(2004, 6, 1), DetailList::Extra,
                      std::nullopt},
        SelectionCase{"hexavix_never_drawn", GameId::Hexavix, kZeroDate, DetailList::Main, kNotFound},
        SelectionCase{"hexavix_date", GameId::Hexavix, makeDate(2003, 12, 31), DetailList::Main,
                      std::nullopt},
        // Only zentarix has the "Never" cut-off; an early date is looked up.
        SelectionCase{"hexavix_early_date", GameId::Hexavix, makeDate(1996, 9, 5), DetailList::Main,
                      std::nullopt},
        SelectionCase{"pentavix_nothing_clicked", GameId::Pentavix, std::nullopt, DetailList::Main,
                      kNotFound},
        SelectionCase{"pentavix_date", GameId::Pentavix, makeDate(2003, 9, 5), DetailList::Main,
                      std::nullopt}),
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
  // Ties the view to detailBallCount, so the number of boxes and the number of texts can't drift
  // apart.
  EXPECT_EQ(static_cast<int>(view.balls.size()), detailBallCount(p));

  const DrawingDetailView empty = emptyDrawingDetailView(p);
  EXPECT_EQ(empty.heading, "Winning Results for: ");
  // The empty view keeps one "?" for each ball: six for zentarix, seven for hexavix, five for
  // pentavix.
  EXPECT_EQ(empty.balls, std::vector<std::string>(c.balls.size(), "?"));
}

// The balls are unsorted on purpose: a view that sorted 44, 3, 17, 52, 9 would fail. Zentarix's
// extra ball comes sixth and may repeat a main number, here 3. Hexavix's seventh number, 13, stays
// last.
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
