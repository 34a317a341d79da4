// The append path of the results-entry dialog against real faults: the file
// read-only, locked by another connection, damaged, a backup target that
// cannot be written, a full disk, a program killed in the middle. In every
// case nothing is appended and the history still opens with every earlier
// drawing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "rules/entry_rules.h"
#include "store/foreign_connection.h"
#include "store/history_store.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

namespace fs = std::filesystem;
using testing::digitRow;
using testing::lottoRow;
using testing::TempFolder;
using testing::writeHistory;

const GameProfile& game(GameId id) {
  return profileFor(id);
}

// A valid drawing of the game, different for every n, on a drawing day.
DrawRecord drawing(const GameProfile& p, int n) {
  if (p.isDigit()) {
    std::vector<int> digits;
    for (int i = 0; i < p.ballCount; ++i) digits.push_back((n + i * 3) % 10);
    return digitRow(makeDate(1990, 1, 1) + std::chrono::days{n / 2}, digits, n % 2 == 1);
  }
  // Tuesdays and Fridays (zentarix), which the other two games take as well
  // except hexavix, whose store does not look at the weekday.
  const Date date = makeDate(1990, 1, 2) + std::chrono::days{7 * (n / 2) + 3 * (n % 2)};
  std::vector<int> balls;
  const int base = n % (p.highNumber - p.storedBallCount());
  for (int i = 1; i <= p.storedBallCount(); ++i) balls.push_back(base + i);
  return lottoRow(date, balls, p.hasSeparateExtraBall() ? n % p.extraHigh + 1 : 0);
}

std::vector<DrawRecord> drawings(const GameProfile& p, int from, int count) {
  std::vector<DrawRecord> rows;
  for (int n = from; n < from + count; ++n) rows.push_back(drawing(p, n));
  return rows;
}

std::vector<DrawRecord> walk(HistoryStore& store) {
  std::vector<DrawRecord> rows;
  EXPECT_TRUE(store.requery().ok()) << store.walkStatus().message;
  for (; !store.atEnd(); store.moveNext()) rows.push_back(store.current());
  EXPECT_TRUE(store.walkStatus().ok()) << store.walkStatus().message;
  return rows;
}

std::string integrity(const fs::path& file) {
  ForeignConnection db(file, ForeignConnection::Mode::ReadOnly);
  if (!db.isOpen()) return "cannot open";
  return db.firstValue("PRAGMA integrity_check").value_or("cannot open");
}

// The history as a fresh start of the program reads it: the read view of the
// profile (read-only for most games), walked to the end.
std::vector<DrawRecord> storedRows(const GameProfile& p, const fs::path& folder) {
  HistoryStore store(p, folder);
  const StoreStatus open = store.openReadView();
  EXPECT_TRUE(open.ok()) << open.message;
  if (!open) return {};
  return walk(store);
}

std::vector<DrawRecord> backupRows(const GameProfile& p, const fs::path& backup) {
  TempFolder copy;
  fs::copy_file(backup, copy.path() / p.databaseFile);
  EXPECT_EQ(integrity(copy.path() / p.databaseFile), "ok");
  return storedRows(p, copy.path());
}

std::string fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets the file's immutable flag, which binds root as well; cleared again on
// leaving the scope so the folder can be removed.
class ImmutableFile {
 public:
  explicit ImmutableFile(fs::path file) : file_(std::move(file)) { set_ = change(true); }
  ~ImmutableFile() {
    if (set_) change(false);
  }
  bool isSet() const { return set_; }

