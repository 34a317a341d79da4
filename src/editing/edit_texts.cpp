/*
 * Builds the sentences and questions for editing the history and returns them as strings; nothing
 * is shown or stored here. The larger texts are put together from a few small helpers for a count,
 * a drawing's numbers and a drawing in full, so a change to one of those shows up in many
 * messages.
 */
#include "editing/edit_texts.h"

#include "core/number_format.h"
#include "rules/entry_rules.h"

namespace quinova {

namespace {

constexpr const char* kBreak = "\n";
// A question lists this many drawings at most; the rest are counted.
constexpr std::size_t kListedInQuestion = 10;

// Only a count of exactly 1 takes the singular, so zero reads "0 drawings". The one-argument
// countText gives the bare number; the two-argument one below is built on this helper.
std::string drawings(std::int64_t count) {
  return countText(count) + (count == 1 ? " drawing" : " drawings");
}

}  // namespace

std::string numbersText(const GameProfile& profile, const DrawRecord& record) {
  return drawingText(profile, record);
}

// Only digit games name the instance; for other games the date is followed directly by the colon.
std::string drawingInFull(const GameProfile& profile, const DrawRecord& record) {
  std::string line = weekdayName(record.gameDate) + " " + dateText(record.gameDate);
  if (profile.isDigit()) line += ", " + record.instance;
  return line + ": " + numbersText(profile, record);
}

// The noun follows the total, not the number shown: 0 of 1 reads "0 of 1 drawing shown". When both
// are equal the short form is used.
std::string countText(std::int64_t shown, std::int64_t total) {
  if (shown == total) return drawings(total);
  return countText(shown) + " of " + drawings(total) + " shown";
}

// A single drawing gets its own wording; several are listed in the order given. With 12 rows, ten
// are listed and the last line reads "and 2 more"; with exactly 10 there is no such line.
std::string deleteQuestion(const GameProfile& profile, std::span<const DrawRecord> rows) {
  if (rows.size() == 1)
    return "Delete this drawing from the history?" + std::string(kBreak) + kBreak +
           drawingInFull(profile, rows.front());
  std::string text =
      "Delete these " + drawings(static_cast<std::int64_t>(rows.size())) + " from the history?" + kBreak;
  for (std::size_t i = 0; i < rows.size() && i < kListedInQuestion; ++i)
    text += kBreak + drawingInFull(profile, rows[i]);
  if (rows.size() > kListedInQuestion)
    text +=
        kBreak + ("and " + countText(static_cast<std::int64_t>(rows.size() - kListedInQuestion)) + " more");
  return text;
}

std::string deletedText(std::size_t count) {
  return count == 1 ? "Deleted 1 drawing." : "Deleted " + drawings(static_cast<std::int64_t>(count)) + ".";
}

// The stored drawing comes first and the corrected one second, each on its own indented line, so
// the two can be compared one above the other.
std::string correctionQuestion(const GameProfile& profile, const DrawRecord& stored,
                               const DrawRecord& corrected) {
  return "Replace the stored drawing" + std::string(kBreak) + "    " + drawingInFull(profile, stored) +
         kBreak + "with" + kBreak + "    " + drawingInFull(profile, corrected) + kBreak + kBreak +
         "The history as it stands is copied to the backup first.";
}

// The switch has no default, so a new EditAction needs its own case here; without one the second
// sentence would be empty.
std::string changeFailedText(const Outcome& failure, EditAction action) {
  std::string notDone;
  switch (action) {
    case EditAction::Correct:
      notDone = "Nothing was changed.";
      break;
    case EditAction::Delete:
      notDone = "Nothing was deleted.";
      break;
    case EditAction::Restore:
      notDone = "The backup was not put back; nothing was changed.";
      break;
    case EditAction::UndoRestore:
      notDone = "The last restore was not undone; nothing was changed.";
      break;
  }
  // A failed backup stops the change before it starts: said on its line.
  if (failure.kind == ErrorKind::BackupFailed) return failure.message + " " + notDone;
  return failure.message + kBreak + notDone;
}

// Gives three lines: what the copy holds, what the current history holds, and what putting the
// copy back would do.
std::vector<std::string> copySummaryLines(const GameProfile& profile, const HistoryCopySummary& summary,
                                          bool backup) {
  (void)profile;
  std::vector<std::string> lines;
  const std::string what = backup ? "The backup " : "The copy kept by the last restore ";
  std::string holds = what + "\"" + summary.file.filename().string() + "\" holds " + drawings(summary.count);
  // The date range needs both ends; without them the sentence stops at the count.
  if (summary.first && summary.last)
    holds += " from " + dateText(*summary.first) + " to " + dateText(*summary.last);
  lines.push_back(holds + ".");
  lines.push_back("The current history holds " + drawings(summary.currentCount) + ".");
  const HistoryDifference& d = summary.difference;
  if (d.empty()) {
    lines.push_back("Both hold the same drawings.");
  } else {
    // Only the first count carries the noun, as in "adds 3 drawings, removes 1 and changes 0".
    lines.push_back("Putting it back adds " + drawings(static_cast<std::int64_t>(d.added.size())) +
                    ", removes " + countText(static_cast<std::int64_t>(d.removed.size())) + " and changes " +
                    countText(static_cast<std::int64_t>(d.changed.size())) + ".");
  }
  return lines;
}

// Lists additions, then removals, then changes. A changed pair takes its date from the first
// record and shows only the numbers of the second.
std::vector<std::string> differenceLines(const GameProfile& profile, const HistoryDifference& difference) {
  std::vector<std::string> lines;
  for (const DrawRecord& r : difference.added) lines.push_back("Added: " + drawingInFull(profile, r));
  for (const DrawRecord& r : difference.removed) lines.push_back("Removed: " + drawingInFull(profile, r));
  for (const auto& [mine, theirs] : difference.changed)
    lines.push_back("Changed: " + drawingInFull(profile, mine) + " to " + numbersText(profile, theirs));
  return lines;
}

// Gives only the three counts; the single drawings come from differenceLines.
std::string restoreQuestion(const HistoryCopySummary& summary) {
  const HistoryDifference& d = summary.difference;
  return "Put the backup back in place of the current history?" + std::string(kBreak) + kBreak + "It adds " +
         drawings(static_cast<std::int64_t>(d.added.size())) + ", removes " +
         countText(static_cast<std::int64_t>(d.removed.size())) + " and changes " +
         countText(static_cast<std::int64_t>(d.changed.size())) + ". The current history is kept as a " +
         "second copy, so the restore can be undone.";
}

// Names the kept file without its folder.
std::string restoredText(const HistoryStore& store) {
  return "The backup has been put back. The history as it stood is kept in \"" +
         store.beforeRestorePath().filename().string() + "\": Undo Last Restore puts it back.";
}

// Uses the same counts as restoreQuestion, but says nothing of a kept copy.
std::string undoQuestion(const HistoryCopySummary& summary) {
  const HistoryDifference& d = summary.difference;
  return "Put back the history as it stood before the last restore?" + std::string(kBreak) + kBreak +
         "It adds " + drawings(static_cast<std::int64_t>(d.added.size())) + ", removes " +
         countText(static_cast<std::int64_t>(d.removed.size())) + " and changes " +
         countText(static_cast<std::int64_t>(d.changed.size())) + ".";
}

std::string undoneText() {
  return "The history as it stood before the last restore has been put back.";
}

}  // namespace quinova
