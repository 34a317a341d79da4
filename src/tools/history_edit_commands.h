#pragma once
// The command-line tool's commands that browse and change a history, with the
// checks and messages of the windows:
//
//   list GAME [--folder DIR] [--from DATE] [--to DATE] [--number N]
//   delete GAME DATE [INSTANCE] [--folder DIR]
//   restore-backup GAME [--folder DIR] [--undo] [--yes]
//
// `words` are the words after the command's name. DATE is M/D/YYYY or
// YYYY-MM-DD; the folder is the current one unless given. The exit codes are
// those of every subcommand (tools/exit_codes.h): 0 done, 1 refused (no such
// drawing, the history changed since it was read, no copy to put back), 2 an
// error (usage, a missing or locked history, one that cannot be written).

#include <iosfwd>
#include <string>
#include <vector>

namespace quinova {

int runListCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
int runDeleteCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
int runRestoreBackupCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace quinova
