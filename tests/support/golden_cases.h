#pragma once
// Expected-output folders: tests/golden/<program>/<case>/ holds the input
// history (history.txt) and the expected lines (expected.txt) of one case.
// Adding a case means adding a folder.
//
// history.txt, one drawing per line ('#' starts a comment):
//   lotto:  2004-06-01 3 17 22 40 51 + 12    (after '+': Zentara Ball or bonus)
//   digit:  2004-06-01 E 0712                (M midday, E evening)
// expected.txt: the report's rows; a row "<new page>" stands between sections.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/draw_record.h"
#include "core/game_profile.h"

namespace quinova::testing {

inline constexpr std::string_view kNewPageRow = "<new page>";

std::filesystem::path goldenRoot();
// Case folders of a program whose names start with `prefix`, by name.
std::vector<std::filesystem::path> goldenCases(std::string_view program, std::string_view prefix);
std::vector<DrawRecord> readGoldenHistory(const GameProfile& profile, const std::filesystem::path& file);
std::vector<std::string> readLines(const std::filesystem::path& file);
// True when QUINOVA_UPDATE_GOLDEN is set: tests then write what they got
// instead of comparing, for reviewing a deliberate change with git diff.
bool updatingGolden();
void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace quinova::testing
