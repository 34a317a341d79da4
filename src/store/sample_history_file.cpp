/*
 * Collects generated drawings into batches and appends them to a newly created store, so that they
 * need not be gathered here all at once. The first failed status stops further appends and is what
 * the caller gets back.
 */
#include "store/sample_history_file.h"

#include <vector>

#include "core/synthetic_history.h"
#include "store/history_store.h"

namespace quinova {

StoreStatus writeSyntheticHistory(const GameProfile& profile, const std::filesystem::path& folder, Date from,
                                  Date to, std::uint64_t seed, std::int64_t maxCount, std::int64_t* count) {
  HistoryStore store(profile, folder);
  StoreStatus status = store.createEmpty();
  if (!status) return status;
  std::vector<DrawRecord> batch;
  batch.reserve(10000);
  std::int64_t written = 0;
  generateSyntheticDrawings(profile, from, to, seed, maxCount, [&](const DrawRecord& record) {
    if (!status) return;
    batch.push_back(record);
    // At a capacity of 10000, 25000 drawings make two appends here and leave 5000 for the append
    // after the generator returns.
    if (batch.size() == batch.capacity()) {
      status = store.appendBatch(batch);
      written += static_cast<std::int64_t>(batch.size());
      batch.clear();
    }
  });
  if (status && !batch.empty()) {
    status = store.appendBatch(batch);
    written += static_cast<std::int64_t>(batch.size());
  }
  // Marked once written, so that every drawing in it is recorded as invented.
  if (status) status = store.markSynthetic();
  // After a failed append or mark the count is 0, even if earlier batches went in. The caller may
  // pass null for count.
  if (count) *count = status ? written : 0;
  return status;
}

}  // namespace quinova
