/*
 * Wraps a path's text in double quotes, escaping nothing inside it.
 */
#include "core/path_text.h"

namespace quinova {

std::string quoted(const std::filesystem::path& file) {
  return "\"" + file.string() + "\"";
}

}  // namespace quinova
