// Files that are not results at all: a clear message naming the file, and
// the history untouched.

#include <gtest/gtest.h>

#include "exchange/history_exchange.h"
#include "exchange_fixtures.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::exchangeFixture;
using testing::fixtureToday;
using testing::storedRows;
using testing::TempFolder;

struct BadInput {
  const char* name;
  const char* file;
  const char* message;  // part of the message after the file's name
};

// GoogleTest finds this overload through the type's namespace and shows the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const BadInput& c, std::ostream* os) {
  *os << c.name;
}

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, ClearMessageAndNothingWritten) {
  const GameProfile& profile = profileFor(GameId::Pentavix);
  TempFolder folder;
  // One drawing is stored beforehand, so the check at the end can tell an untouched history from
  // one that was emptied or replaced.
  const std::vector<DrawRecord> before{testing::lottoRow(makeDate(2024, 1, 1), {1, 2, 3, 4, 5})};
  testing::writeHistory(profile, folder.path(), before);
  HistoryStore store(profile, folder.path());
  const auto file = exchangeFixture(GetParam().file);

  // As the window and the tool do it: the first rows for the layout, then the plan.
  std::string error;
  const auto first = readFirstRecords(file, 61, error);
  // Starts as a failure carrying the reader's message, which stands when no record could be read.
  // The layout is detected only from a non-empty list; after that the plan's own outcome replaces
  // this one.
  Outcome status = Outcome::failure(ErrorKind::Unreadable, error);
  if (!first.empty()) {
    ImportPlan plan;
    status = planImport(store, file, detectLayout(profile, first), fixtureToday(), plan);
    // Writing is tried only after a plan that succeeded, so a failed plan keeps its own message
    // for the checks below.
    if (status) status = writeImport(store, plan);
  }
  ASSERT_FALSE(status.ok());
  // A file that is not results is the input's fault, not the history's.
  EXPECT_EQ(status.kind, ErrorKind::Unreadable) << status.message;
  // The full path must appear in quotes, so the user can tell which file is meant.
  EXPECT_NE(status.message.find("\"" + file.string() + "\""), std::string::npos) << status.message;
  EXPECT_NE(status.message.find(GetParam().message), std::string::npos) << status.message;
  EXPECT_EQ(storedRows(store), before);
  EXPECT_FALSE(std::filesystem::exists(store.changeBackupPath()));
}

TEST(ExportFailure, AFileThatCannotBeWrittenIsNotCalledAReadOnlyHistory) {
  const GameProfile& profile = profileFor(GameId::Pentavix);
  TempFolder folder;
  testing::writeHistory(profile, folder.path(), {testing::lottoRow(makeDate(2024, 1, 1), {1, 2, 3, 4, 5})});
  const HistoryStore store(profile, folder.path());
  // The parent folder is never created, so the output file cannot be opened although the history
  // itself reads well. The error must therefore be WriteFailed and name the target, not the
  // history.
  const auto target = folder.path() / "no-such-folder" / "out.csv";
  const Outcome status = exportHistory(store, target, std::nullopt, std::nullopt);
  EXPECT_EQ(status.kind, ErrorKind::WriteFailed) << status.message;
  EXPECT_NE(status.message.find(target.string()), std::string::npos) << status.message;
}

// The last argument turns each case's name into the test's suffix. GoogleTest needs these names to
// be unique and made of letters, digits or underscores, so a new case cannot have spaces in its
// name.
INSTANTIATE_TEST_SUITE_P(
    Files, BadInputs,
    ::testing::Values(BadInput{"BinaryFile", "binary.csv", "is not a CSV text file"},
                      BadInput{"EmptyFile", "empty.csv", "is empty"},
                      BadInput{"HeaderOnly", "header_only.csv", "holds a header but no rows of drawings"},
                      BadInput{"UnreadableDates", "unreadable_dates.csv", "no column holds readable dates"},
                      BadInput{"NoSuchFile", "no-such-file.csv", "was not found"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BadLayout, AChosenColumnTheFileDoesNotHaveIsRefused) {
  const GameProfile& profile = profileFor(GameId::Pentavix);
  TempFolder folder;
  HistoryStore store(profile, folder.path());
  const auto file = exchangeFixture("pentavix_no_header.csv");
  std::string error;
  ImportLayout layout = detectLayout(profile, readFirstRecords(file, 61, error));
  // Columns count from 0 in the layout but from 1 in messages, so index 9 is reported as column
  // 10. The file has seven, with 6 as the last valid index.
  layout.numberColumns.back() = 9;
  ImportPlan plan;
  const StoreStatus status = planImport(store, file, layout, fixtureToday(), plan);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message.find("column 10 does not exist (the file has 7 columns)"), std::string::npos)
      << status.message;
  // No history was written into this folder, so the refused plan must not have created one either.
  EXPECT_FALSE(store.databaseExists());
}

// Names match whatever their case and outer spaces. A number counts from 1 while the result counts
// from 0, so "3" gives 2, and "4" finds nothing among three columns.
TEST(BadLayout, ColumnsAreFoundByHeaderNameOrNumber) {
  const std::vector<std::string> header{"Draw Date", " Midday Daily # ", "Evening"};
  EXPECT_EQ(findColumn("midday daily #", header), 1);
  EXPECT_EQ(findColumn("3", header), 2);
  EXPECT_EQ(findColumn("4", header), std::nullopt);
  EXPECT_EQ(findColumn("Night", header), std::nullopt);
}

// The date, drawing and number columns all get different values, so a mix-up between them in the
// text would make the comparison fail. Text with a part that cannot be read gives no layout at
// all, even though it begins with date=1.
TEST(BadLayout, RememberedLayoutReadsBackTheSame) {
  ImportLayout layout;
  layout.hasHeader = false;
  layout.dateColumn = 2;
  layout.dateForm = DateForm::Iso;
  layout.numberColumns = {3, 4, 5};
  layout.drawingColumn = 1;
  layout.fixedDrawing = DrawingOfDay::Evening;
  EXPECT_EQ(layoutFromText(layoutToText(layout)), layout);
  EXPECT_EQ(layoutFromText("date=1;nonsense"), std::nullopt);
}

}  // namespace
}  // namespace quinova
