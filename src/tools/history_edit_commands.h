#pragma once
// The command-line tool's commands that browse and change a history, with the
// checks and messages of the windows:
//
//   list GAME [--folder DIR] [--from DATE] [--to DATE] [--number N]
//   delete GAME DATE [INSTANCE] [--folder DIR]
//   restore-backup GAME [--folder DIR] [--undo] [--yes]
//
// argv[0] is the command's own name, the arguments follow. DATE is M/D/YYYY
// or YYYY-MM-DD; the folder is the current one unless given. The exit code
// is 0 on success, 1 when the history refused or failed, 2 on a usage error.

#include <iosfwd>

namespace quinova {

int runListCommand(int argc, char** argv);
int runDeleteCommand(int argc, char** argv);
int runRestoreBackupCommand(int argc, char** argv);

// The same, writing to the given streams.
int runListCommand(int argc, char** argv, std::ostream& out, std::ostream& err);
int runDeleteCommand(int argc, char** argv, std::ostream& out, std::ostream& err);
int runRestoreBackupCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace quinova
