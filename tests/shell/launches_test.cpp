/*
 * Checks what the programs may open and where they work: which web addresses are accepted, where
 * the help page is looked for, and which folder a program uses for its data. The address rules are
 * run from a table, while the other tests build small folder trees below a temporary folder. The
 * data folder tests change the environment and the working folder, which belong to the whole
 * process, so a shared fixture sets them up and puts the working folder back.
 */
#include "shell/launches.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QUrl>
#include <cstdlib>
#include <filesystem>

#include "core/game_profile.h"
#include "shell/start_up.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

QString qs(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

// Creates an empty file together with its parent folders, because opening a file for writing does
// not create folders. A failed ASSERT records the failure but leaves only this helper, not the
// calling test.
void touch(const QString& file) {
  QDir().mkpath(QFileInfo(file).absolutePath());
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
}

struct AddressCase {
  // Becomes part of the test's name, so it has to be unique and consist of letters, digits and
  // underscores.
  const char* name;
  const char* address;
  const char* opened;  // nullptr: refused
};

// GoogleTest finds this function through the namespace of AddressCase and uses it in its output.
// Without it the parameter would be printed as raw bytes.
void PrintTo(const AddressCase& c, std::ostream* os) {
  *os << c.name;
}

class WebAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddress, OnlyHttpAndHttpsWithAHostAreOpened) {
  const AddressCase& c = GetParam();
  const std::optional<QUrl> url = webAddress(QString::fromUtf8(c.address));
  if (c.opened == nullptr) {
    // The text after << is evaluated only if the check fails, and then the optional does hold an
    // address.
    EXPECT_FALSE(url.has_value()) << "accepted: " << url->toString().toStdString();
  } else {
    // An ASSERT, because the next line must not read an empty optional.
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->toString().toStdString(), c.opened);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Setting, WebAddress,
    ::testing::Values(AddressCase{"Https", "https://www.rozudud-lottery.example/",
                                  "https://www.rozudud-lottery.example/"},
                      AddressCase{"HttpWithPathAndQuery", "http://lottery.example/games?id=5",
                                  "http://lottery.example/games?id=5"},
                      AddressCase{"UpperCaseScheme", "HTTPS://Lottery.Example/", "https://lottery.example/"},
                      AddressCase{"BlanksAround", "  https://lottery.example/  ", "https://lottery.example/"},
                      AddressCase{"Empty", "", nullptr}, AddressCase{"OnlyBlanks", "   ", nullptr},
                      AddressCase{"LocalFile", "file:///etc/passwd", nullptr},
                      AddressCase{"PlainPath", "/usr/bin/xterm", nullptr},
                      AddressCase{"Script", "javascript:alert(1)", nullptr},
                      AddressCase{"Ftp", "ftp://lottery.example/", nullptr},
                      AddressCase{"Mail", "mailto:someone@lottery.example", nullptr},
                      AddressCase{"NoScheme", "www.lottery.example", nullptr},
                      AddressCase{"NoHost", "https://", nullptr},
                      AddressCase{"SingleSlash", "http:/lottery.example", nullptr},
                      AddressCase{"BlankInHost", "https://lottery example/", nullptr},
                      AddressCase{"LineBreak", "https://lottery.example/\nfile:///etc/passwd", nullptr}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

TEST(HelpPage, IsLookedForBesideTheProgramThenInTheSharedFolder) {
  const GameProfile& profile = profileFor(GameId::Tetravix);
  EXPECT_EQ(profile.helpPage, "quinova-help.html");
  // Only paths are built here, so the folder need not exist. The second candidate lies in
  // share/quinova beside the bin folder, not inside it.
  const QStringList candidates = helpPageCandidates(profile, QStringLiteral("/opt/q/bin"));
  EXPECT_EQ(candidates, (QStringList{QStringLiteral("/opt/q/bin/quinova-help.html"),
                                     QStringLiteral("/opt/q/share/quinova/quinova-help.html")}));
}

// Creates the pages in reverse order of preference, so each step can change the answer only
// through the file just added.
TEST(HelpPage, AddressIsTheFirstPageThatExists) {
  testing::TempFolder temp;
  const QString bin = qs(temp.path() / "prefix" / "bin");
  const QString installed = qs(temp.path() / "prefix" / "share" / "quinova" / "quinova-help.html");
  const QString beside = bin + QStringLiteral("/quinova-help.html");
  const GameProfile& profile = profileFor(GameId::Zentarix);
  QDir().mkpath(bin);

  // Nothing there yet: the installed place, which the browser then reports missing.
  EXPECT_EQ(helpPageUrl(profile, bin), QUrl::fromLocalFile(installed));
  // The address stays the same as before, but now because the page exists and not as a fallback.
  touch(installed);
  EXPECT_EQ(helpPageUrl(profile, bin), QUrl::fromLocalFile(installed));
  // Both pages exist now, and the one beside the program has to win.
  touch(beside);
  EXPECT_EQ(helpPageUrl(profile, bin), QUrl::fromLocalFile(beside));
  EXPECT_TRUE(helpPageUrl(profile, bin).isLocalFile());
}

// Each test runs with its own QUINOVA_DATA and working folder, restored afterwards.
class DataFolder : public ::testing::Test {
 protected:
  // Notes the working folder before a test changes it. The data folder is only named, not created,
  // so a test can see whether the program creates it.
  void SetUp() override {
    saved_ = std::filesystem::current_path();
    base_ = temp_.path() / "data";
    setenv("QUINOVA_DATA", base_.c_str(), 1);
  }
  // Leaves the temporary folder first, since temp_ is destroyed after this and its folder should
  // not be the current one by then.
  void TearDown() override {
    std::filesystem::current_path(saved_);
    unsetenv("QUINOVA_DATA");
  }

  testing::TempFolder temp_;
  std::filesystem::path base_;
  std::filesystem::path saved_;
};

TEST_F(DataFolder, FolderPerProgramUnderTheDataBase) {
  for (const GameProfile& profile : allProfiles())
    EXPECT_EQ(dataFolderFor(profile), qs(base_ / profile.programName)) << profile.programName;
}

// Started in a folder without a history, the program creates its data folder and makes it the
// working folder.
TEST_F(DataFolder, StartedElsewhereMovesIntoTheCreatedDataFolder) {
  const GameProfile& profile = profileFor(GameId::Hexavix);
  const std::filesystem::path home = temp_.path() / "home";
  std::filesystem::create_directories(home);
  // Has to happen before the call below, because the choice depends on the folder the program was
  // started in.
  std::filesystem::current_path(home);

  const DataFolderChoice choice = prepareDataFolder(profile);
  EXPECT_TRUE(choice.problem.isEmpty()) << choice.problem.toStdString();
  EXPECT_TRUE(choice.changed);
  EXPECT_EQ(choice.folder, qs(base_ / "hexavix"));
  EXPECT_EQ(std::filesystem::current_path(), base_ / "hexavix");
  EXPECT_TRUE(std::filesystem::is_directory(base_ / "hexavix"));
}

// A folder that already holds this game's history wins over the data folder, which is then not
// even created.
TEST_F(DataFolder, FolderHoldingTheHistoryIsKept) {
  const GameProfile& profile = profileFor(GameId::Ternavix);
  const std::filesystem::path own = temp_.path() / "own";
  std::filesystem::create_directories(own);
  testing::writeHistory(profile, own, {testing::digitRow(makeDate(2024, 6, 3), {1, 2, 3}, false)});
  std::filesystem::current_path(own);

  const DataFolderChoice choice = prepareDataFolder(profile);
  EXPECT_FALSE(choice.changed);
  EXPECT_EQ(std::filesystem::current_path(), own);
  EXPECT_FALSE(std::filesystem::exists(base_ / "ternavix"));
}

// Checks the failure path: the problem text names the folder that could not be made, and the
// working folder stays where it was.
TEST_F(DataFolder, DataFolderThatCannotBeMadeLeavesTheProgramWhereItIs) {
  const GameProfile& profile = profileFor(GameId::Pentavix);
  // A file where the data base folder should be.
  std::filesystem::create_directories(temp_.path() / "home");
  // With a plain file at this path, no pentavix folder can be created below it.
  touch(qs(base_));
  std::filesystem::current_path(temp_.path() / "home");

  const DataFolderChoice choice = prepareDataFolder(profile);
  EXPECT_FALSE(choice.changed);
  EXPECT_TRUE(choice.problem.contains(qs(base_ / "pentavix"))) << choice.problem.toStdString();
  EXPECT_EQ(std::filesystem::current_path(), temp_.path() / "home");
}

}  // namespace
}  // namespace quinova
