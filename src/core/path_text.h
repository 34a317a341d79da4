#pragma once
// A file's name as messages show it.

#include <filesystem>
#include <string>

namespace quinova {

// The path in double quotes: "/home/ann/results.csv".
std::string quoted(const std::filesystem::path& file);

}  // namespace quinova
