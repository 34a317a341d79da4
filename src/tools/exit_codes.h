#pragma once
// The exit codes of every quinova-history subcommand:
//   0 done;
//   1 refused: the history and the files were readable, but what was asked
//     was not (or not wholly) done: rows refused by an import, no such
//     drawing to delete, the history changed since it was read, no backup
//     or kept copy to put back;
//   2 error: a usage error, a file missing or unreadable, the history
//     locked by another program, not writable, its backup not writable;
//   3 import --report: the import was done, but the report file could not
//     be saved (the report is still on standard output).

#include "core/outcome.h"

namespace quinova::tool {

inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitError = 2;
inline constexpr int kExitReportNotSaved = 3;

inline int exitCodeFor(const Outcome& outcome) {
  switch (outcome.kind) {
    case ErrorKind::None:
      return kExitDone;
    case ErrorKind::Conflict:
    case ErrorKind::NoCopy:
    case ErrorKind::Rejected:
      return kExitRefused;
    default:
      return kExitError;
  }
}

}  // namespace quinova::tool
