#pragma once
// quinova-wheel: a proved wheel for scripts. The tickets go to standard
// output (or --out FILE), a summary to standard error; the exit status is 0
// for a proved wheel, 1 when none was proved in the time, 2 for a wrong
// command line.

#include <ostream>
#include <string>
#include <vector>

namespace quinova::wheels {

// `tablePath` names the shipped table; a missing table only means the
// search starts from scratch.
int runWheelTool(const std::vector<std::string>& args, const std::string& tablePath, std::ostream& out,
                 std::ostream& err);

}  // namespace quinova::wheels
