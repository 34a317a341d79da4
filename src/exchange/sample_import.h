#pragma once
// An import into a history that holds the synthetic sample. By default the
// import starts a real history: the sample file is kept aside whole, its
// invented drawings leave the history, and the file's drawings are compared
// with the real drawings only. Adding into the sample is a choice the user
// makes explicitly; the two are never mixed silently.

#include <filesystem>
#include <string>

#include "core/store_status.h"
#include "exchange/history_exchange.h"

namespace quinova {

// Whether the history (if any) still holds invented drawings.
StoreResult<bool> historyHoldsSample(const HistoryStore& store);

// As planImport, but compared with the drawings that were not invented, as
// the history will hold them once the sample is set aside.
StoreStatus planImportBesideSample(const HistoryStore& store, const std::filesystem::path& file,
                                   const ImportLayout& layout, Date today, ImportPlan& plan,
                                   const ImportPlan::Progress& progress = {});

// The messages of both ways, naming the file that keeps the sample.
std::string sampleSetAsideText(const std::filesystem::path& aside);
std::string sampleWouldBeSetAsideText(const std::filesystem::path& aside);
std::string sampleKeptText();
std::string addedIntoSampleText();

}  // namespace quinova
