#include <cstdio>

#include "tools/tool_command.h"

namespace quinova::tool {

int fail(const std::string& message) {
  std::fprintf(stderr, "quinova-history: %s\n", message.c_str());
  return kExitError;
}

}  // namespace quinova::tool
