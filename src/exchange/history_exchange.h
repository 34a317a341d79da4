#pragma once
// Imports into and exports from a game's history file: the engine's plan of
// an import, the stored drawings it is compared with, and the store's one
// write path. Shared by the window and the command-line tool, so both write
// exactly the same way.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/store_status.h"
#include "exchange/import_plan.h"
#include "store/history_store.h"

namespace quinova {

// Reads and checks the file, then compares it with the stored drawings of
// its dates (none when the history file does not exist yet). A file that
// cannot be read comes back as an Unreadable failure naming it.
StoreStatus planImport(const HistoryStore& store, const std::filesystem::path& file,
                       const ImportLayout& layout, Date today, ImportPlan& plan,
                       const ImportPlan::Progress& progress = {});

// Writes the plan's drawings through HistoryStore::importDrawings: a history
// file is created when there is none, the backup first, every drawing in one
// transaction, the table left in date order. When the history gained any of
// these drawings since the plan was made, nothing is written (kind
// Conflict). Nothing to add writes nothing. A failure's message ends with
// what was not done.
StoreStatus writeImport(HistoryStore& store, const ImportPlan& plan,
                        const ImportPlan::Progress& progress = {});

// The CSV text of an export: its header line, and one line per drawing.
std::string exportHeader(const GameProfile& profile);
std::string exportLine(const GameProfile& profile, const DrawRecord& record);

// Writes the history (or the drawings from / to) to `file` in date order:
// a header, ISO dates, one column per number (digit games: the drawing and
// the straight number with its leading zeros). The file appears whole or not
// at all.
StoreStatus exportHistory(const HistoryStore& store, const std::filesystem::path& file,
                          std::optional<Date> from, std::optional<Date> to, std::int64_t* written = nullptr);

}  // namespace quinova
