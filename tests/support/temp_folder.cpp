/*
 * Gives a test its own folder on disk and builds the rows that writeHistory stores there. The
 * folder lives as long as its TempFolder, so whatever reads the history has to finish before that
 * object goes out of scope.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

#include "store/history_store.h"

namespace quinova::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  // The process id keeps parallel test programs apart; the counter keeps two folders of one
  // process apart even when the clock gives both the same stamp.
  path_ = fs::temp_directory_path() / ("quinova-test-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(stamp) + "-" + std::to_string(counter++));
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Tests may have made files read-only; give the owner its rights back first.
  for (auto it = fs::recursive_directory_iterator(path_, ec); it != fs::recursive_directory_iterator(); ++it)
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  // The iterator above visits what lies inside path_, not path_ itself, so the folder needs its
  // own call.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

void writeHistory(const GameProfile& profile, const fs::path& folder, const std::vector<DrawRecord>& rows) {
  HistoryStore store(profile, folder);
  StoreStatus status = store.createEmpty();
  // Without rows, the newly created empty history is the result.
  if (status && !rows.empty()) status = store.appendBatch(rows);
  if (!status) throw std::runtime_error(status.message);
}

DrawRecord lottoRow(Date date, std::vector<int> balls, int zentaraBall) {
  DrawRecord record;
  record.gameDate = date;
  for (std::size_t i = 0; i < balls.size(); ++i) record.balls[i] = balls[i];
  record.zentaraBall = zentaraBall;
  return record;
}

DrawRecord digitRow(Date date, std::vector<int> digits, bool evening) {
  DrawRecord record;
  record.gameDate = date;
  for (std::size_t i = 0; i < digits.size(); ++i) record.balls[i] = digits[i];
  record.strNum = straightText(digits);
  record.instance = evening ? "Evening" : "MidDay";
  return record;
}

}  // namespace quinova::testing
