#pragma once
// What the main windows show in place of figures when the history holds no
// drawing yet: that it is empty, and where drawings come from.

#include <string>

namespace quinova {

inline std::string emptyHistoryTitle() {
  return "The history is empty";
}

inline std::string emptyHistoryHint() {
  return "Use History > Import or Enter Results";
}

}  // namespace quinova
