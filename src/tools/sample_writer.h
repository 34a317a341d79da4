#pragma once
// The synthetic sample history writer, shared by quinova-sample-history and
// `quinova-history sample`.

#include "tools/tool_command.h"

namespace quinova::tool {

// args: GAME FOLDER [FROM [TO [SEED [MAXCOUNT]]]]. `program` names the
// command in the usage line; a failed write exits with `writeFailureExit`.
int runSampleWriter(const char* program, const Arguments& args, int writeFailureExit);

}  // namespace quinova::tool
