/*
 * Turns the words after the subcommand into a game, a target file and an optional date range, has
 * the stored history written to that file and prints how many drawings went out. Mistakes in the
 * words end the command before the store is set up.
 */
#include <cstdio>

#include "exchange/history_exchange.h"
#include "exchange/sample_import.h"
#include "tools/tool_options.h"

namespace quinova::tool {

int exportCommand(const Arguments& args) {
  ParsedOptions options;
  std::string error;
  if (!parseOptions(args, {"folder", "from", "to"}, {}, options, error)) return fail(error);
  if (options.positional.size() != 2)
    return fail("export needs GAME and FILE (quinova-history export GAME FILE)");
  const GameProfile* profile = profileByName(options.positional[0]);
  if (!profile)
    return fail("unknown game '" + options.positional[0] +
                "' (zentarix, hexavix, pentavix, ternavix, tetravix)");
  std::optional<Date> from, to;
  // The assignment inside the condition keeps two cases apart: without --from the bound stays
  // empty, while a text that is no date ends the command.
  if (auto text = options.value("from"); text && !(from = optionDate(*text)))
    return fail("--from must be a date (YYYY-MM-DD or M/D/YYYY), not '" + *text + "'");
  if (auto text = options.value("to"); text && !(to = optionDate(*text)))
    return fail("--to must be a date (YYYY-MM-DD or M/D/YYYY), not '" + *text + "'");

  const HistoryStore store(*profile, options.value("folder").value_or("."));
  std::int64_t written = 0;
  const StoreStatus status = exportHistory(store, options.positional[1], from, to, &written);
  if (!status) return fail(status.message, exitCodeFor(status));
  std::printf("Wrote %lld drawings of %s to %s.\n", static_cast<long long>(written),
              profile->programName.c_str(), options.positional[1].c_str());
  // The file is already written here, so a failed lookup merely drops this notice and the exit
  // code stays 0.
  if (const StoreResult<bool> sample = historyHoldsSample(store); sample.ok() && sample.value())
    std::printf("The history holds the SYNTHETIC sample: these are invented drawings, not real results.\n");
  return kExitDone;
}

}  // namespace quinova::tool
