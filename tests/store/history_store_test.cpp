/*
 * Runs HistoryStore against real SQLite files in temporary folders. A typical test prepares a
 * folder with writeHistory, opens a store on it, appends or looks up rows, and then reads back
 * what the file holds. Reading back goes through walk, which needs an open read view first. Tests
 * of failed appends check the reported status and then that the rows or the file size are
 * unchanged. The last tests race two creators and kill a forked child in the middle of a creation,
 * then open whatever is left.
 */
#include "store/history_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "core/synthetic_history.h"
#include "store/foreign_connection.h"
#include "store/private/fault_points.h"
#include "store/sample_history_file.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

namespace fs = std::filesystem;
using testing::digitRow;
using testing::lottoRow;
using testing::TempFolder;
using testing::writeHistory;

// Reads the whole history through the store's cursor. Callers open the read view first; requery
// then restarts the walk and picks up rows appended since the last one. walkStatus is checked
// after the loop so that a walk cut short by an error does not pass for a short history.
std::vector<DrawRecord> walk(HistoryStore& store) {
  std::vector<DrawRecord> rows;
  EXPECT_TRUE(store.requery().ok());
  for (; !store.atEnd(); store.moveNext()) rows.push_back(store.current());
  EXPECT_TRUE(store.walkStatus().ok());
  return rows;
}

TEST(HistoryStore, RoundTripEveryGame) {
  for (const GameProfile& profile : allProfiles()) {
    TempFolder folder;
    std::vector<DrawRecord> rows;
    if (profile.isLotto()) {
      rows.push_back(lottoRow(makeDate(2004, 6, 1), {1, 2, 3, 4, 5, 6, 7}, 5));
      // The numbers are deliberately not ascending: the comparison of whole rows below fails if
      // the store sorts them.
      rows.push_back(lottoRow(makeDate(2004, 6, 4), {39, 20, 11, 8, 2, 30, 31}, 52));
      for (auto& r : rows) {
        // The rows are later compared whole with what is read back, so numbers that belong to a
        // single game are zeroed for the others.
        if (profile.id != GameId::Hexavix) r.balls[5] = r.balls[6] = 0;
        if (profile.id != GameId::Zentarix) r.zentaraBall = 0;
      }
    } else {
      // The leading 0 shows whether it survives storage. The resize cuts the list to the game's
      // length, so a game of three digits gets 0, 7, 3.
      std::vector<int> digits = {0, 7, 3, 4};
      digits.resize(static_cast<std::size_t>(profile.ballCount));
      rows.push_back(digitRow(makeDate(2004, 6, 1), digits, false));
      rows.push_back(digitRow(makeDate(2004, 6, 1), std::vector<int>(digits.size(), 9), true));
    }
    writeHistory(profile, folder.path(), {});
    HistoryStore store(profile, folder.path());
    // The view is opened while the table is still empty and is not reopened, so the rows found
    // later must have come in through requery.
    ASSERT_TRUE(store.openReadView().ok()) << profile.programName;
    EXPECT_TRUE(walk(store).empty());
    for (const DrawRecord& r : rows) ASSERT_TRUE(store.append(r).ok()) << profile.programName;
    // The open read view sees the appended rows after a requery.
    EXPECT_EQ(walk(store), rows) << profile.programName;
  }
}

TEST(HistoryStore, FindsDrawingsByDateAndInstance) {
  TempFolder folder;
  const GameProfile& p = profileFor(GameId::Tetravix);
  const Date d1 = makeDate(2005, 3, 1), d2 = makeDate(2005, 3, 2);
  // The row with the earliest date is stored last, so the lookup by straight below can only pass
  // if its results are sorted by date.
  writeHistory(p, folder.path(),
               {digitRow(d1, {0, 7, 3, 4}, true), digitRow(d2, {1, 1, 1, 1}, false),
                digitRow(d2, {0, 7, 3, 4}, true), digitRow(makeDate(2004, 1, 1), {0, 7, 3, 4}, false)});
  HistoryStore store(p, folder.path());

  // d1 has an evening row only. Finding no midday is a successful lookup with an empty value,
  // which is why ok() and value() are checked separately.
  auto midday = store.findDrawing(d1, "MidDay");
  ASSERT_TRUE(midday.ok());
  EXPECT_FALSE(midday.value());
  auto evening = store.findDrawing(d1, "Evening");
  ASSERT_TRUE(evening.ok());
  ASSERT_TRUE(evening.value());
  EXPECT_EQ(evening.value()->strNum, "0734");

  auto straight = store.drawingsWithStraight("0734");
  ASSERT_TRUE(straight.ok());
  ASSERT_EQ(straight.value().size(), 3u);
  EXPECT_EQ(straight.value()[0].gameDate, makeDate(2004, 1, 1));
  EXPECT_EQ(straight.value()[1].gameDate, d1);
  EXPECT_EQ(straight.value()[2].gameDate, d2);
  // The straight is matched as text: "734" does not find "0734", although both are the same
  // number.
  EXPECT_TRUE(store.drawingsWithStraight("734").value().empty());

  EXPECT_TRUE(store.hasDrawing(d2, "MidDay").value());
  EXPECT_FALSE(store.hasDrawing(makeDate(2005, 3, 3), "MidDay").value());
}

