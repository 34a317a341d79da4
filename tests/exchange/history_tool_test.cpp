// quinova-history run as scripts run it: its exit codes, what it prints and
// what it leaves in the history.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "exchange/history_exchange.h"
#include "exchange_fixtures.h"
#include "store/foreign_connection.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

namespace fs = std::filesystem;
using testing::exchangeFixture;
using testing::storedRows;
using testing::TempFolder;

// What one run of the tool left behind. The exit code stays -1 when the pipe could not be opened,
// a value no finished process reports, so such a run fails a comparison with an expected code.
struct ToolRun {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

// Runs the tool through the shell and waits for its end. The arguments go into the command line as
// they are, so callers quote paths and names with spaces themselves.
ToolRun tool(const std::string& arguments) {
  const std::string command = std::string(QUINOVA_HISTORY_TOOL) + " " + arguments + " 2>&1";
  ToolRun run;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> chunk{};
  while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) run.output.append(chunk.data(), n);
  // Reached once fread has returned 0, so the output is complete before the process is waited for.
  const int status = pclose(pipe);
  // pclose gives a wait status, not the exit code itself; WEXITSTATUS has a meaning only when
  // WIFEXITED holds.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Single quotes keep the shell from splitting or expanding the path. The path must hold no single
// quote of its own, which would end the quoting early.
std::string quote(const fs::path& path) {
  return "'" + path.string() + "'";
}

// One bad row does not stop the import: the good rows are stored, the refused one is reported with
// its reason and line, and exit code 1 tells a script that something was left out.
TEST(HistoryTool, RefusedRowsExitOneAndTheRestIsImported) {
  TempFolder folder;
  const auto file = exchangeFixture("pentavix_no_header.csv");
  const ToolRun run = tool("import pentavix " + quote(file) + " --folder " + quote(folder.path()));
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("2 drawings added."), std::string::npos) << run.output;
  // The escapes are the UTF-8 bytes of the em dash in the tool's message.
  EXPECT_NE(run.output.find("1 row: the date is after today \xE2\x80\x94 line 2"), std::string::npos)
      << run.output;
  HistoryStore store(profileFor(GameId::Pentavix), folder.path());
  EXPECT_EQ(storedRows(store).size(), 2u);
}

TEST(HistoryTool, StrictAndDryRunWriteNothing) {
  const auto file = exchangeFixture("pentavix_no_header.csv");
  for (const char* option : {"--strict", "--dry-run"}) {
    // A fresh folder for each option, so a database left by one run cannot be taken for the work
    // of the other.
    TempFolder folder;
    const ToolRun run =
        tool("import pentavix " + quote(file) + " --folder " + quote(folder.path()) + " " + option);
    EXPECT_EQ(run.exitCode, 1) << option << run.output;
    EXPECT_NE(run.output.find("2 drawings would be added."), std::string::npos) << run.output;
    EXPECT_FALSE(HistoryStore(profileFor(GameId::Pentavix), folder.path()).databaseExists()) << option;
    // The outcome comes first, before the counts of what would have been added.
    if (std::string(option) == "--strict") {
      // rfind with position 0 can match only at the very start, so this is a "starts with" check:
      // a line printed before the outcome would fail it.
      EXPECT_EQ(run.output.rfind("Nothing was imported: rows were refused and --strict is set.\n", 0), 0u)
          << run.output;
    }
  }
}

