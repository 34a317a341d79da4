/*
 * Sorts the words after a subcommand into positionals, valued options and flags, and supplies the
 * date helpers for them.
 */
#include "tools/tool_options.h"

#include <ctime>

#include "exchange/field_reading.h"

namespace quinova::tool {

// Nothing means the option was not given; "--name=" gives an empty string instead.
std::optional<std::string> ParsedOptions::value(const std::string& name) const {
  auto it = values.find(name);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

bool parseOptions(const Arguments& args, const std::set<std::string>& valued,
                  const std::set<std::string>& alone, ParsedOptions& parsed, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // A bare "--" and words with a single dash count as positional.
    if (word.rfind("--", 0) != 0 || word.size() == 2) {
      parsed.positional.push_back(word);
      continue;
    }
    std::string name = word.substr(2);
    std::optional<std::string> inlineValue;
    // Splits at the first '=' only, so "--a=b=c" gives a the value "b=c".
    if (const auto eq = name.find('='); eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    // A flag written with "=value" is not accepted here and falls through to the checks below.
    if (alone.count(name) && !inlineValue) {
      parsed.flags.insert(name);
    } else if (valued.count(name)) {
      if (!inlineValue) {
        if (i + 1 >= args.size()) {
          error = "the option --" + name + " needs a value";
          return false;
        }
        // Takes the next word even if it starts with "--", and steps past it.
        inlineValue = args[++i];
      }
      // A repeated option keeps its last value.
      parsed.values[name] = *inlineValue;
    } else {
      error = "unknown option " + word;
      return false;
    }
  }
  return true;
}

std::optional<Date> optionDate(const std::string& text) {
  return readDate(text, DateForm::Automatic);
}

Date localToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0.
  return makeDate(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                  static_cast<unsigned>(local.tm_mday));
}

}  // namespace quinova::tool
