#pragma once
// The shipped table of best wheels found offline, as plain text:
//
//   # comment
//   wheel V K T M SIZE
//   1 2 3 4 5 6          (SIZE lines, numbers 1..V in ascending order)
//
// A player's pool maps onto an entry by relabelling: the i-th smallest
// number of the pool (key numbers aside) takes the place of i.

#include <istream>
#include <string>
#include <vector>

#include "wheels/design.h"

namespace quinova::wheels {

struct TableEntry {
  Design design;
  Blocks blocks;
};

class WheelTable {
 public:
  // False with `error` naming the line on a malformed table; the entries read
  // so far are kept out (a table is used whole or not at all).
  bool read(std::istream& in, std::string& error);
  bool load(const std::string& path, std::string& error);
  void add(const Design& design, const Blocks& blocks);
  // The smallest stored wheel for the design, or nullptr.
  const Blocks* find(const Design& design) const;
  const std::vector<TableEntry>& entries() const { return entries_; }
  void write(std::ostream& out) const;

 private:
  std::vector<TableEntry> entries_;
};

// Where the installed table lies for a program at `executablePath`:
// ../share/quinova/ beside its bin folder (the build tree has the same).
std::string defaultTablePath(const std::string& executablePath);
inline constexpr const char* kTableFileName = "quinova-wheels.txt";

}  // namespace quinova::wheels
