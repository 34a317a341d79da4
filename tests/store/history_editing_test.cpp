/*
 * Drives the editing calls (check, correct, delete, restore, undo) against real history files and
 * compares rows, or the file's bytes, before and after. Box texts pass through checkCorrection,
 * and the record of its verdict is what correctDrawing stores. A correction or deletion first
 * copies the history to changeBackupPath(). restoreBackup reads that copy and keeps the replaced
 * history at beforeRestorePath(), which undoRestore uses up, so steps within a test depend on the
 * ones before. The last test kills a child process during a deletion and looks at what remains.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "editing/correction_rules.h"
#include "editing/edit_texts.h"
#include "editing/editing_fixture.h"

namespace quinova {
namespace {

namespace fs = std::filesystem;
using testing::EditingTest;
using testing::fileBytes;
using testing::sorted;

// Handed to checkCorrection as the current day, so the future-date rule gives the same answer
// whenever the tests run.
const Date kToday = makeDate(2024, 6, 14);  // a Friday

class CorrectionRules : public EditingTest {};

// Each case starts from a stored drawing and spoils part of it, and the exact message shows which
// rule refused it. The refusals must leave the file byte for byte as it was.
TEST_P(CorrectionRules, RefusesWhatEnterResultsRefusesAndWritesNothing) {
  const GameProfile& p = profile();
  const DrawRecord old = rows_.back();
  const std::string before = fileBytes(store_.databasePath());
  struct Case {
    std::string name;
    std::vector<std::string> boxes;
    InstanceChoice instance;
    Date date;
    std::string message;
  };
  std::vector<std::string> boxes = boxTextsOf(p, old);
  std::vector<Case> cases;
  // The day after kToday is a Saturday. For a game that draws on Tuesdays and Fridays this also
  // breaks the weekday rule, so the future-date message has to win.
  cases.push_back({"future", boxes, instanceOf(old), kToday + std::chrono::days(1), kFutureDateMessage});
  std::vector<std::string> tooHigh = boxes;
  // Box index 1 is the spoilt one, so rangeMessages[1] is expected rather than the text for
  // another box. Digit games get 12, which is not a single digit.
  tooHigh[1] = p.isLotto() ? std::to_string(p.highNumber + 1) : "12";
  cases.push_back(
      {"out of range", tooHigh, instanceOf(old), old.gameDate, entryDialogTexts(p.id).rangeMessages[1]});
  if (p.isLotto()) {
    std::vector<std::string> twice = boxes;
    // Copying a valid neighbour keeps the box in range, which leaves the repeat as the reason for
    // refusal.
    twice[1] = twice[0];
    cases.push_back({"duplicate", twice, instanceOf(old), old.gameDate, kDuplicateNumberMessage});
    // A Thursday: neither game with a weekly schedule draws then.
    if (p.drawingDays != kEveryDay)
      cases.push_back({"no drawing day", boxes, instanceOf(old), makeDate(2024, 1, 4),
                       entryDialogTexts(p.id).notDrawingDayMessage});
  } else {
    cases.push_back({"no instance", boxes, InstanceChoice::None, old.gameDate, kChooseInstanceMessage});
    // The case takes a nonzero noMiddayDays to include Saturday. A game with other days there
    // would need another date.
    if (p.noMiddayDays != 0)
      cases.push_back({"midday on a Saturday", boxes, InstanceChoice::MidDay, makeDate(2024, 1, 6),
                       noMiddayDrawingMessage(makeDate(2024, 1, 6))});
  }
  for (const Case& c : cases) {
    const EntryVerdict verdict = checkCorrection(p, c.boxes, c.instance, c.date, kToday);
    EXPECT_FALSE(verdict.ok) << c.name;
    EXPECT_EQ(verdict.message.text, c.message) << c.name;
  }
  // The store holds the line too: a drawing past the game's range is not stored.
  DrawRecord bad = old;
  // Goes to correctDrawing directly, without checkCorrection, so the store's own check must refuse
  // it. setBall counts from 1.
  bad.setBall(1, p.highNumber + 1);
  // A digit game also carries its digits as text, so that is spoilt too: "456" becomes "x56".
  if (p.isDigit()) bad.strNum = "x" + bad.strNum.substr(1);
  EXPECT_FALSE(correctDrawing(store_, old, bad).ok());
  // Covers the checks and the refused correctDrawing together. EXPECT_EQ would print both files'
  // bytes on a failure.
  EXPECT_TRUE(fileBytes(store_.databasePath()) == before) << "the history file was written";

  // A valid correction of the same drawing passes the checks.
  const EntryVerdict fine = checkCorrection(p, boxes, instanceOf(old), old.gameDate, kToday);
  ASSERT_TRUE(fine.ok) << fine.message.text;
  // The box texts must turn back into the very record they came from, or saving without an edit
  // would alter a drawing.
  EXPECT_EQ(fine.record, old);
}

// The moved record keeps its own numbers but takes the date and instance of another stored
// drawing. That is an answer, not an error: the status stays ok and alreadyStored holds the
// drawing in the way.
TEST_P(CorrectionRules, SecondDrawingForADateIsRefusedBeforeAnythingIsWritten) {
  const GameProfile& p = profile();
  const DrawRecord first = rows_.front();
  const DrawRecord other = rows_.back();
  DrawRecord moved = first;
  moved.gameDate = other.gameDate;
  moved.instance = other.instance;
  const std::string before = fileBytes(store_.databasePath());

  const CorrectionOutcome outcome = correctDrawing(store_, first, moved);
  EXPECT_TRUE(outcome.status.ok()) << outcome.status.message;
  ASSERT_TRUE(outcome.alreadyStored);
  EXPECT_EQ(*outcome.alreadyStored, other);
  EXPECT_TRUE(fileBytes(store_.databasePath()) == before) << "the history file was written";
  // The occupied date has to be found before the backup step. A copy made for a refused change
  // would take the place of an earlier, useful one.
  EXPECT_FALSE(fs::exists(store_.changeBackupPath()));

  // Correcting a drawing onto its own date is no second drawing.
  DrawRecord same = first;
  // The date and instance stay the same, so the search for a drawing in the way must not count the
  // row being corrected.
  std::swap(same.balls[0], same.balls[1]);
  // The text has to follow the swapped digits, since a digit record holds both forms.
  if (p.isDigit())
    same.strNum = straightText(std::vector<int>(same.balls.begin(), same.balls.begin() + p.ballCount));
  EXPECT_TRUE(correctDrawing(store_, first, same).ok());
}

// Follows three states. The correction turns h0 into h1 with h0 as backup; the deletion turns h1
// into h2 with h1 as backup. The restore brings h1 back and sets h2 aside, and the undo returns to
// h2.
TEST_P(CorrectionRules, EveryChangeKeepsTheHistoryAsItStoodAndARestoreCanBeUndone) {
  const GameProfile& p = profile();
  const std::vector<DrawRecord> h0 = stored();

  // Correct: same date, other numbers.
  const DrawRecord old = rows_[rows_.size() / 2];
  std::vector<std::string> boxes = boxTextsOf(p, old);
  // Picks the lowest number, or the one above it when the first ball is already the lowest, so the
  // box changes and stays in range.
  boxes[0] = std::to_string(old.ball(1) == p.lowNumber ? p.lowNumber + 1 : p.lowNumber);
  // The new number may already stand in another box, which then takes the old first number. With a
  // lowest number of 1, 5 1 9 becomes 1 5 9 instead of 1 1 9. Digit games allow repeats.
  if (p.isLotto())
    for (std::size_t i = 1; i < boxes.size(); ++i)
      if (boxes[i] == boxes[0]) boxes[i] = std::to_string(old.ball(1));
  const EntryVerdict verdict = checkCorrection(p, boxes, instanceOf(old), old.gameDate, kToday);
  ASSERT_TRUE(verdict.ok) << verdict.message.text;
  ASSERT_TRUE(correctDrawing(store_, old, verdict.record).ok());
  const std::vector<DrawRecord> h1 = stored();
  EXPECT_EQ(copyAt(store_.changeBackupPath()), h0);
  EXPECT_EQ(h1.size(), h0.size());
  // One match together with the unchanged row count shows that the row was replaced, not added
  // beside the old one.
  EXPECT_EQ(std::count(h1.begin(), h1.end(), verdict.record), 1);
  // Stored in date order again: the newest drawing is the last stored row.
  store_.openReadView();
  // requery puts the walk on its first row. The corrected drawing came from the middle, so
  // rows_.front() must still lead.
  store_.requery();
  EXPECT_EQ(store_.current(), rows_.front());
  store_.closeReadView();
  auto afterCorrect = summarizeBackup(store_);
  ASSERT_TRUE(afterCorrect.ok());
  // Date and instance did not change, so old and new form one changed pair rather than one removed
  // and one added.
  EXPECT_EQ(afterCorrect.value().difference.changed.size(), 1u);
  EXPECT_TRUE(afterCorrect.value().difference.added.empty());

  // Delete two.
  const std::vector<DrawRecord> gone = {rows_[1], rows_[3]};
  ASSERT_TRUE(deleteDrawings(store_, gone).ok());
  const std::vector<DrawRecord> h2 = stored();
  EXPECT_EQ(h2.size(), h0.size() - 2);
  EXPECT_EQ(copyAt(store_.changeBackupPath()), h1);
  auto summary = summarizeBackup(store_);
  ASSERT_TRUE(summary.ok());
  EXPECT_EQ(summary.value().count, static_cast<std::int64_t>(h1.size()));
  EXPECT_EQ(summary.value().currentCount, static_cast<std::int64_t>(h2.size()));
  EXPECT_EQ(*summary.value().first, rows_.front().gameDate);
  EXPECT_EQ(*summary.value().last, rows_.back().gameDate);
  // The difference reads from the present history to the copy: "added" is what a restore would
  // bring back, here the two deleted drawings. Sorting both sides keeps their order out of the
  // comparison.
  EXPECT_EQ(sorted(summary.value().difference.added), sorted(gone));
  EXPECT_TRUE(summary.value().difference.removed.empty());
  EXPECT_TRUE(summary.value().difference.changed.empty());

  // Restore: the backup comes back, the history as it stood is kept.
  ASSERT_FALSE(hasBeforeRestoreCopy(store_));
  ASSERT_TRUE(restoreBackup(store_).ok());
  EXPECT_EQ(stored(), h1);
  EXPECT_EQ(copyAt(store_.beforeRestorePath()), h2);
  // A restore reads the change backup without using it up or replacing it with h2.
  EXPECT_EQ(copyAt(store_.changeBackupPath()), h1);
  auto undo = summarizeBeforeRestore(store_);
  ASSERT_TRUE(undo.ok());
  // The direction again: the set-aside h2 lacks two drawings that the restored h1 has, so going
  // back would remove them.
  EXPECT_EQ(undo.value().difference.removed.size(), 2u);

  // Undo of the restore.
  ASSERT_TRUE(undoRestore(store_).ok());
  EXPECT_EQ(stored(), h2);
  EXPECT_EQ(copyAt(store_.changeBackupPath()), h1);
  EXPECT_FALSE(hasBeforeRestoreCopy(store_));
  // The first undo used up the copy, so a second one reports NoCopy and does not switch back to
  // h1.
  EXPECT_EQ(undoRestore(store_).kind, ErrorKind::NoCopy);
}

// The stored drawing comes first in the list and the missing one second. Deleting row by row
// without a rollback would lose the first, so equal rows prove all or nothing.
TEST_P(CorrectionRules, DeletingADrawingNoLongerStoredRemovesNothing) {
  const std::vector<DrawRecord> before = stored();
  DrawRecord ghost = rows_[2];
  // Must be a date that the fixture's rows do not hold.
  ghost.gameDate = makeDate(2023, 1, 3);
  const std::vector<DrawRecord> both = {rows_[0], ghost};
  const StoreStatus status = deleteDrawings(store_, both);
  EXPECT_EQ(status.kind, ErrorKind::Conflict) << status.message;
  EXPECT_NE(status.message.find("no longer in the history"), std::string::npos) << status.message;
  EXPECT_EQ(stored(), before);
}

TEST_P(CorrectionRules, AFailedBackupSaysWhatFailedAndWhatWasNotDone) {
  // A folder in the way of the copy: the backup cannot be written, as in a
  // read-only folder, and this binds root too.
  const std::vector<DrawRecord> before = stored();
  const fs::path backup = store_.changeBackupPath();
  fs::remove(backup);
  // The subfolder keeps the blocking folder non-empty, so neither a plain remove nor a rename over
  // it can clear the way.
  fs::create_directories(backup / "in-the-way");
  const DrawRecord corrected = rows_[2];  // the store takes an unchanged one too
  struct Case {
    const char* name;
    EditAction action;
    std::function<Outcome()> run;
    std::string notDone;
  };
  const std::vector<DrawRecord> one = {rows_[0]};
  const std::vector<Case> cases = {
      {"delete", EditAction::Delete, [&] { return deleteDrawings(store_, one); }, "Nothing was deleted."},
      {"correct", EditAction::Correct, [&] { return correctDrawing(store_, rows_[2], corrected).status; },
       "Nothing was changed."},
  };
  for (const Case& c : cases) {
    const Outcome failure = c.run();
    EXPECT_EQ(failure.kind, ErrorKind::BackupFailed) << c.name << ": " << failure.message;
    const std::string text = changeFailedText(failure, c.action);
    EXPECT_NE(text.find("The backup copy \"" + backup.string() + "\""), std::string::npos) << text;
    EXPECT_NE(text.find("could not be written"), std::string::npos) << text;
    EXPECT_NE(text.find(c.notDone), std::string::npos) << text;
    // "Nothing was added" is the wording for a failed append and would mislead after a deletion or
    // correction.
    EXPECT_EQ(text.find("Nothing was added"), std::string::npos) << text;
    EXPECT_EQ(stored(), before) << c.name;
  }
  // A restore keeps the history it replaces first: that copy in the way.
  fs::remove_all(backup);
  // With the way clear, this deletion writes the change backup. Without one the restore would stop
  // at NoCopy and never reach the copy blocked below.
  ASSERT_TRUE(deleteDrawings(store_, one).ok());
  fs::create_directories(store_.beforeRestorePath() / "in-the-way");
  const Outcome restore = restoreBackup(store_);
  EXPECT_EQ(restore.kind, ErrorKind::BackupFailed) << restore.message;
  const std::string text = changeFailedText(restore, EditAction::Restore);
  EXPECT_NE(text.find("The backup was not put back"), std::string::npos) << text;
  EXPECT_EQ(text.find("Nothing was added"), std::string::npos) << text;
}

// Keep both lotto and digit games in this list, because the test bodies branch on the kind.
INSTANTIATE_TEST_SUITE_P(AllGames, CorrectionRules,
                         ::testing::Values(GameId::Zentarix, GameId::Hexavix, GameId::Pentavix,
                                           GameId::Ternavix, GameId::Tetravix),
                         testing::gameName);

// Traces each outcome once. On d1 the midday drawings match and the evening ones pair up as 456
// and 459, current first. On d2 the evening 777 is only in the current rows, so it is removed, and
// the midday 000 is only in the other rows, so it is added.
TEST(HistoryCopy, DifferencesPairDrawingsByDateAndInstance) {
  const GameProfile& p = profileFor(GameId::Ternavix);
  const Date d1 = makeDate(2024, 1, 2), d2 = makeDate(2024, 1, 3);
  using testing::digitRow;
  const std::vector<DrawRecord> current = {digitRow(d1, {1, 2, 3}, false), digitRow(d1, {4, 5, 6}, true),
                                           digitRow(d2, {7, 7, 7}, true)};
  const std::vector<DrawRecord> other = {digitRow(d1, {1, 2, 3}, false), digitRow(d1, {4, 5, 9}, true),
                                         digitRow(d2, {0, 0, 0}, false)};
  const HistoryDifference d = compareHistories(p, current, other);
  ASSERT_EQ(d.changed.size(), 1u);
  EXPECT_EQ(d.changed[0].first.strNum, "456");
  EXPECT_EQ(d.changed[0].second.strNum, "459");
  ASSERT_EQ(d.removed.size(), 1u);
  EXPECT_EQ(d.removed[0].strNum, "777");
  ASSERT_EQ(d.added.size(), 1u);
  EXPECT_EQ(d.added[0].strNum, "000");
  EXPECT_TRUE(compareHistories(p, current, current).empty());
}

TEST(HistoryCopy, AnotherGamesFileIsNoBackupToRestore) {
  testing::TempFolder folder;
  const GameProfile& zentarix = profileFor(GameId::Zentarix);
  const GameProfile& hexavix = profileFor(GameId::Hexavix);
  testing::writeHistory(zentarix, folder.path(),
                        testing::syntheticRows(zentarix, makeDate(2024, 1, 1), makeDate(2024, 2, 1)));
  testing::TempFolder other;
  // Written without drawings, so the refusal has to come from the file itself and not from a row
  // that breaks the rules.
  testing::writeHistory(hexavix, other.path(), {});
  HistoryStore store(zentarix, folder.path());
  HistoryStore foreign(hexavix, other.path());
  fs::copy_file(foreign.databasePath(), store.changeBackupPath());
  const std::string before = fileBytes(store.databasePath());
  const StoreStatus status = restoreBackup(store);
  EXPECT_EQ(status.kind, StoreErrorKind::NotHistory) << status.message;
  EXPECT_TRUE(fileBytes(store.databasePath()) == before) << "the history file was written";
  // The backup must be examined before the present history is set aside, or a refused restore
  // would leave a copy to undo.
  EXPECT_FALSE(hasBeforeRestoreCopy(store));
  fs::remove(store.changeBackupPath());
  EXPECT_EQ(restoreBackup(store).kind, ErrorKind::NoCopy);
}

// A program killed while deleting many drawings leaves the history as it
// was before the deletion or after it, never in between.
TEST(HistoryEditingKill, KilledDuringAMultiRowDeleteLeavesBeforeOrAfter) {
  const GameProfile& p = profileFor(GameId::Tetravix);
  testing::TempFolder folder;
  const std::vector<DrawRecord> rows =
      testing::syntheticRows(p, makeDate(2000, 1, 1), makeDate(2019, 12, 31));
  testing::writeHistory(p, folder.path(), rows);
  HistoryStore store(p, folder.path());
  const fs::path pristine = folder.path() / "pristine.mdb";
  // Taken before the first child runs. Each round starts from it, so a deletion finished in one
  // round does not shrink the next.
  fs::copy_file(store.databasePath(), pristine);
  std::vector<DrawRecord> doomed;
  // Takes every third row, spread over the whole history: of 7 rows, those at 0, 3 and 6 go and 4
  // stay.
  for (std::size_t i = 0; i < rows.size(); i += 3) doomed.push_back(rows[i]);
  const std::size_t before = rows.size(), after = rows.size() - doomed.size();

  int seenBefore = 0, seenAfter = 0;
  // The last run is not killed: it lets the deletion finish.
  for (int delayMs : {0, 2, 5, 10, 20, 40, 80, 160, -1}) {
    fs::copy_file(pristine, store.databasePath(), fs::copy_options::overwrite_existing);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child opens its own store, as an SQLite connection must not be carried across a fork.
      // _exit then skips the parent's exit handlers and static destructors.
      HistoryStore own(p, folder.path());
      _exit(deleteDrawings(own, doomed).ok() ? 0 : 1);
    }
    const auto start = std::chrono::steady_clock::now();
    if (delayMs >= 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
      // The child may already have finished. It stays unreaped until waitpid, so its pid cannot
      // have passed to another process.
      kill(child, SIGKILL);
    }
    int wstatus = 0;
    // Reading must wait until the child is gone, or it could still hold locks or be writing.
    waitpid(child, &wstatus, 0);
    if (delayMs < 0) {
      // Only the unkilled round checks the exit status, since a killed child may have ended either
      // way.
      EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0);
      RecordProperty("delete_ms", static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                       std::chrono::steady_clock::now() - start)
                                                       .count()));
    }
    auto count = countDrawings(store, {});
    ASSERT_TRUE(count.ok()) << count.status().message;
    const auto n = static_cast<std::size_t>(count.value());
    // With 7 rows and 3 doomed, 7 or 4 would pass, while 5 or 6 would mean a partly done deletion.
    EXPECT_TRUE(n == before || n == after) << "after " << delayMs << " ms: " << n << " drawings";
    if (n == before) ++seenBefore;
    if (n == after) ++seenAfter;
    // And the history is whole: every drawing is readable and in range.
    auto listed = listDrawings(store, {});
    ASSERT_TRUE(listed.ok());
    EXPECT_EQ(listed.value().size(), n);
  }
  // The unkilled round meets this one if the deletion works at all.
  EXPECT_GE(seenAfter, 1);
  // The early kills hit the deletion before its commit.
  EXPECT_GE(seenBefore, 1);
}

}  // namespace
}  // namespace quinova
