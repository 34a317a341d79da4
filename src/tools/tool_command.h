#pragma once
// The subcommands of quinova-history. Each is a function of its own file that
// takes the words after its name and returns one of the exit codes of
// tools/exit_codes.h; a message, naming the file, goes to standard error.

#include <string>
#include <vector>

#include "tools/exit_codes.h"

namespace quinova::tool {

using Arguments = std::vector<std::string>;

struct ToolCommand {
  const char* name;
  int (*run)(const Arguments& args);
  const char* usage;  // what follows the name
};

int importCommand(const Arguments& args);
int exportCommand(const Arguments& args);
int sampleCommand(const Arguments& args);
int listCommand(const Arguments& args);
int deleteCommand(const Arguments& args);
int restoreBackupCommand(const Arguments& args);

// Prints to standard error and returns `code`.
int fail(const std::string& message, int code = kExitError);

}  // namespace quinova::tool
