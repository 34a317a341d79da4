#pragma once
// The subcommands of quinova-history. Each is a function of its own file that
// takes the words after its name and returns the exit code: 0 done, 1 rows
// refused, 2 an error (its message, naming the file, on standard error).

#include <string>
#include <vector>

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

// Shared by the subcommands.
inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitError = 2;
int fail(const std::string& message);  // prints to standard error, returns kExitError

}  // namespace quinova::tool
