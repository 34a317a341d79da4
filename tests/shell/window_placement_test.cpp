// Keeping a window inside the screen's free area: moved in, and shrunk only
// when it is larger than the area.

#include "shell/window_placement.h"

#include <gtest/gtest.h>

namespace quinova {
namespace {

struct FitCase {
  const char* name;
  QRect wanted;
  QRect area;
  QRect fitted;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class FitInside : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitInside, KeepsTheFrameInsideTheArea) {
  const FitCase& c = GetParam();
  EXPECT_EQ(fitInside(c.wanted, c.area), c.fitted);
  EXPECT_TRUE(c.area.contains(fitInside(c.wanted, c.area)));
}

INSTANTIATE_TEST_SUITE_P(Frames, FitInside,
                         ::testing::Values(FitCase{"AlreadyInside", QRect(100, 80, 400, 300),
                                                   QRect(0, 0, 1600, 1000), QRect(100, 80, 400, 300)},
                                           // Frequency and Fairness at twice the scale: 1260 x 740 logical on
                                           // an 800 x 500 logical screen with a panel of 30 at the top.
                                           FitCase{"TooLargeAtScaleTwo", QRect(0, 0, 1276, 780),
                                                   QRect(0, 30, 800, 470), QRect(0, 30, 800, 470)},
                                           FitCase{"OffTheRightAndBottom", QRect(1400, 900, 400, 300),
                                                   QRect(0, 0, 1600, 1000), QRect(1200, 700, 400, 300)},
                                           FitCase{"OffTheLeftAndTop", QRect(-300, -50, 400, 300),
                                                   QRect(0, 0, 1600, 1000), QRect(0, 0, 400, 300)},
                                           FitCase{"TooTallOnly", QRect(500, 100, 400, 1200),
                                                   QRect(0, 0, 1600, 1000), QRect(500, 0, 400, 1000)},
                                           FitCase{"SecondScreen", QRect(100, 100, 300, 200),
                                                   QRect(1600, 0, 1280, 1024), QRect(1600, 100, 300, 200)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quinova
