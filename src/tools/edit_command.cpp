// list, delete and restore-backup: the browse window's commands, reached from
// the tool's table with the words after their name.

#include <string>
#include <vector>

#include "tools/history_edit_commands.h"
#include "tools/tool_command.h"

namespace quinova::tool {

namespace {

int runWithArgv(int (*command)(int, char**), const char* name, const Arguments& args) {
  std::vector<std::string> words;
  words.reserve(args.size() + 1);
  words.emplace_back(name);
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return command(static_cast<int>(words.size()), argv.data());
}

}  // namespace

int listCommand(const Arguments& args) {
  return runWithArgv(static_cast<int (*)(int, char**)>(runListCommand), "list", args);
}

int deleteCommand(const Arguments& args) {
  return runWithArgv(static_cast<int (*)(int, char**)>(runDeleteCommand), "delete", args);
}

int restoreBackupCommand(const Arguments& args) {
  return runWithArgv(static_cast<int (*)(int, char**)>(runRestoreBackupCommand), "restore-backup", args);
}

}  // namespace quinova::tool
