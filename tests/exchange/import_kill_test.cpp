// A writer killed at any moment of a large import leaves the history either
// as it was or with the whole file imported, never in between.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "exchange/history_exchange.h"
#include "exchange_fixtures.h"
#include "store/sample_history_file.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

namespace fs = std::filesystem;
using testing::fixtureToday;
using testing::storedRows;
using testing::TempFolder;

// Forks a child that plans and writes an import of a century of drawings, kills it with SIGKILL
// after four different delays, then reads the history back in the parent. The export is made once,
// while each delay starts from a fresh folder holding two drawings of 2015. The parent takes the
// journal beside the database as the sign that writing has begun. The file's dates end in 1999, so
// no row of it meets a stored one, and the count afterwards must be 2 or fileRows + 2.
TEST(ImportKill, KilledWriterLeavesTheHistoryAsItWasOrFullyImported) {
  const GameProfile& profile = profileFor(GameId::Tetravix);
  TempFolder source;
  std::int64_t fileRows = 0;
  ASSERT_TRUE(writeSyntheticHistory(profile, source.path(), makeDate(1900, 1, 1), makeDate(1999, 12, 31), 5,
                                    0, &fileRows)
                  .ok());
  const fs::path csv = source.path() / "large.csv";
  ASSERT_TRUE(exportHistory(HistoryStore(profile, source.path()), csv, std::nullopt, std::nullopt).ok());

  int interrupted = 0;
  for (int delayMs : {0, 5, 30, 120}) {
    TempFolder folder;
    const std::vector<DrawRecord> before{testing::digitRow(makeDate(2015, 5, 5), {1, 2, 3, 4}, false),
                                         testing::digitRow(makeDate(2015, 5, 5), {4, 3, 2, 1}, true)};
    testing::writeHistory(profile, folder.path(), before);
    HistoryStore store(profile, folder.path());
    fs::path journal = store.databasePath();
    journal += "-journal";

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      HistoryStore writer(profile, folder.path());
      std::string error;
      ImportPlan plan;
      StoreStatus status = planImport(writer, csv, detectLayout(profile, readFirstRecords(csv, 61, error)),
                                      fixtureToday(), plan);
      if (status) status = writeImport(writer, plan);
      // Leaves without running destructors, so the child's copies of the parent's TempFolder and
      // store objects are not torn down while the parent still uses the folder.
      _exit(status ? 0 : 3);
    }
    // Waits for the write to begin (its journal appears), then kills.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int waitStatus = 0;
    bool exited = false;
    while (!fs::exists(journal) && std::chrono::steady_clock::now() < deadline) {
      if (waitpid(child, &waitStatus, WNOHANG) == child) {
        exited = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!exited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
      kill(child, SIGKILL);
      waitpid(child, &waitStatus, 0);
      // A child that finished before the signal came has exited normally and is not counted, so
      // completed imports alone cannot satisfy the last check.
      if (WIFSIGNALED(waitStatus)) ++interrupted;
    } else {
      ASSERT_TRUE(WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0);
    }

    const std::vector<DrawRecord> after = storedRows(store);
    if (after.size() == before.size()) {
      EXPECT_EQ(after, before) << "killed after " << delayMs << " ms";
    } else {
      EXPECT_EQ(static_cast<std::int64_t>(after.size()), fileRows + 2) << "killed after " << delayMs << " ms";
      // The 2015 evening drawing is later than the imported ones, so it must still stand last.
      EXPECT_EQ(after.back(), before.back());
    }
  }
  // At least one kill hit the writer in the middle of its work.
  EXPECT_GT(interrupted, 0);
}

}  // namespace
}  // namespace quinova
