// An import into a history that holds the synthetic sample never mixes the
// two silently: by default the tool starts a real history and keeps the
// sample as a file it names; --into-sample adds to the sample on request.

#include "exchange/sample_import.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "exchange_fixtures.h"
#include "store/sample_history_file.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

namespace fs = std::filesystem;
using testing::exchangeFixture;
using testing::storedRows;
using testing::TempFolder;

struct ToolRun {
  int exitCode = -1;
  std::string output;
};

ToolRun tool(const std::string& arguments) {
  const std::string command = std::string(QUINOVA_HISTORY_TOOL) + " " + arguments + " 2>&1";
  ToolRun run;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> chunk{};
  while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) run.output.append(chunk.data(), n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string quote(const fs::path& path) {
  return "'" + path.string() + "'";
}

const GameProfile& pentavix() {
  return profileFor(GameId::Pentavix);
}

// A pentavix sample of every day from `from` to `to`.
std::int64_t writeSample(const fs::path& folder, Date from, Date to) {
  std::int64_t count = 0;
  EXPECT_TRUE(writeSyntheticHistory(pentavix(), folder, from, to, 5, 0, &count).ok());
  return count;
}

bool holdsSample(const fs::path& folder) {
  const auto sample = historyHoldsSample(HistoryStore(pentavix(), folder));
  EXPECT_TRUE(sample.ok());
  return sample.ok() && sample.value();
}

TEST(SampleImport, ByDefaultStartsARealHistoryAndKeepsTheSampleAsANamedFile) {
  TempFolder folder;
  // The sample holds invented drawings on the very dates the file brings.
  const std::int64_t sampleCount = writeSample(folder.path(), makeDate(2023, 12, 20), makeDate(2024, 1, 10));
  const ToolRun run = tool("import pentavix " + quote(exchangeFixture("pentavix_no_header.csv")) +
                           " --folder " + quote(folder.path()));
  EXPECT_EQ(run.exitCode, 1) << run.output;  // the fixture's future row is refused
  HistoryStore store(pentavix(), folder.path());
  const fs::path aside = folder.path() / "VRPENTARA-synthetic-sample.mdb";
  // Said first, naming the file that keeps the sample.
  EXPECT_EQ(run.output.rfind("The history held the SYNTHETIC sample", 0), 0u) << run.output;
  EXPECT_NE(run.output.find(aside.string()), std::string::npos) << run.output;
  // Only the file's drawings are in the history; none was refused for an invented one.
  const auto rows = storedRows(store);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].gameDate, makeDate(2024, 1, 1));
  EXPECT_EQ(rows[0].ball(1), 1);
  EXPECT_EQ(rows[1].gameDate, makeDate(2024, 1, 3));
  EXPECT_FALSE(holdsSample(folder.path()));
  EXPECT_EQ(run.output.find("another drawing is stored"), std::string::npos) << run.output;
  // The sample is whole in the kept file.
  EXPECT_TRUE(fs::is_regular_file(aside));
  TempFolder look;
  fs::copy_file(aside, look.path() / "VRPENTARA.mdb");
  HistoryStore lookStore(pentavix(), look.path());
  EXPECT_EQ(static_cast<std::int64_t>(storedRows(lookStore).size()), sampleCount);
  EXPECT_TRUE(holdsSample(look.path()));
}

TEST(SampleImport, DryRunAndStrictRefusalLeaveTheSampleAsItIs) {
  for (const char* option : {"--dry-run", "--strict"}) {
    TempFolder folder;
    const std::int64_t sampleCount =
        writeSample(folder.path(), makeDate(2023, 12, 20), makeDate(2024, 1, 10));
    const ToolRun run = tool("import pentavix " + quote(exchangeFixture("pentavix_no_header.csv")) +
                             " --folder " + quote(folder.path()) + " " + option);
    SCOPED_TRACE(option);
    HistoryStore store(pentavix(), folder.path());
    EXPECT_EQ(static_cast<std::int64_t>(storedRows(store).size()), sampleCount);
    EXPECT_TRUE(holdsSample(folder.path()));
    EXPECT_FALSE(fs::exists(folder.path() / "VRPENTARA-synthetic-sample.mdb"));
    EXPECT_NE(run.output.find("SYNTHETIC sample"), std::string::npos) << run.output;
    if (std::string(option) == "--strict") {
      EXPECT_EQ(run.output.rfind("Nothing was imported", 0), 0u) << run.output;
    }
  }
}

TEST(SampleImport, IntoSampleAddsOnRequestAndTheMarkStays) {
  TempFolder folder;
  const std::int64_t sampleCount = writeSample(folder.path(), makeDate(2023, 11, 1), makeDate(2023, 11, 10));
  const ToolRun run = tool("import pentavix " + quote(exchangeFixture("pentavix_no_header.csv")) +
                           " --folder " + quote(folder.path()) + " --into-sample");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  HistoryStore store(pentavix(), folder.path());
  EXPECT_EQ(static_cast<std::int64_t>(storedRows(store).size()), sampleCount + 2);
  EXPECT_TRUE(holdsSample(folder.path()));
  EXPECT_NE(run.output.find("into the SYNTHETIC sample"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(folder.path() / "VRPENTARA-synthetic-sample.mdb"));
}

}  // namespace
}  // namespace quinova
