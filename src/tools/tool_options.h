#pragma once
// Words after a subcommand: positional arguments and --options.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/date.h"
#include "tools/tool_command.h"

namespace quinova::tool {

struct ParsedOptions {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;  // options that take a value
  std::set<std::string> flags;                // options that stand alone

  std::optional<std::string> value(const std::string& name) const;
  bool flag(const std::string& name) const { return flags.count(name) != 0; }
};

// False with `error` set on an unknown option or a missing value.
bool parseOptions(const Arguments& args, const std::set<std::string>& valued,
                  const std::set<std::string>& alone, ParsedOptions& parsed, std::string& error);

// YYYY-MM-DD or M/D/YYYY.
std::optional<Date> optionDate(const std::string& text);
// Today's date on this computer's clock.
Date localToday();

}  // namespace quinova::tool
