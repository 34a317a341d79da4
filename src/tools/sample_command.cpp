/*
 * Hands the subcommand's words to the shared sample writer, passing kExitError along.
 */
#include "tools/sample_writer.h"

namespace quinova::tool {

int sampleCommand(const Arguments& args) {
  return runSampleWriter("quinova-history sample", args, kExitError);
}

}  // namespace quinova::tool
