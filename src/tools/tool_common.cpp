/*
 * Joins the message and the exit code, so a command can `return fail(...)`.
 */
#include <cstdio>

#include "tools/tool_command.h"

namespace quinova::tool {

int fail(const std::string& message, int code) {
  std::fprintf(stderr, "quinova-history: %s\n", message.c_str());
  return code;
}

}  // namespace quinova::tool
