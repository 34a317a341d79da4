// quinova-wheel: see wheel_tool.h.
#include <filesystem>
#include <iostream>

#include "wheels/tool/wheel_tool.h"
#include "wheels/wheel_table.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  // If the link cannot be read, the empty path makes runWheelTool skip the table, so the search
  // starts without a stored wheel.
  const std::string table = error ? std::string() : quinova::wheels::defaultTablePath(self.string());
  return quinova::wheels::runWheelTool(args, table, std::cout, std::cerr);
}
