/*
 * Calls the list, delete and restore-backup commands as plain functions and checks their exit
 * codes, their text and the history they leave on disk. The commands find the history through
 * --folder, while the fixture's own store reads the same folder to check the result. Each test
 * starts from four freshly written drawings. Restoring depends on an earlier delete, because that
 * is what leaves the backup to restore.
 */
#include "tools/history_edit_commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "editing_fixture.h"

namespace quinova {
namespace {

using testing::digitRow;
using testing::fileBytes;

struct CommandRun {
  int code = 0;
  std::string out, err;
};

// `words` start with the command's name, as typed after quinova-history.
CommandRun run(int (*command)(const std::vector<std::string>&, std::ostream&, std::ostream&),
               std::vector<std::string> words) {
  std::ostringstream out, err;
  CommandRun r;
  // The command gets its words without its own name: {"list", "ternavix"} arrives as {"ternavix"}.
  // The words must hold at least the name, as begin() + 1 is not valid on an empty list.
  r.code = command(std::vector<std::string>(words.begin() + 1, words.end()), out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

class HistoryEditCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // The rows are chosen for the filters: 073 comes up on both days, 1/5 has a midday and an
    // evening drawing, and the last row lies in another month.
    const Date d1 = makeDate(2024, 1, 5), d2 = makeDate(2024, 1, 6);
    testing::writeHistory(p, folder.path(),
                          {digitRow(d1, {0, 7, 3}, false), digitRow(d1, {1, 2, 3}, true),
                           digitRow(d2, {0, 7, 3}, true), digitRow(makeDate(2024, 2, 1), {5, 5, 5}, true)});
  }
  // The profile and the folder stand before the store because its initializer uses both.
  const GameProfile& p = profileFor(GameId::Ternavix);
  testing::TempFolder folder;
  HistoryStore store{p, folder.path()};
  std::string dir() const { return folder.path().string(); }
};

TEST_F(HistoryEditCommands, ListFiltersLikeTheBrowseWindow) {
  // 073 matches two of the four rows, and the later date is listed first. The last line gives the
  // matches against the whole history.
  CommandRun r = run(runListCommand, {"list", "ternavix", "--folder", dir(), "--number", "073"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "Saturday 1/6/2024, Evening: 073\n"
            "Friday 1/5/2024, MidDay: 073\n"
            "2 of 4 drawings shown\n");
  // The two ends of the range are typed in different date forms, and both are read. The range
  // leaves out 1/5 before it and 2/1 after it, so one row remains.
  r = run(runListCommand,
          {"list", "ternavix", "--folder", dir(), "--from", "1/6/2024", "--to", "2024-01-31"});
  EXPECT_EQ(r.out, "Saturday 1/6/2024, Evening: 073\n1 of 4 drawings shown\n");
  // Mistakes are told, and the exit code says which kind.
  EXPECT_EQ(run(runListCommand, {"list", "ternavix", "--number", "73"}).code, 2);
  EXPECT_EQ(run(runListCommand, {"list", "quadravix"}).code, 2);
  // Read as month first, this would be month 13, so it is refused as a usage mistake.
  EXPECT_EQ(run(runListCommand, {"list", "ternavix", "--from", "13/1/2024"}).code, 2);
  r = run(runListCommand, {"list", "ternavix", "--folder", dir() + "/none"});
  EXPECT_EQ(r.code, 2);  // a missing history is an error, as for every subcommand
  EXPECT_NE(r.err.find("was not found"), std::string::npos) << r.err;
}

TEST_F(HistoryEditCommands, DeleteNamesTheDrawingAndKeepsTheBackup) {
  // The bytes are taken before the two refused deletes, so the comparison after them notices a
  // rewrite even if the drawings stayed the same.
  const std::string before = fileBytes(store.databasePath());
  // 1/5 has two drawings and the command names neither, so it deletes nothing and exits with 1.
  // The next call fails the same way for a day without a drawing.
  CommandRun r = run(runDeleteCommand, {"delete", "ternavix", "1/5/2024", "--folder", dir()});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("both drawings of 1/5/2024"), std::string::npos) << r.err;
  r = run(runDeleteCommand, {"delete", "ternavix", "1/7/2024", "--folder", dir()});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(fileBytes(store.databasePath()) == before) << "the history file was written";

  r = run(runDeleteCommand, {"delete", "ternavix", "2024-01-05", "Evening", "--folder", dir()});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "Deleted 1 drawing.\nFriday 1/5/2024, Evening: 123\n");
  EXPECT_EQ(countDrawings(store, {}).value(), 3);
  // The backup holds the state before the delete: the three drawings left plus the deleted one
  // make four.
  auto backup = readHistoryCopy(store, store.changeBackupPath());
  ASSERT_TRUE(backup.ok()) << backup.status().message;
  EXPECT_EQ(backup.value().size(), 4u);
}

TEST_F(HistoryEditCommands, RestoreBackupShowsFirstAndPutsBackOnlyWithYes) {
  // This delete creates the backup that the rest of the test works on, so the test stops here if
  // it fails.
  ASSERT_EQ(run(runDeleteCommand, {"delete", "ternavix", "2/1/2024", "--folder", dir()}).code, 0);
  const std::string afterDelete = fileBytes(store.databasePath());
  // Without --yes the command only describes the restore: it exits with 0, yet the file must keep
  // the bytes it had after the delete.
  CommandRun r = run(runRestoreBackupCommand, {"restore-backup", "ternavix", "--folder", dir()});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("holds 4 drawings from 1/5/2024 to 2/1/2024."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("adds 1 drawing, removes 0 and changes 0."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Added: Thursday 2/1/2024, Evening: 555"), std::string::npos) << r.out;
  EXPECT_TRUE(fileBytes(store.databasePath()) == afterDelete) << "the history file was written";

  r = run(runRestoreBackupCommand, {"restore-backup", "ternavix", "--folder", dir(), "--yes"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(countDrawings(store, {}).value(), 4);
  // The undo returns to the state before the restore, so the count goes from 4 back to 3. Asking
  // for another undo right after it exits with 1.
  r = run(runRestoreBackupCommand, {"restore-backup", "ternavix", "--folder", dir(), "--undo", "--yes"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(countDrawings(store, {}).value(), 3);
  r = run(runRestoreBackupCommand, {"restore-backup", "ternavix", "--folder", dir(), "--undo"});
  EXPECT_EQ(r.code, 1);
}

}  // namespace
}  // namespace quinova
