#pragma once
// Shared pieces of the exchange tests: the fixture folder, a fixed today, and
// reading a history back.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/draw_record.h"
#include "store/history_store.h"

namespace quinova::testing {

inline std::filesystem::path exchangeFixture(const std::string& name) {
  return std::filesystem::path(QUINOVA_EXCHANGE_FIXTURES) / name;
}

// Every fixture's dates lie before this day, except those meant to be after it.
inline Date fixtureToday() {
  return makeDate(2025, 6, 1);
}

// The history in stored order; empty when the file does not exist.
inline std::vector<DrawRecord> storedRows(HistoryStore& store) {
  std::vector<DrawRecord> rows;
  if (!store.databaseExists()) return rows;
  store.closeReadView();
  if (!store.requery().ok()) return rows;
  for (; !store.atEnd(); store.moveNext()) rows.push_back(store.current());
  store.closeReadView();
  return rows;
}

}  // namespace quinova::testing
