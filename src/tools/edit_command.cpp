// list, delete and restore-backup: the browse window's commands, reached from
// the tool's table with the words after their name.

#include <iostream>

#include "tools/history_edit_commands.h"
#include "tools/tool_command.h"

namespace quinova::tool {

int listCommand(const Arguments& args) {
  return runListCommand(args, std::cout, std::cerr);
}

int deleteCommand(const Arguments& args) {
  return runDeleteCommand(args, std::cout, std::cerr);
}

int restoreBackupCommand(const Arguments& args) {
  return runRestoreBackupCommand(args, std::cout, std::cerr);
}

}  // namespace quinova::tool
