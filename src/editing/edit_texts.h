#pragma once
// Every text of browsing, correcting, deleting and restoring, shared by the
// windows and the command-line tool so both say the same.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/draw_record.h"
#include "core/game_profile.h"
#include "core/outcome.h"
#include "store/history_editing.h"

namespace quinova {

// The numbers as the lists show them: 5-12-23-34-45 ZB-12, digit games 0734.
std::string numbersText(const GameProfile& profile, const DrawRecord& record);
// A drawing in full: "Tuesday 1/2/2004, Evening: 0734".
std::string drawingInFull(const GameProfile& profile, const DrawRecord& record);

// "12 of 3,456 drawings shown" / "3,456 drawings".
std::string countText(std::int64_t shown, std::int64_t total);

// The question before a deletion: the drawing in full, or the count and the
// first few of several.
std::string deleteQuestion(const GameProfile& profile, std::span<const DrawRecord> drawings);
std::string deletedText(std::size_t count);
// The question before a correction: the old and the new drawing together.
std::string correctionQuestion(const GameProfile& profile, const DrawRecord& stored,
                               const DrawRecord& corrected);
// The changes of browsing and restoring, for the sentence saying what was
// not done when one fails.
enum class EditAction { Correct, Delete, Restore, UndoRestore };
// A change that could not be made: what failed (the store's message, which
// names the file), then what was therefore not done.
std::string changeFailedText(const Outcome& failure, EditAction action);

// What a copy of the history holds and what putting it back would do.
// `backup` tells the change backup from the copy a restore kept.
std::vector<std::string> copySummaryLines(const GameProfile& profile, const HistoryCopySummary& summary,
                                          bool backup);
// One line per difference: "Added: ...", "Removed: ...", "Changed: ... to ...".
std::vector<std::string> differenceLines(const GameProfile& profile, const HistoryDifference& difference);
std::string restoreQuestion(const HistoryCopySummary& summary);
std::string restoredText(const HistoryStore& store);
std::string undoQuestion(const HistoryCopySummary& summary);
std::string undoneText();

}  // namespace quinova