// A round trip through a CSV file. The import goes into a second folder, because in the first one
// the drawing is already stored and would prove nothing.
TEST(HistoryTool, ExportThenImportExitsZero) {
  TempFolder from, to;
  testing::writeHistory(profileFor(GameId::Ternavix), from.path(),
                        {testing::digitRow(makeDate(2024, 3, 1), {0, 4, 0}, true)});
  const fs::path file = from.path() / "out.csv";
  ToolRun run = tool("export ternavix " + quote(file) + " --folder " + quote(from.path()));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  run = tool("import ternavix " + quote(file) + " --folder " + quote(to.path()) + " --report " +
             quote(to.path() / "report.txt"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::exists(to.path() / "report.txt"));
  HistoryStore store(profileFor(GameId::Ternavix), to.path());
  // Stops the test here when the count is wrong, since front() on an empty vector is undefined.
  ASSERT_EQ(storedRows(store).size(), 1u);
  // The leading zero has to survive both the export and the reading back.
  EXPECT_EQ(storedRows(store).front().strNum, "040");
}

// Columns may be given by header name or by number counted from 1. The midday drawing is taken
// from an evening column on purpose: the stored 5678 then shows that the choice was obeyed.
// Drawings of 2024-01-08 itself are kept under --to 2024-01-08.
TEST(HistoryTool, ColumnChoicesByHeaderNameOrNumber) {
  TempFolder folder;
  const auto file = exchangeFixture("digit_games_side_by_side.csv");
  const ToolRun run = tool("import tetravix " + quote(file) + " --folder " + quote(folder.path()) +
                           " --midday 'evening 4' --evening 4 --date 1 --date-form iso --to 2024-01-08");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  HistoryStore store(profileFor(GameId::Tetravix), folder.path());
  const auto rows = storedRows(store);
  ASSERT_EQ(rows.size(), 2u);
  // On the same date the midday drawing is stored ahead of the evening one.
  EXPECT_EQ(exportLine(store.profile(), rows[0]), "2024-01-08,Midday,5678");
  EXPECT_EQ(exportLine(store.profile(), rows[1]), "2024-01-08,Evening,1234");
}

// Each case pairs a command line with a fragment its message must hold. Exit code 2 sets these
// errors apart from the 1 of an import with refused rows.
TEST(HistoryTool, ErrorsExitTwoWithAMessageNamingTheFile) {
  TempFolder folder;
  const auto side = exchangeFixture("digit_games_side_by_side.csv");
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {"import ternavix " + quote(folder.path() / "missing.csv"), (folder.path() / "missing.csv").string()},
      {"import ternavix " + quote(side) + " --list Nope", "has no column 'Nope'; its columns are 1 \"Date\""},
      {"import ternavix " + quote(exchangeFixture("binary.csv")), "is not a CSV text file"},
      {"import lotto " + quote(side), "unknown game 'lotto'"},
      {"export pentavix " + quote(folder.path() / "x.csv"), "was not found"},
      {"frobnicate", "unknown subcommand"},
  };
  for (const auto& c : cases) {
    const ToolRun run = tool(c.arguments + " --folder " + quote(folder.path()));
    EXPECT_EQ(run.exitCode, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
  }
  // The folder was given to every run above, and the export was even told to write x.csv there. A
  // failed command must leave neither a database nor an empty output file.
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(HistoryTool, SampleSubcommandWritesTheSyntheticHistory) {
  TempFolder folder;
  const ToolRun run = tool("sample hexavix " + quote(folder.path()) + " 2024-01-01 2024-01-31 3");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("SYNTHETIC"), std::string::npos) << run.output;
  HistoryStore store(profileFor(GameId::Hexavix), folder.path());
  // Nine rows for 31 days: the sample does not put a drawing on every day.
  EXPECT_EQ(storedRows(store).size(), 9u);
}

// The moment of the failure decides the exit code: 2 when the report cannot be opened and the
// history is untouched, 3 when the drawings are already stored.
TEST(HistoryTool, ReportNotSavedAfterTheImportSaysTheImportWasDone) {
  const auto file = exchangeFixture("pentavix_no_header.csv");
  {
    // The report cannot even be opened: refused before anything is written.
    TempFolder folder;
    const ToolRun run = tool("import pentavix " + quote(file) + " --folder " + quote(folder.path()) +
                             " --report " + quote(folder.path() / "no-such-folder" / "report.txt"));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("Nothing was imported"), std::string::npos) << run.output;
    EXPECT_FALSE(HistoryStore(profileFor(GameId::Pentavix), folder.path()).databaseExists());
  }
  // On Linux /dev/full opens normally and then fails writes as a full disk would. Where it is
  // missing, the test ends here as skipped, after the first half has run.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fail the report's write";
  // Opened, but its write fails after the import: the import stands and
  // says so, with an exit code of its own.
  TempFolder folder;
  const ToolRun run =
      tool("import pentavix " + quote(file) + " --folder " + quote(folder.path()) + " --report /dev/full");
  // The same file ends with 1 for its refused row when the report is no concern; the unsaved
  // report takes precedence over that.
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_NE(run.output.find("2 drawings added."), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("The import was done, but the report could not be saved to \"/dev/full\""),
            std::string::npos)
      << run.output;
  HistoryStore store(profileFor(GameId::Pentavix), folder.path());
  EXPECT_EQ(storedRows(store).size(), 2u);
}

// Another connection holds the history exclusively, and the subcommands that only read must give
// up with the same message as those that write.
TEST(HistoryTool, ALockedHistoryExitsTwoInEverySubcommand) {
  TempFolder folder, source;
  const GameProfile& p = profileFor(GameId::Ternavix);
  testing::writeHistory(p, folder.path(), {testing::digitRow(makeDate(2024, 3, 1), {0, 4, 0}, true)});
  testing::writeHistory(p, source.path(), {testing::digitRow(makeDate(2024, 3, 2), {1, 2, 3}, true)});
  const fs::path csv = source.path() / "new.csv";
  // The file to import is made before the lock and from a separate folder, so that the import
  // below can fail only over the locked history.
  ASSERT_EQ(tool("export ternavix " + quote(csv) + " --folder " + quote(source.path())).exitCode, 0);
  ForeignConnection other(HistoryStore(p, folder.path()).databasePath(), ForeignConnection::Mode::ReadWrite,
                          0);
  ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
  const std::string in = " --folder " + quote(folder.path());
  for (const std::string& arguments :
       {"import ternavix " + quote(csv) + in, "export ternavix " + quote(source.path() / "x.csv") + in,
        "list ternavix" + in, "delete ternavix 2024-03-01 Evening" + in}) {
    const ToolRun run = tool(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("in use by another program"), std::string::npos) << arguments << "\n"
                                                                               << run.output;
  }
  // The lock has to go before the history is read back: storedRows returns no rows when its query
  // fails, which would look like an emptied history.
  other.exec("ROLLBACK");
  other.close();
  HistoryStore store(p, folder.path());
  EXPECT_EQ(storedRows(store).size(), 1u);
}

}  // namespace
}  // namespace quinova
