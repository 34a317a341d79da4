#include "core/outcome.h"

#include <gtest/gtest.h>

namespace quinova {
namespace {

TEST(Outcome, AResultMadeFromASuccessIsNoValue) {
  // Returning a success status where a value was due must not read as a
  // value that is there.
  const Result<int> noValue = Outcome::success();
  EXPECT_FALSE(noValue.ok());
  EXPECT_FALSE(noValue.status().ok());

  const Result<int> value = 7;
  ASSERT_TRUE(value.ok());
  EXPECT_EQ(value.value(), 7);

  const Result<int> failed = Outcome::failure(ErrorKind::Locked, "The history file is in use.");
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(failed.status().kind, ErrorKind::Locked);
  EXPECT_EQ(Outcome::failure(ErrorKind::None, "x").kind, ErrorKind::Io);
}

}  // namespace
}  // namespace quinova
