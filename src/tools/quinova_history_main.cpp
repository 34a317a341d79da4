// quinova-history: the histories of the five games for scripts.
//
//   quinova-history SUBCOMMAND ARGS...
//
// A new subcommand is a function in a file of its own and one line in the
// table below.

#include <cstdio>
#include <string>

#include "tools/tool_command.h"

using namespace quinova::tool;

namespace {

// Drives both the dispatch in main and the help text, so one entry makes a subcommand callable and
// documented. The usage string follows the name on the same line; its later lines bring their own
// indentation.
const ToolCommand kCommands[] = {
    {"import", importCommand,
     "GAME FILE [--folder DIR] [--dry-run] [--strict] [--from DATE] [--to DATE] [--report FILE]\n"
     "        [--no-header] [--date COL] [--date-form auto|mdy|iso] [--numbers COL,COL,...] [--list COL]\n"
     "        [--extra COL] [--drawing COL] [--midday COL] [--evening COL] [--every-row midday|evening]\n"
     "        [--into-sample]"},
    {"export", exportCommand, "GAME FILE [--folder DIR] [--from DATE] [--to DATE]"},
    {"sample", sampleCommand, "GAME FOLDER [FROM [TO [SEED [MAXCOUNT]]]]"},
    {"list", listCommand, "GAME [--folder DIR] [--from DATE] [--to DATE] [--number N]"},
    {"delete", deleteCommand, "GAME DATE [MidDay|Evening] [--folder DIR]"},
    {"restore-backup", restoreBackupCommand, "GAME [--folder DIR] [--undo] [--yes]"},
};

// The stream decides the exit code: help that was asked for goes to stdout and returns 0, while
// help after a mistake goes to stderr and returns 2.
int usage(std::FILE* out) {
  std::fprintf(out, "usage: quinova-history SUBCOMMAND ...\n");
  for (const ToolCommand& command : kCommands) std::fprintf(out, "  %s %s\n", command.name, command.usage);
  std::fprintf(out,
               "GAME: zentarix, hexavix, pentavix, ternavix or tetravix. COL: a column's header name or "
               "its number (1 = first).\n");
  return out == stdout ? kExitDone : kExitError;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage(stderr);
  const std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") return usage(stdout);
  // Names must match exactly. The subcommand receives the words from argv[2] on, without the
  // program's name or its own: "delete GAME DATE" passes {GAME, DATE}. The chosen function's
  // result becomes the exit code of the process.
  for (const ToolCommand& command : kCommands)
    if (name == command.name) return command.run(Arguments(argv + 2, argv + argc));
  std::fprintf(stderr, "quinova-history: unknown subcommand '%s'\n", name.c_str());
  return usage(stderr);
}
