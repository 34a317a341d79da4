/*
 * Checks the command line, has a synthetic history written to FOLDER and reports the count and the
 * database path. Bad usage, an unknown game or an unreadable date returns 2 before the write
 * starts; a failed write returns the caller's own code instead.
 */
#include "tools/sample_writer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/random_source.h"
#include "core/synthetic_history.h"
#include "store/history_store.h"
#include "store/sample_history_file.h"

namespace quinova::tool {

int runSampleWriter(const char* program, const Arguments& args, int writeFailureExit) {
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: %s GAME FOLDER [FROM [TO [SEED [MAXCOUNT]]]]\n", program);
    return 2;
  }
  const GameProfile* profile = profileByName(args[0]);
  if (!profile) {
    std::fprintf(stderr, "unknown game '%s' (zentarix, hexavix, pentavix, ternavix, tetravix)\n",
                 args[0].c_str());
    return 2;
  }
  // Flooring the system clock to days gives the UTC date, which can differ from the local one
  // around midnight.
  const Date today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  Date to = today;
  // The default start counts back from today, not from TO. As the words are positional, giving TO
  // means giving FROM too.
  Date from = today - std::chrono::days{730};
  if (args.size() > 2) {
    auto parsed = parseIsoDate(args[2]);
    if (!parsed) {
      std::fprintf(stderr, "FROM must be YYYY-MM-DD\n");
      return 2;
    }
    from = *parsed;
  }
  if (args.size() > 3) {
    auto parsed = parseIsoDate(args[3]);
    if (!parsed) {
      std::fprintf(stderr, "TO must be YYYY-MM-DD\n");
      return 2;
    }
    to = *parsed;
  }
  // Only a missing SEED uses the clock; text without leading digits reads as 0.
  const std::uint64_t seed =
      args.size() > 4 ? std::strtoull(args[4].c_str(), nullptr, 10) : RandomSource::clockSeed();
  const std::int64_t maxCount = args.size() > 5 ? std::strtoll(args[5].c_str(), nullptr, 10) : 0;

  std::int64_t written = 0;
  const StoreStatus status = writeSyntheticHistory(*profile, args[1], from, to, seed, maxCount, &written);
  if (!status) {
    std::fprintf(stderr, "%s\n", status.message.c_str());
    return writeFailureExit;
  }
  HistoryStore store(*profile, args[1]);
  // The cast matches %lld on platforms where std::int64_t is long.
  std::printf("Wrote a SYNTHETIC sample history (random drawings, not real results) of %lld drawings to %s\n",
              static_cast<long long>(written), store.databasePath().c_str());
  return 0;
}

}  // namespace quinova::tool
