#pragma once
// `<program> --paths`: where the program finds its shared files (the ball
// sound and the help page) and where it keeps its history and settings. It
// opens no window and needs no display, so an installation can be checked
// from a terminal or a script.

#include <iosfwd>

#include "core/game_profile.h"

namespace quinova {

// True when the command line asks for the paths report.
bool asksForPaths(int argc, char** argv);

// Writes the report, one "what: where" line each. 0 when the sound and the
// help page were both found, 1 when one is missing (the line names the
// places looked in). Needs a QCoreApplication.
int reportPaths(const GameProfile& profile, std::ostream& out);

}  // namespace quinova
