/*
 * Finds the golden cases on disk and turns their text files into data for the report tests.
 * goldenRoot takes the base folder from the environment, goldenCases lists one program's case
 * folders, and readGoldenHistory parses a history file, read through readLines, into draw records.
 * Bad input ends in an exception, which for a history line names the file and line.
 */
#include "support/golden_cases.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quinova::testing {

namespace fs = std::filesystem;

fs::path goldenRoot() {
  const char* root = std::getenv("QUINOVA_TEST_DATA");
  // An empty value is treated like an unset one; it would otherwise become a path relative to the
  // working directory.
  if (root == nullptr || *root == '\0') throw std::runtime_error("QUINOVA_TEST_DATA is not set");
  return root;
}

std::vector<fs::path> goldenCases(std::string_view program, std::string_view prefix) {
  std::vector<fs::path> cases;
  const fs::path folder = goldenRoot() / std::string(program);
  std::error_code ec;
  // With the error code passed in, a folder that cannot be opened gives an empty list instead of
  // an exception, so callers have to look at the number of cases.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && name.starts_with(prefix)) cases.push_back(entry.path());
  }
  // Directory iteration has no defined order; sorting keeps the runs repeatable.
  std::sort(cases.begin(), cases.end());
  return cases;
}

std::vector<std::string> readLines(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void writeLines(const fs::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file);
  for (const std::string& line : lines) out << line << '\n';
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

bool updatingGolden() {
  const char* flag = std::getenv("QUINOVA_UPDATE_GOLDEN");
  return flag != nullptr && *flag != '\0';
}

std::vector<DrawRecord> readGoldenHistory(const GameProfile& profile, const fs::path& file) {
  std::vector<DrawRecord> rows;
  int lineNumber = 0;
  for (const std::string& raw : readLines(file)) {
    ++lineNumber;
    // Without a '#', find returns npos and substr keeps the whole line.
    const std::string line = raw.substr(0, raw.find('#'));
    std::istringstream words(line);
    std::string dateWord;
    // Blank and comment-only lines are skipped but still counted, so error messages give the real
    // line number.
    if (!(words >> dateWord)) continue;
    const auto fail = [&](const char* what) {
      return std::runtime_error(file.string() + ":" + std::to_string(lineNumber) + ": " + what);
    };
    const std::optional<Date> date = parseIsoDate(dateWord);
    if (!date) throw fail("bad date");
    DrawRecord record;
    record.gameDate = *date;
    if (profile.isDigit()) {
      std::string instance, digits;
      if (!(words >> instance >> digits) || static_cast<int>(digits.size()) != profile.ballCount)
        throw fail("expected M or E and the digits");
      record.instance = instance == "E" ? std::string(kEvening) : std::string(kMidDay);
      // The text keeps leading zeros: "0712" stays as it is, while the balls become 0, 7, 1 and 2.
      record.strNum = digits;
      for (int c = 1; c <= profile.ballCount; ++c)
        record.setBall(c, digits[static_cast<std::size_t>(c - 1)] - '0');
    } else {
      int column = 1;
      std::string word;
      while (words >> word) {
        if (word == "+") {
          int extra = 0;
          if (!(words >> extra)) throw fail("expected a number after +");
          if (profile.hasSeparateExtraBall())
            record.zentaraBall = extra;
          else
            record.setBall(profile.ballCount + 1, extra);
          // The extra number does not advance `column`, which counts main numbers only.
          continue;
        }
        if (column > profile.ballCount) throw fail("too many numbers");
        record.setBall(column++, std::stoi(word));
      }
      // `column` is the next free place, so "3 17 22 40 51 + 12" ends at 6, which fits a ballCount
      // of 5.
      if (column != profile.ballCount + 1) throw fail("too few numbers");
    }
    rows.push_back(std::move(record));
  }
  return rows;
}

}  // namespace quinova::testing