TEST(HistoryStore, DateLookupReturnsFirstStoredRowOfTheDate) {
  TempFolder folder;
  const GameProfile& p = profileFor(GameId::Pentavix);
  const Date d = makeDate(2004, 6, 1);
  // Both rows share a date, so only the first ball tells which one was returned: 1 for the first
  // stored, 6 for the second.
  writeHistory(p, folder.path(), {lottoRow(d, {1, 2, 3, 4, 5}), lottoRow(d, {6, 7, 8, 9, 10})});
  HistoryStore store(p, folder.path());
  auto row = store.findDrawing(d);
  ASSERT_TRUE(row.ok());
  ASSERT_TRUE(row.value());
  EXPECT_EQ(row.value()->ball(1), 1);
  EXPECT_FALSE(store.findDrawing(makeDate(2004, 6, 2)).value());
}

TEST(HistoryStore, FileNameMatchedRegardlessOfLetterCase) {
  TempFolder folder;
  const GameProfile& p = profileFor(GameId::Hexavix);
  writeHistory(p, folder.path(), {lottoRow(makeDate(2004, 6, 2), {1, 2, 3, 4, 5, 6, 7})});
  // Only the letter case changes. On a case-sensitive file system the name as the profile spells
  // it no longer exists, so the store has to search the folder for it.
  fs::rename(folder.path() / "VRLotto.mdb", folder.path() / "vrlotto.mdb");
  HistoryStore store(p, folder.path());
  // The path carries the name found on disk, not the profile's spelling.
  EXPECT_EQ(store.databasePath().filename(), "vrlotto.mdb");
  ASSERT_TRUE(store.openReadView().ok());
  EXPECT_EQ(walk(store).size(), 1u);
}

// The backup stays one append behind the history: it is taken before the new row is written and
// replaces the previous backup.
TEST(HistoryStore, BackupHoldsHistoryAsBeforeTheLastAppend) {
  TempFolder folder;
  const GameProfile& p = profileFor(GameId::Zentarix);
  const auto first = lottoRow(makeDate(2004, 6, 1), {1, 2, 3, 4, 5}, 1);
  writeHistory(p, folder.path(), {first});
  HistoryStore store(p, folder.path());
  const auto second = lottoRow(makeDate(2004, 6, 4), {6, 7, 8, 9, 10}, 6);
  const auto third = lottoRow(makeDate(2004, 6, 8), {11, 12, 13, 14, 15}, 11);

  // A store finds its file by folder and profile, so the backup is copied under the history's file
  // name into a folder of its own. Opening it there leaves the files under test untouched.
  const auto backupRows = [&] {
    TempFolder copy;
    fs::copy_file(store.backupPath(), copy.path() / p.databaseFile);
    HistoryStore backup(p, copy.path());
    EXPECT_TRUE(backup.openReadView().ok());
    return walk(backup);
  };
  ASSERT_TRUE(store.append(second).ok());
  EXPECT_EQ(backupRows(), std::vector<DrawRecord>{first});
  ASSERT_TRUE(store.append(third).ok());
  // After the third row is appended the backup has gained the second one but not the third.
  EXPECT_EQ(backupRows(), (std::vector<DrawRecord>{first, second}));
  // No file with the ".partial" suffix may stay beside the backup once an append has finished.
  EXPECT_FALSE(fs::exists(store.backupPath().string() + ".partial"));
}

