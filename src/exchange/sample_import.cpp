/*
 * Plans an import into a history that holds invented drawings, and words the messages about what
 * happens to them. The plan is made in three steps: read the file, fetch the stored real drawings
 * within the file's date span, and classify the one against the other. Nothing here moves the
 * sample; callers do that and pass in the path for the texts.
 */
#include "exchange/sample_import.h"

namespace quinova {

// A history without a database holds no sample, so the store is not queried.
StoreResult<bool> historyHoldsSample(const HistoryStore& store) {
  if (!store.databaseExists()) return false;
  return store.holdsInventedDrawings();
}

StoreStatus planImportBesideSample(const HistoryStore& store, const std::filesystem::path& file,
                                   const ImportLayout& layout, Date today, ImportPlan& plan,
                                   const ImportPlan::Progress& progress) {
  std::string error;
  if (!plan.read(store.profile(), file, layout, today, progress, error))
    return StoreStatus::failure(StoreErrorKind::Io, error);
  std::vector<CompactDrawing> stored;
  // The span exists only after read. Without a span or a database, stored stays empty and classify
  // still runs, with nothing to compare against.
  if (const auto span = plan.dateSpan(); span && store.databaseExists()) {
    const StoreStatus status = store.forEachRealDrawing(
        span->first, span->second,
        [&](const DrawRecord& record) { stored.push_back(compactDrawing(store.profile(), record)); });
    if (!status) return status;
  }
  plan.classify(std::move(stored));
  return StoreStatus::success();
}

std::string sampleSetAsideText(const std::filesystem::path& aside) {
  return "The history held the SYNTHETIC sample (invented drawings, not real results). It was kept whole as "
         "\"" +
         aside.string() +
         "\", its invented drawings were taken out of the history, and the import started a "
         "real history.";
}

std::string sampleWouldBeSetAsideText(const std::filesystem::path& aside) {
  return "The history holds the SYNTHETIC sample (invented drawings, not real results). The import starts a "
         "real history: the sample is kept whole as \"" +
         aside.string() + "\" and its invented drawings leave the history.";
}

std::string sampleKeptText() {
  return "The SYNTHETIC sample history was left as it was.";
}

std::string addedIntoSampleText() {
  return "The drawings were added into the SYNTHETIC sample history, as chosen; it stays marked SYNTHETIC "
         "while any invented drawing remains.";
}

}  // namespace quinova
