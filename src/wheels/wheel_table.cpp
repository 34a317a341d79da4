/*
 * Reads, stores and writes wheels as text, holding each ticket as a bit mask in which number n is
 * bit n - 1. Reading parses the whole stream into a local list and passes it to the store only
 * after the last line was accepted, so a malformed table leaves the stored entries as they were.
 * The store keeps one entry per design, the smallest seen, which is why a lookup can stop at the
 * first match.
 */
#include "wheels/wheel_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quinova::wheels {

bool WheelTable::read(std::istream& in, std::string& error) {
  std::vector<TableEntry> read;
  std::string line;
  int lineNumber = 0;
  auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(lineNumber) + ": " + what;
    return false;
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string word;
    TableEntry entry;
    long long size = 0;
    words >> word >> entry.design.v >> entry.design.k >> entry.design.t >> entry.design.m >> size;
    const Design& d = entry.design;
    // `!words` catches a missing field or one that is not a number. The upper limit on v also
    // bounds the shifts that build the masks below.
    if (word != "wheel" || !words || d.v < 1 || d.v > kMaxPositions || d.k < 1 || d.k > d.v || d.t < 1 ||
        d.t > d.m || d.m > d.v || size < 1 || size > 1000000) {
      return fail("expected \"wheel V K T M SIZE\"");
    }
    for (long long i = 0; i < size; ++i) {
      // The SIZE lines after a heading are taken as they come: a blank or comment line is skipped
      // between wheels, but inside one it fails the ticket check.
      if (!std::getline(in, line)) return fail("the wheel ends early");
      ++lineNumber;
      std::istringstream numbers(line);
      Mask block = 0;
      int number = 0;
      int count = 0;
      while (numbers >> number) {
        if (number < 1 || number > d.v || (block >> (number - 1) & 1))
          return fail("a number out of range or twice");
        block |= Mask{1} << (number - 1);
        ++count;
      }
      // A stray word such as "x" ends the loop before the line does, and eof() tells that from a
      // line that simply ran out of numbers.
      if (!numbers.eof() || count != d.k) return fail("a ticket needs " + std::to_string(d.k) + " numbers");
      entry.blocks.push_back(block);
    }
    read.push_back(std::move(entry));
  }
  for (auto& entry : read) add(entry.design, entry.blocks);
  return true;
}

bool WheelTable::load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  return read(in, error);
}

void WheelTable::add(const Design& design, const Blocks& blocks) {
  for (auto& entry : entries_) {
    if (entry.design == design) {
      // On equal size the wheel stored first stays.
      if (blocks.size() < entry.blocks.size()) entry.blocks = blocks;
      return;
    }
  }
  entries_.push_back({design, blocks});
}

// The pointer leads into entries_, so it must not be kept across a later add or read, which can
// move the entries or replace the blocks.
const Blocks* WheelTable::find(const Design& design) const {
  for (const auto& entry : entries_) {
    if (entry.design == design) return &entry.blocks;
  }
  return nullptr;
}

void WheelTable::write(std::ostream& out) const {
  // Pointers are sorted here and a copy of the blocks below, so writing leaves the table itself
  // unchanged.
  std::vector<const TableEntry*> sorted;
  for (const auto& entry : entries_) sorted.push_back(&entry);
  std::sort(sorted.begin(), sorted.end(), [](const TableEntry* a, const TableEntry* b) {
    const Design& x = a->design;
    const Design& y = b->design;
    return std::tie(x.k, x.t, x.m, x.v) < std::tie(y.k, y.t, y.m, y.v);
  });
  for (const TableEntry* entry : sorted) {
    const Design& d = entry->design;
    out << "wheel " << d.v << ' ' << d.k << ' ' << d.t << ' ' << d.m << ' ' << entry->blocks.size() << '\n';
    Blocks blocks = entry->blocks;
    std::sort(blocks.begin(), blocks.end(), [](Mask a, Mask b) { return members(a) < members(b); });
    for (Mask block : blocks) {
      bool first = true;
      for (int p : members(block)) {
        out << (first ? "" : " ") << p + 1;
        first = false;
      }
      out << '\n';
    }
  }
}

std::string defaultTablePath(const std::string& executablePath) {
  namespace fs = std::filesystem;
  const fs::path bin = fs::path(executablePath).parent_path();
  // For /opt/app/bin/tool this gives /opt/app/share/quinova/ plus the file name. A bare program
  // name has no parent folder, so the path becomes relative to the current directory.
  return (bin.parent_path() / "share" / "quinova" / kTableFileName).string();
}

}  // namespace quinova::wheels