TEST(HistoryStore, FailedBackupAppendsNothing) {
  TempFolder folder;
  const GameProfile& p = profileFor(GameId::Hexavix);
  writeHistory(p, folder.path(), {lottoRow(makeDate(2004, 6, 2), {1, 2, 3, 4, 5, 6, 7})});
  // A folder where the backup file should go: the copy cannot replace it.
  fs::create_directory(folder.path() / p.backupFile);
  // The inner folder keeps the blocking folder from being empty; fs::remove would delete an empty
  // one and clear the way for the copy.
  fs::create_directory(folder.path() / (p.backupFile + "/keep"));
  HistoryStore store(p, folder.path());
  const StoreStatus status = store.append(lottoRow(makeDate(2004, 6, 5), {8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(status.kind, StoreErrorKind::BackupFailed);
  EXPECT_NE(status.message.find("vrlotto.bak"), std::string::npos) << status.message;
  ASSERT_TRUE(store.openReadView().ok());
  // The single original row shows that an append whose backup fails stops before it writes to the
  // history.
  EXPECT_EQ(walk(store).size(), 1u);
}

TEST(HistoryStore, RefusesRowsThatBreakTheGameRules) {
  TempFolder folder;
  const GameProfile& p = profileFor(GameId::Hexavix);
  writeHistory(p, folder.path(), {});
  HistoryStore store(p, folder.path());
  // Bonus equal to a main number, a number out of range.
  EXPECT_FALSE(store.append(lottoRow(makeDate(2004, 6, 2), {1, 2, 3, 4, 5, 6, 6})).ok());
  // All seven numbers differ here, so the 60 alone breaks the rules.
  EXPECT_FALSE(store.append(lottoRow(makeDate(2004, 6, 2), {1, 2, 3, 4, 5, 60, 7})).ok());
  ASSERT_TRUE(store.openReadView().ok());
  EXPECT_TRUE(walk(store).empty());

  const GameProfile& z = profileFor(GameId::Zentarix);
  TempFolder zf;
  writeHistory(z, zf.path(), {});
  HistoryStore zs(z, zf.path());
  // The Zentara Ball comes from its own drum and may repeat a main number.
  EXPECT_TRUE(zs.append(lottoRow(makeDate(2004, 6, 1), {1, 2, 3, 4, 5}, 5)).ok());
  // The round-trip test stores a Zentara Ball of 52, while 53 is refused here.
  EXPECT_FALSE(zs.append(lottoRow(makeDate(2004, 6, 1), {1, 2, 3, 4, 5}, 53)).ok());
}

TEST(HistoryStore, ErrorsNameTheFileAndWriteNothing) {
  const GameProfile& p = profileFor(GameId::Pentavix);
  // `prepare` puts a file, or nothing, under the profile's database name in the given folder;
  // `kind` is the error that both opening and appending must then report.
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> prepare;
    StoreErrorKind kind;
  };
  const std::vector<Case> cases = {
      {"missing", [](const fs::path&) {}, StoreErrorKind::Missing},
      {"text file",
       [&](const fs::path& f) {
         std::ofstream(f / p.databaseFile) << "Standard Jet DB\nnot sqlite at all\n";
       },
       StoreErrorKind::NotHistory},
      {"another game's history",
       [&](const fs::path& f) {
         // A complete history in the right format, moved to this game's file name. The name alone
         // must not be enough for the store to accept it.
         writeHistory(profileFor(GameId::Zentarix), f, {});
         fs::rename(f / "VR-Zentara.mdb", f / p.databaseFile);
       },
       StoreErrorKind::NotHistory},
      {"sqlite without GameData",
       [&](const fs::path& f) {
         // A real SQLite database, so the refusal has to come from the absence of the GameData
         // table rather than from the file format.
         ForeignConnection(f / p.databaseFile, ForeignConnection::Mode::Create)
             .exec("CREATE TABLE Other (x)");
       },
       StoreErrorKind::NotHistory},
      {"damaged",
       [&](const fs::path& f) {
         writeHistory(p, f, {lottoRow(makeDate(2004, 6, 1), {1, 2, 3, 4, 5})});
         // Opening for both input and output does not truncate the file. Only the first 31 bytes
         // are overwritten, which covers the 16-byte signature at the start of an SQLite database,
         // and the size stays as it was.
         std::fstream file(f / p.databaseFile, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(0);
         file << "garbage garbage garbage garbage";
       },
       StoreErrorKind::NotHistory},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    c.prepare(folder.path());
    // A missing file counts as size 0, so the "missing" case goes through the same comparison and
    // shows if a failed open or append left a file with content behind.
    const auto before =
        fs::exists(folder.path() / p.databaseFile) ? fs::file_size(folder.path() / p.databaseFile) : 0;
    HistoryStore store(p, folder.path());
    const StoreStatus open = store.openReadView();
    EXPECT_EQ(open.kind, c.kind) << c.name << ": " << open.message;
    EXPECT_NE(open.message.find(p.databaseFile), std::string::npos) << c.name << ": " << open.message;
    const StoreStatus append = store.append(lottoRow(makeDate(2004, 6, 2), {1, 2, 3, 4, 5}));
    EXPECT_EQ(append.kind, c.kind) << c.name;
    // The lookup must report an error here, not an empty value, or an unreadable file would look
    // like a date without a drawing.
    EXPECT_FALSE(store.findDrawing(makeDate(2004, 6, 2)).ok()) << c.name;
    const auto after =
        fs::exists(folder.path() / p.databaseFile) ? fs::file_size(folder.path() / p.databaseFile) : 0;
    EXPECT_EQ(before, after) << c.name;
  }
}

TEST(HistoryStore, LockedFileIsReportedAndAppendsNothing) {
  TempFolder folder;
  const GameProfile& p = profileFor(GameId::Pentavix);
  writeHistory(p, folder.path(), {lottoRow(makeDate(2004, 6, 1), {1, 2, 3, 4, 5})});
  ForeignConnection other(folder.path() / p.databaseFile);
  // An exclusive transaction on a separate connection plays the part of another program that is
  // holding the file.
  ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
  HistoryStore store(p, folder.path());
  const StoreStatus status = store.append(lottoRow(makeDate(2004, 6, 2), {6, 7, 8, 9, 10}));
  EXPECT_EQ(status.kind, StoreErrorKind::Locked) << status.message;
  EXPECT_NE(status.message.find(p.databaseFile), std::string::npos);
  // The lock has to be released before the read view is opened, otherwise the check of the stored
  // rows would be blocked as well.
  other.exec("ROLLBACK");
  ASSERT_TRUE(store.openReadView().ok());
  EXPECT_EQ(walk(store).size(), 1u);
}

TEST(HistoryStore, ReadOnlyFileIsReported) {
  // Root may write to the file whatever its permissions say, so the append would not fail as
  // expected.
  if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
  TempFolder folder;
  const GameProfile& p = profileFor(GameId::Pentavix);
  writeHistory(p, folder.path(), {lottoRow(makeDate(2004, 6, 1), {1, 2, 3, 4, 5})});
  // This replaces all permission bits, leaving the owner read access only: opening and walking
  // must still work while appending must not.
  fs::permissions(folder.path() / p.databaseFile, fs::perms::owner_read);
  HistoryStore store(p, folder.path());
  ASSERT_TRUE(store.openReadView().ok());
  const StoreStatus status = store.append(lottoRow(makeDate(2004, 6, 2), {6, 7, 8, 9, 10}));
  EXPECT_EQ(status.kind, StoreErrorKind::ReadOnly) << status.message;
  // The view opened before the failed append is still usable after it.
  EXPECT_EQ(walk(store).size(), 1u);
}

TEST(HistoryStore, CreateRefusesAnExistingFileAndSampleIsMarkedSynthetic) {
  TempFolder folder;
  const GameProfile& p = profileFor(GameId::Ternavix);
  std::int64_t count = 0;
  // One week from a Monday: 7 evenings and 5 middays (no weekend midday).
  ASSERT_TRUE(
      writeSyntheticHistory(p, folder.path(), makeDate(2024, 6, 3), makeDate(2024, 6, 9), 1, 0, &count).ok());
  EXPECT_EQ(count, 12);
  HistoryStore store(p, folder.path());
  // The file already exists, so creation must fail. The 12 rows walked afterwards show that the
  // attempt did not empty it.
  EXPECT_FALSE(store.createEmpty().ok());
  ASSERT_TRUE(store.openReadView().ok());
  EXPECT_TRUE(store.isSynthetic());
  const auto rows = walk(store);
  ASSERT_EQ(rows.size(), 12u);
  for (const DrawRecord& r : rows) {
    EXPECT_TRUE(r.instance == "Evening" || hasMiddayDrawing(p, r.gameDate));
    // The digits are stored both as text and as single balls; rebuilding the text from the balls
    // checks that the two agree.
    EXPECT_EQ(r.strNum, straightText(std::vector<int>{r.ball(1), r.ball(2), r.ball(3)}));
  }
}

TEST(HistoryStore, TwoProgramsCreatingAtOnceLeaveOneWholeHistory) {
  // Both see no file, both create: exactly one wins, and the loser must not
  // remove the winner's file.
  const GameProfile& p = profileFor(GameId::Zentarix);
  // How the two threads interleave differs from run to run, so one round could easily miss a bad
  // ordering.
  for (int round = 0; round < 20; ++round) {
    TempFolder folder;
    std::atomic<int> ready{0};
    StoreStatus results[2];
    const auto create = [&](int i) {
      HistoryStore store(p, folder.path());
      ++ready;
      // Each thread waits until both have built their store, so that the two createEmpty calls
      // start as close together as possible. Without this wait one thread could finish before the
      // other begins, and nothing would be contested.
      while (ready.load() < 2) {
      }
      results[i] = store.createEmpty();
    };
    // Each thread writes only its own element of `results`, and the elements are read after both
    // joins, so they need no lock. The joins also come before the first ASSERT, because an early
    // return with a joinable thread would terminate the program.
    std::thread a(create, 0), b(create, 1);
    a.join();
    b.join();
    // The two outcomes must differ, which rules out two winners as well as two losers.
    ASSERT_NE(results[0].ok(), results[1].ok())
        << "round " << round << ": " << results[0].message << " / " << results[1].message;
    HistoryStore store(p, folder.path());
    ASSERT_TRUE(store.openReadView().ok()) << "round " << round << ": the created history is gone";
    EXPECT_TRUE(walk(store).empty());
  }
}

// The parameter is the creation step at which the child process is killed.
class CreationKilled : public ::testing::TestWithParam<store_faults::CreationStep> {};

TEST_P(CreationKilled, LeavesNoHistoryOrAWholeOne) {
  // A program killed while it makes a new history must not leave a file that
  // every later start refuses: the history either does not exist or opens.
  const GameProfile& p = profileFor(GameId::Tetravix);
  TempFolder folder;
  // The creation runs in a child process so that the kill ends only that process; the parent stays
  // alive to inspect the folder.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The hook is set after the fork, so it exists in the child alone and the parent's own
    // createEmpty below runs undisturbed. The lambda needs no capture because GetParam is static.
    store_faults::onCreationStep = [](store_faults::CreationStep step) {
      // SIGKILL cannot be caught, so no destructor or cleanup code runs and the folder stays
      // exactly as it was at this step.
      if (step == GetParam()) ::raise(SIGKILL);
    };
    HistoryStore store(p, folder.path());
    // If this call returns, the chosen step was never reached. The child then exits normally and
    // the WIFSIGNALED check in the parent fails.
    store.createEmpty();
    ::_exit(0);
  }
  int wstatus = 0;
  ASSERT_EQ(::waitpid(child, &wstatus, 0), child);
  ASSERT_TRUE(WIFSIGNALED(wstatus)) << "the fault point was not reached";
  HistoryStore store(p, folder.path());
  // Both outcomes are allowed. If a history exists it must open; if none exists, leftovers of the
  // killed attempt must not prevent a new creation.
  if (store.databaseExists()) {
    const StoreStatus open = store.openReadView();
    EXPECT_TRUE(open.ok()) << open.message;
  } else {
    const StoreStatus created = store.createEmpty();
    EXPECT_TRUE(created.ok()) << created.message;
  }
  ASSERT_TRUE(store.openReadView().ok());
  EXPECT_TRUE(walk(store).empty());
  // Opening and finding no rows is not enough: the history must also accept a new drawing.
  ASSERT_TRUE(store.append(digitRow(makeDate(2024, 6, 3), {1, 2, 3, 4}, false)).ok());
}

INSTANTIATE_TEST_SUITE_P(EveryStep, CreationKilled,
                         ::testing::Values(store_faults::CreationStep::FileMade,
                                           store_faults::CreationStep::SchemaWritten),
                         [](const auto& info) {
                           return info.param == store_faults::CreationStep::FileMade ? "FileMade"
                                                                                     : "SchemaWritten";
                         });

}  // namespace
}  // namespace quinova
