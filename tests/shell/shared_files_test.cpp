#include "shell/shared_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <filesystem>

#include "support/temp_folder.h"

namespace quinova {
namespace {

QString qs(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

void touch(const QString& file) {
  QDir().mkpath(QFileInfo(file).absolutePath());
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
}

// The installed layout: <prefix>/bin and <prefix>/share/quinova, for any
// prefix (a package unpacked into a scratch root, a home prefix with a blank).
TEST(SharedFiles, InstalledFileIsFoundFromTheProgramsFolderOfAnyPrefix) {
  testing::TempFolder temp;
  for (const char* prefix : {"root/usr", "home of user/.local"}) {
    const QString bin = qs(temp.path() / prefix / "bin");
    const QString sound = qs(temp.path() / prefix / "share" / "quinova" / "ballpop.wav");
    QDir().mkpath(bin);
    EXPECT_EQ(locateSharedFile(QStringLiteral("ballpop.wav"), bin), QString()) << prefix;
    touch(sound);
    EXPECT_EQ(locateSharedFile(QStringLiteral("ballpop.wav"), bin), sound) << prefix;
    // A file of another name there is not taken for it.
    EXPECT_EQ(locateSharedFile(QStringLiteral("quinova-help.html"), bin), QString()) << prefix;
  }
}

TEST(SharedFiles, FileBesideTheProgramComesFirstAndFoldersAreNotFiles) {
  testing::TempFolder temp;
  const QString bin = qs(temp.path() / "build" / "bin");
  const QString installed = qs(temp.path() / "build" / "share" / "quinova" / "ballpop.wav");
  // A folder of the file's name beside the program is passed over.
  QDir().mkpath(bin + QStringLiteral("/ballpop.wav"));
  touch(installed);
  EXPECT_EQ(locateSharedFile(QStringLiteral("ballpop.wav"), bin), installed);
  QDir(bin).rmdir(QStringLiteral("ballpop.wav"));
  touch(bin + QStringLiteral("/ballpop.wav"));
  EXPECT_EQ(locateSharedFile(QStringLiteral("ballpop.wav"), bin), bin + QStringLiteral("/ballpop.wav"));
}

}  // namespace
}  // namespace quinova
