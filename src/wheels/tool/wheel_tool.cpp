/*
 * Turns a command line into a WheelRequest, has planWheel check it, runs makeWheel and prints the
 * proved tickets. Options are first collected as text in a map and then converted one by one, so a
 * wrong one ends the run before the search begins. Errors in the words go through the usage lambda
 * and give status 2, while failures to write or to prove a wheel give status 1.
 */
#include "wheels/tool/wheel_tool.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>

#include "core/game_profile.h"
#include "wheels/wheel_maker.h"
#include "wheels/wheel_texts.h"

namespace quinova::wheels {

namespace {

constexpr const char* kUsage =
    "usage: quinova-wheel GAME (--pool LIST | --pool-size V) --guarantee T --if M [--keys LIST]\n"
    "                     [--seconds S] [--threads N] [--seed N] [--out FILE]\n"
    "GAME: zentarix, hexavix or pentavix. LIST: numbers separated by commas (1,2,3).\n"
    "Prints the tickets of a wheel, one per line, that shares at least T numbers with\n"
    "every M drawn pool numbers, each proved by checking every case.\n";

template <typename Number>
std::optional<Number> wholeNumber(const std::string& text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed and fit the type, so "12x", " 12", "+12" and overflowing
  // values are refused. A minus sign passes for signed types, which leaves range checks to the
  // callers.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<Numbers> numberList(const std::string& text) {
  Numbers out;
  std::size_t start = 0;
  // The bound includes text.size() so that an empty last word is still read and refused: "1,2,"
  // fails just like an empty text, while "1, 2" passes once the blanks are trimmed.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    std::string word = text.substr(start, comma - start);
    word.erase(0, word.find_first_not_of(' '));
    word.erase(word.find_last_not_of(' ') + 1);
    const auto number = wholeNumber<int>(word);
    if (!number) return std::nullopt;
    out.push_back(*number);
    start = comma + 1;
  }
  return out;
}

}  // namespace

int runWheelTool(const std::vector<std::string>& args, const std::string& tablePath, std::ostream& out,
                 std::ostream& err) {
  auto usage = [&](const std::string& message) {
    // Returns the exit status, so a caller can report and leave in one statement.
    err << "quinova-wheel: " << message << "\n" << kUsage;
    return 2;
  };
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  if (args.empty()) return usage("name the game.");
  const GameProfile* profile = profileByName(args[0]);
  if (!profile) return usage("unknown game \"" + args[0] + "\" (zentarix, hexavix or pentavix).");
  if (!profile->isLotto())
    return usage(args[0] + " draws digits; wheels are for zentarix, hexavix and pentavix.");

  static const char* const kValued[] = {"--pool",    "--pool-size", "--guarantee", "--if", "--keys",
                                        "--seconds", "--threads",   "--seed",      "--out"};
  std::map<std::string, std::string> values;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& word = args[i];
    bool known = false;
    for (const char* name : kValued) known = known || word == name;
    if (!known) return usage("unknown word \"" + word + "\".");
    if (i + 1 >= args.size()) return usage(word + " needs a value.");
    if (values.count(word)) return usage(word + " is given twice.");
    // The next word is taken as the value whatever it looks like, so "--pool --keys" stores
    // "--keys" as the pool, which numberList then refuses.
    values[word] = args[++i];
  }

  WheelRequest request;
  request.ticketSize = profile->ballCount;
  request.lowNumber = profile->lowNumber;
  request.highNumber = profile->highNumber;
  // Equal counts mean that both options are given or neither is.
  if (values.count("--pool") == values.count("--pool-size"))
    return usage("give either --pool or --pool-size.");
  if (values.count("--pool")) {
    const auto pool = numberList(values["--pool"]);
    if (!pool) return usage("--pool needs numbers separated by commas.");
    request.pool = *pool;
  } else {
    const auto size = wholeNumber<int>(values["--pool-size"]);
    if (!size || *size < 1 || *size > profile->highNumber - profile->lowNumber + 1)
      return usage("--pool-size needs a number of 1 to " +
                   std::to_string(profile->highNumber - profile->lowNumber + 1) + ".");
    // A bare size stands for the lowest numbers of the game: with a low number of 1, size 3 gives
    // 1, 2, 3.
    for (int n = 0; n < *size; ++n) request.pool.push_back(profile->lowNumber + n);
  }
  if (values.count("--keys")) {
    const auto keys = numberList(values["--keys"]);
    if (!keys) return usage("--keys needs numbers separated by commas.");
    request.keys = *keys;
  }
  if (!values.count("--guarantee") || !values.count("--if")) return usage("give --guarantee T and --if M.");
  const auto t = wholeNumber<int>(values["--guarantee"]);
  const auto m = wholeNumber<int>(values["--if"]);
  if (!t || !m) return usage("--guarantee and --if need whole numbers.");
  request.t = *t;
  request.m = *m;

  SearchOptions options;
  if (values.count("--seconds")) {
    char* end = nullptr;
    const std::string& text = values["--seconds"];
    const double seconds = std::strtod(text.c_str(), &end);
    // The empty test is needed because strtod leaves end at the terminator there, as after a full
    // parse. It also accepts "inf" and "nan", which isfinite turns away.
    if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds <= 0 || seconds > 86400)
      return usage("--seconds needs a time of more than 0 and at most 86400 seconds.");
    options.seconds = seconds;
  }
  if (values.count("--threads")) {
    const auto threads = wholeNumber<int>(values["--threads"]);
    if (!threads || *threads < 1 || *threads > 256) return usage("--threads needs a number of 1 to 256.");
    options.threads = *threads;
  }
  if (values.count("--seed")) {
    const auto seed = wholeNumber<std::uint64_t>(values["--seed"]);
    if (!seed) return usage("--seed needs a whole number.");
    // makeWheel takes seed 0 as a request for a random one, so an explicit 0 becomes 1 to stay
    // fixed.
    options.seed = *seed == 0 ? 1 : *seed;
  }

  WheelPlan plan;
  std::string error;
  // Planning comes before the output file is opened, because opening truncates it: a refused
  // request leaves an existing file as it was.
  if (!planWheel(request, plan, error)) return usage(error);

  std::ofstream file;
  if (values.count("--out")) {
    // Opened before the search, so an unwritable path fails at once instead of after the full
    // search time.
    file.open(values["--out"], std::ios::out | std::ios::trunc);
    if (!file) {
      err << "quinova-wheel: cannot write " << values["--out"] << "\n";
      return 1;
    }
  }

  WheelTable table;
  std::string tableError;
  // If loading fails, options.table is left unset and tableError is not reported. The table must
  // outlive makeWheel, which reads it through this pointer.
  if (!tablePath.empty() && table.load(tablePath, tableError)) options.table = &table;

  SearchControl control;
  const WheelResult result = makeWheel(plan, options, control);
  if (!result.proved) {
    err << "quinova-wheel: no wheel was proved in " << options.seconds << " seconds"
        << (result.error.empty() ? "" : ": " + result.error) << ".\n";
    return 1;
  }
  std::ostream& target = values.count("--out") ? static_cast<std::ostream&>(file) : out;
  for (const Numbers& ticket : result.tickets) target << ticketText(ticket) << '\n';
  // Output is buffered, so a full disk may show up just at the flush; testing the stream before it
  // could miss the error.
  target.flush();
  if (!target) {
    err << "quinova-wheel: cannot write the tickets.\n";
    return 1;
  }
  err << "Size: " << result.tickets.size() << "\n"
      << boundLine(result) << "\n"
      << proofLine(plan, result) << "\n";
  return 0;
}

}  // namespace quinova::wheels
