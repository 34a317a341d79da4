// quinova-sample-history: writes a synthetic (randomly drawn, not real)
// history file for one of the five games.
//
//   quinova-sample-history GAME FOLDER [FROM [TO [SEED [MAXCOUNT]]]]
//
// GAME is zentarix, hexavix, pentavix, ternavix or tetravix; FROM and TO are
// YYYY-MM-DD (default: two years up to today).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "store/history_store.h"
#include "core/random_source.h"
#include "core/synthetic_history.h"
#include "store/sample_history_file.h"

using namespace quinova;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s GAME FOLDER [FROM [TO [SEED [MAXCOUNT]]]]\n", argv[0]);
    return 2;
  }
  const GameProfile* profile = profileByName(argv[1]);
  if (!profile) {
    std::fprintf(stderr, "unknown game '%s' (zentarix, hexavix, pentavix, ternavix, tetravix)\n", argv[1]);
    return 2;
  }
  const Date today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  Date to = today;
  Date from = today - std::chrono::days{730};
  if (argc > 3) {
    auto parsed = parseIsoDate(argv[3]);
    if (!parsed) {
      std::fprintf(stderr, "FROM must be YYYY-MM-DD\n");
      return 2;
    }
    from = *parsed;
  }
  if (argc > 4) {
    auto parsed = parseIsoDate(argv[4]);
    if (!parsed) {
      std::fprintf(stderr, "TO must be YYYY-MM-DD\n");
      return 2;
    }
    to = *parsed;
  }
  const std::uint64_t seed = argc > 5 ? std::strtoull(argv[5], nullptr, 10) : RandomSource::clockSeed();
  const std::int64_t maxCount = argc > 6 ? std::strtoll(argv[6], nullptr, 10) : 0;

  std::int64_t written = 0;
  const StoreStatus status = writeSyntheticHistory(*profile, argv[2], from, to, seed, maxCount, &written);
  if (!status) {
    std::fprintf(stderr, "%s\n", status.message.c_str());
    return 1;
  }
  HistoryStore store(*profile, argv[2]);
  std::printf("Wrote a SYNTHETIC sample history (random drawings, not real results) of %lld drawings to %s\n",
              static_cast<long long>(written), store.databasePath().c_str());
  return 0;
}
