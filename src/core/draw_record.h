#pragma once

#include <array>
#include <string>

#include "core/date.h"

namespace quinova {

// One drawing as stored in GameData.
struct DrawRecord {
  Date gameDate = kZeroDate;
  // Ball1.. in the order entered; hexavix keeps its bonus as the seventh.
  std::array<int, 7> balls{};
  int zentaraBall = 0;   // zentarix only
  std::string strNum;    // digit games only
  std::string instance;  // digit games only: "MidDay" or "Evening"

  // 1-based, as the columns are numbered.
  int ball(int column) const { return balls[static_cast<std::size_t>(column - 1)]; }
  void setBall(int column, int value) { balls[static_cast<std::size_t>(column - 1)] = value; }

  friend bool operator==(const DrawRecord&, const DrawRecord&) = default;
};

}  // namespace quinova