 private:
  bool change(bool on) {
    const int fd = ::open(file_.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
  }
  fs::path file_;
  bool set_ = false;
};

bool writable(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// No file of this process may grow past `bytes` (a full disk, which binds
// root too); restored on leaving the scope.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{bytes, old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  sighandler_t oldHandler_ = SIG_DFL;
};

bool mentions(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// ---------------------------------------------------------------------------

TEST(AppendNew, SecondDrawingOfAStoredDateIsRefusedAndShown) {
  for (const GameProfile& p : allProfiles()) {
    SCOPED_TRACE(p.programName);
    TempFolder folder;
    const std::vector<DrawRecord> seeded = drawings(p, 0, 3);
    writeHistory(p, folder.path(), seeded);
    HistoryStore store(p, folder.path());

    DrawRecord again = drawing(p, 7);
    again.gameDate = seeded[1].gameDate;
    again.instance = seeded[1].instance;
    const auto refused = store.appendNew(again);
    ASSERT_TRUE(refused.ok()) << refused.status().message;
    ASSERT_TRUE(refused.value().has_value());
    EXPECT_EQ(*refused.value(), seeded[1]);
    EXPECT_EQ(
        alreadyStoredMessage(p, *refused.value()).text.find(drawingText(p, seeded[1])) != std::string::npos,
        true);
    EXPECT_EQ(storedRows(p, folder.path()), seeded);
    // A refused drawing makes no backup either.
    if (!p.backupFile.empty()) {
      EXPECT_FALSE(fs::exists(store.backupPath()));
    }

    const auto added = store.appendNew(drawing(p, 3));
    ASSERT_TRUE(added.ok()) << added.status().message;
    EXPECT_FALSE(added.value().has_value());
    std::vector<DrawRecord> expected = seeded;
    expected.push_back(drawing(p, 3));
    EXPECT_EQ(storedRows(p, folder.path()), expected);
    if (!p.backupFile.empty()) {
      EXPECT_EQ(backupRows(p, store.backupPath()), seeded);
    }
  }
}

TEST(AppendNew, DigitGamesTellTheTwoDrawingsOfADayApart) {
  TempFolder folder;
  const GameProfile& p = game(GameId::Tetravix);
  const Date d = makeDate(2004, 6, 1);
  writeHistory(p, folder.path(), {digitRow(d, {0, 7, 3, 4}, false)});
  HistoryStore store(p, folder.path());
  const auto evening = store.appendNew(digitRow(d, {1, 2, 3, 4}, true));
  ASSERT_TRUE(evening.ok());
  EXPECT_FALSE(evening.value().has_value());
  const auto secondMidday = store.appendNew(digitRow(d, {5, 5, 5, 5}, false));
  ASSERT_TRUE(secondMidday.ok());
  ASSERT_TRUE(secondMidday.value().has_value());
  EXPECT_EQ(secondMidday.value()->strNum, "0734");
  EXPECT_EQ(storedRows(p, folder.path()).size(), 2u);
}

// Each fault: how to cause it, the words its message must carry, the kind.
struct Fault {
  const char* name;
  GameId id;
  // Causes the fault; returns false where it cannot bind here (the case is
  // then skipped). The returned guard undoes it.
  std::function<bool(const fs::path& folder, std::shared_ptr<void>& undo)> cause;
  StoreErrorKind kind;
  std::string messagePart;
  // The fault itself puts something in place of the earlier backup.
  bool replacesBackup = false;
};

// Runs one fault; false when it cannot bind on this machine.
bool checkFault(const Fault& f) {
  SCOPED_TRACE(f.name);
  const GameProfile& p = game(f.id);
  TempFolder folder;
  const std::vector<DrawRecord> seeded = drawings(p, 0, 20);
  writeHistory(p, folder.path(), std::vector<DrawRecord>(seeded.begin(), seeded.end() - 1));
  HistoryStore store(p, folder.path());
  // A backup from an earlier append, which a failed append must not replace;
  // a drawing stored since makes it differ from a fresh copy of the file.
  if (!p.backupFile.empty()) {
    EXPECT_TRUE(store.makeBackup().ok());
  }
  EXPECT_TRUE(store.appendBatch(std::span<const DrawRecord>(&seeded.back(), 1)).ok());
  const std::string backupBefore = p.backupFile.empty() ? "" : fileBytes(store.backupPath());
  const std::string databaseBefore = fileBytes(store.databasePath());

  std::shared_ptr<void> undo;
  if (!f.cause(folder.path(), undo)) {
    std::cout << "  (" << f.name << ": this fault does not bind on this machine)\n";
    return false;
  }
  const auto result = store.appendNew(drawing(p, 20));
  EXPECT_FALSE(result.ok());
  if (result.ok()) return true;
  const DialogMessage shown = appendFailedMessage(result.status());
  EXPECT_EQ(result.status().kind, f.kind) << result.status().message;
  EXPECT_TRUE(mentions(shown.text, f.messagePart)) << shown.text;
  EXPECT_TRUE(mentions(shown.text, p.databaseFile)) << shown.text;
  EXPECT_TRUE(mentions(shown.text, "Nothing was added")) << shown.text;
  undo.reset();

  // Nothing appended; the file opens and holds every earlier drawing.
  EXPECT_EQ(fileBytes(store.databasePath()), databaseBefore);
  EXPECT_EQ(integrity(store.databasePath()), "ok");
  EXPECT_EQ(storedRows(p, folder.path()), seeded);
  if (!p.backupFile.empty() && !f.replacesBackup) {
    EXPECT_EQ(fileBytes(store.backupPath()), backupBefore);
  }
  EXPECT_FALSE(fs::exists(store.databasePath().string() + "-journal"));

  // Once the fault is gone, the same drawing goes in.
  const auto retry = store.appendNew(drawing(p, 20));
  EXPECT_TRUE(retry.ok() && !retry.value()) << retry.status().message;
  EXPECT_EQ(storedRows(p, folder.path()).size(), seeded.size() + 1);
  return true;
}

void checkFaults(const std::vector<Fault>& faults) {
  int ran = 0;
  for (const Fault& f : faults) ran += checkFault(f) ? 1 : 0;
  if (ran == 0) GTEST_SKIP() << "none of these faults binds on this machine";
}

TEST(AppendFaults, ReadOnlyFile) {
  const std::vector<Fault> faults = {
      {"read-only permissions", GameId::Pentavix,
       [](const fs::path& folder, std::shared_ptr<void>& undo) {
         if (::geteuid() == 0) return false;  // permissions do not bind root
         const fs::path file = folder / "VRPENTARA.mdb";
         fs::permissions(file, fs::perms::owner_read);
         undo = std::shared_ptr<void>(nullptr, [file](void*) {
           fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
         });
         return true;
       },
       StoreErrorKind::ReadOnly, "read-only"},
      // The immutable flag binds root too, where the file system and the
      // process's rights allow setting it.
      {"immutable file", GameId::Zentarix,
       [](const fs::path& folder, std::shared_ptr<void>& undo) {
         auto flag = std::make_shared<ImmutableFile>(folder / "VR-Zentara.mdb");
         undo = flag;
         return flag->isSet() && !writable(folder / "VR-Zentara.mdb");
       },
       StoreErrorKind::ReadOnly, "read-only"},
  };
  checkFaults(faults);
}

TEST(AppendFaults, AnotherConnectionHoldsTheWriteLock) {
  for (const char* lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
    const Fault f = {lock, GameId::Zentarix,
                     [lock](const fs::path& folder, std::shared_ptr<void>& undo) {
                       auto other = std::make_shared<ForeignConnection>(folder / "VR-Zentara.mdb");
                       if (!other->isOpen()) return false;
                       undo = std::shared_ptr<void>(other.get(), [other](void*) { other->exec("ROLLBACK"); });
                       // The other program has started writing a drawing.
                       return other->exec(lock) && other->exec("DELETE FROM GameData WHERE rowid = 1");
                     },
                     StoreErrorKind::Locked, "in use by another program and could not be written"};
    EXPECT_TRUE(checkFault(f));
  }
}

TEST(AppendFaults, DamagedFile) {
  for (GameId id : {GameId::Zentarix, GameId::Ternavix}) {
    SCOPED_TRACE(profileFor(id).programName);
    const GameProfile& p = game(id);
    struct Damage {
      const char* name;
      std::function<void(const fs::path&)> apply;
    };
    const std::vector<Damage> damages = {
        {"header overwritten",
         [](const fs::path& file) {
           std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
           f << "this is no longer a history file";
         }},
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    };
    for (const Damage& damage : damages) {
      SCOPED_TRACE(damage.name);
      TempFolder folder;
      writeHistory(p, folder.path(), drawings(p, 0, 400));
      HistoryStore store(p, folder.path());
      damage.apply(store.databasePath());
      const std::string before = fileBytes(store.databasePath());
      const auto result = store.appendNew(drawing(p, 400));
      ASSERT_FALSE(result.ok());
      const DialogMessage shown = appendFailedMessage(result.status());
      EXPECT_TRUE(mentions(shown.text, p.databaseFile)) << shown.text;
      EXPECT_TRUE(mentions(shown.text, "damaged") || result.status().kind == StoreErrorKind::BackupFailed)
          << shown.text;
      EXPECT_EQ(fileBytes(store.databasePath()), before);
      EXPECT_FALSE(fs::exists(store.databasePath().string() + "-journal"));
    }
  }
}

TEST(AppendFaults, BackupTargetCannotBeWritten) {
  const auto blockWithFolder = [](std::string name) {
    return [name](const fs::path& folder, std::shared_ptr<void>& undo) {
      // A non-empty folder in the way binds root as well.
      fs::remove(folder / name);
      fs::create_directories(folder / name / "keep");
      undo = std::shared_ptr<void>(nullptr, [target = folder / name](void*) { fs::remove_all(target); });
      return true;
    };
  };
  const std::vector<Fault> faults = {
      {"folder where the backup goes", GameId::Zentarix, blockWithFolder("VR-Zentara.bak"),
       StoreErrorKind::BackupFailed, "VR-Zentara.bak", true},
      {"folder where the partial copy goes", GameId::Hexavix, blockWithFolder("vrlotto.bak.partial"),
       StoreErrorKind::BackupFailed, "vrlotto.bak"},
      {"read-only folder", GameId::Hexavix,
       [](const fs::path& folder, std::shared_ptr<void>& undo) {
         if (::geteuid() == 0) return false;
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         undo = std::shared_ptr<void>(nullptr,
                                      [folder](void*) { fs::permissions(folder, fs::perms::owner_all); });
         return true;
       },
       StoreErrorKind::BackupFailed, "vrlotto.bak"},
  };
  checkFaults(faults);
}

TEST(AppendFaults, DiskFull) {
  const auto full = [](const fs::path&, std::shared_ptr<void>& undo) {
    undo = std::make_shared<FileSizeLimit>(0);
    return true;
  };
  // pentavix keeps no backup: the journal of the append cannot be written.
  EXPECT_TRUE(checkFault(
      {"no room for the journal", GameId::Pentavix, full, StoreErrorKind::Io, "could not be written"}));
  // zentarix: the backup copy cannot be written, so nothing is appended.
  EXPECT_TRUE(checkFault(
      {"no room for the backup", GameId::Zentarix, full, StoreErrorKind::BackupFailed, "VR-Zentara.bak"}));
}

// ---------------------------------------------------------------------------
// Killed programs.

// A writer killed in the middle of a transaction leaves a hot journal behind;
// the next start opens the history read-only and must still read it, as it
// was before that transaction.
TEST(AppendKill, InterruptedWriteIsRolledBackForReaders) {
  for (GameId id : {GameId::Zentarix, GameId::Tetravix}) {
    const GameProfile& p = game(id);
    SCOPED_TRACE(p.programName);
    TempFolder folder;
    // Enough rows that the open transaction below outgrows the page cache.
    const std::vector<DrawRecord> seeded = drawings(p, 0, 3000);
    writeHistory(p, folder.path(), seeded);
    const fs::path file = HistoryStore(p, folder.path()).databasePath();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // A small page cache makes the open transaction spill into the file.
      auto* db = new ForeignConnection(file);
      db->exec("PRAGMA cache_size = 1; BEGIN IMMEDIATE; DELETE FROM GameData;");
      ::_exit(0);  // no commit, no rollback
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    fs::path journal = file;
    journal += "-journal";
    ASSERT_TRUE(fs::exists(journal) && fs::file_size(journal) > 0) << "the child left no hot journal";

    HistoryStore store(p, folder.path());
    const auto found = store.findDrawing(seeded[5].gameDate, seeded[5].instance);
    ASSERT_TRUE(found.ok()) << found.status().message;
    EXPECT_EQ(found.value(), std::optional<DrawRecord>(seeded[5]));
    EXPECT_EQ(storedRows(p, folder.path()), seeded);
    EXPECT_EQ(integrity(file), "ok");
  }
}

// Runs appends one after another, writing the number of every confirmed one
// to `fd`, until killed.
// Kills and reaps a child that a failed check left running.
struct ChildGuard {
  pid_t pid;
  ~ChildGuard() {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
};

[[noreturn]] void appendUntilKilled(const GameProfile& p, const fs::path& folder, int first, int fd) {
  HistoryStore store(p, folder);
  for (int n = first;; ++n) {
    const StoreStatus status = store.append(drawing(p, n));
    const int report = status ? n : -1;
    if (::write(fd, &report, sizeof report) != static_cast<ssize_t>(sizeof report) || !status) ::_exit(2);
  }
}

TEST(AppendKill, KilledInTheMiddleOfManyAppendsKeepsEveryConfirmedDrawing) {
  const GameProfile& p = game(GameId::Zentarix);  // with a backup before every append
  std::mt19937 random(20240614);
  constexpr int kSeeded = 50;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder folder;
    const std::vector<DrawRecord> seeded = drawings(p, 0, kSeeded);
    writeHistory(p, folder.path(), seeded);

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      appendUntilKilled(p, folder.path(), kSeeded, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    ChildGuard guard{child};

    // Let a few appends through, then kill at a point that varies per round.
    const int before = std::uniform_int_distribution<int>(2, 25)(random);
    int confirmed = 0;
    int report = 0;
    while (confirmed < before && ::read(pipeEnds[0], &report, sizeof report) == sizeof report) {
      ASSERT_EQ(report, kSeeded + confirmed) << "an append failed in the child";
      ++confirmed;
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random)));
    ::kill(child, SIGKILL);
    // Confirmations written before the kill still count.
    while (::read(pipeEnds[0], &report, sizeof report) == sizeof report) {
      ASSERT_EQ(report, kSeeded + confirmed);
      ++confirmed;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    guard.pid = -1;
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own";

    const fs::path file = HistoryStore(p, folder.path()).databasePath();
    const std::vector<DrawRecord> rows = storedRows(p, folder.path());
    EXPECT_EQ(integrity(file), "ok");
    // Every confirmed drawing, in order; at most one more whose confirmation
    // the kill cut off.
    ASSERT_GE(rows.size(), static_cast<std::size_t>(kSeeded + confirmed));
    ASSERT_LE(rows.size(), static_cast<std::size_t>(kSeeded + confirmed + 1));
    EXPECT_EQ(rows, drawings(p, 0, static_cast<int>(rows.size())));

    // The backup is a whole history too: the one before the last append or
    // the one before that.
    const fs::path backup = folder.path() / p.backupFile;
    if (fs::exists(backup)) {
      const std::vector<DrawRecord> copy = backupRows(p, backup);
      EXPECT_GE(copy.size() + 1, rows.size());
      EXPECT_EQ(copy, drawings(p, 0, static_cast<int>(copy.size())));
    }

    // The program started again appends as before, and its backup holds
    // everything before that append.
    HistoryStore again(p, folder.path());
    const int next = static_cast<int>(rows.size());
    ASSERT_TRUE(again.append(drawing(p, next)).ok());
    EXPECT_EQ(storedRows(p, folder.path()), drawings(p, 0, next + 1));
    EXPECT_EQ(backupRows(p, backup), rows);
  }
}

}  // namespace
}  // namespace quinova
