// Opening the help page and the home page: what reaches the browser, the
// refused setting, a browser that cannot be started, and the home-page picture.

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "core/game_profile.h"
#include "shell/home_page_picture.h"
#include "shell/launches.h"
#include "shell/suite_settings.h"
#include "uisupport/fake_services.h"

using namespace quinova;
using quinova::testing::FakeServices;

// Opens the help page and the home page against recording fakes, so no browser starts and the
// tests read back which addresses and prompts arrived. init renews the fakes and removes the
// settings file, then a test hands services_ to the code under test and inspects the outcome
// through fakes_. settingsWith prepares the home-page address in an ini file inside a temporary
// folder that the tests share. The last three tests do the same through HomePagePicture, with
// simulated mouse input.
class LaunchesTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  // Stays in use after take() has filled services_: the tests read urls and prompts through it, so
  // both pointers are renewed together.
  std::unique_ptr<FakeServices> fakes_;
  std::unique_ptr<Services> services_;

  // A null address writes nothing and leaves the setting absent, while an empty but non-null one
  // is stored. The "unset" and "empty" rows depend on that difference.
  SuiteSettings settingsWith(const QString& address) {
    SuiteSettings settings(dir_.filePath(QStringLiteral("quinova.ini")));
    if (!address.isNull()) settings.setHomePageAddress(address);
    return settings;
  }

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    // Qt Test calls init before each data row too, and dir_ outlives them all. Without the
    // removal, an address stored by one row would still be there for the "unset" row.
    QFile::remove(dir_.filePath(QStringLiteral("quinova.ini")));
    fakes_ = std::make_unique<FakeServices>();
    services_ = fakes_->take();
  }

  void helpPageGoesToTheBrowserAsAFileAddress() {
    const GameProfile& profile = profileFor(GameId::Tetravix);
    QVERIFY(openHelpPage(*services_, profile, nullptr));
    QCOMPARE(fakes_->urls->opened.size(), std::size_t{1});
    const QUrl url = fakes_->urls->opened.front();
    QVERIFY(url.isLocalFile());
    QCOMPARE(url, helpPageUrl(profile));
    QVERIFY(url.toLocalFile().endsWith(QStringLiteral("/quinova-help.html")));
    QVERIFY(fakes_->prompts->shown.empty());
  }

  void homePageComesFromTheSettingWithTheBuiltInDefault_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("opened");
    QTest::newRow("unset") << QString() << QStringLiteral("https://www.rozudud-lottery.example/");
    QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("https://www.rozudud-lottery.example/");
    QTest::newRow("https") << QStringLiteral("https://lottery.example/home")
                           << QStringLiteral("https://lottery.example/home");
    QTest::newRow("http") << QStringLiteral("http://lottery.example/")
                          << QStringLiteral("http://lottery.example/");
  }
  void homePageComesFromTheSettingWithTheBuiltInDefault() {
    QFETCH(QString, setting);
    QFETCH(QString, opened);
    QVERIFY(openHomePage(*services_, profileFor(GameId::Zentarix), nullptr, settingsWith(setting)));
    QCOMPARE(fakes_->urls->opened.size(), std::size_t{1});
    QCOMPARE(fakes_->urls->opened.front(), QUrl(opened));
    QVERIFY(fakes_->prompts->shown.empty());
  }

  void settingThatIsNoWebAddressIsRefused_data() {
    QTest::addColumn<QString>("setting");
    QTest::newRow("local file") << QStringLiteral("file:///usr/bin/xterm");
    QTest::newRow("path") << QStringLiteral("/usr/bin/xterm");
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)");
    QTest::newRow("no scheme") << QStringLiteral("www.lottery.example");
  }
  void settingThatIsNoWebAddressIsRefused() {
    QFETCH(QString, setting);
    // Kept in a variable because the message is checked against its file name below.
    const SuiteSettings settings = settingsWith(setting);
    QVERIFY(!openHomePage(*services_, profileFor(GameId::Hexavix), nullptr, settings));
    QVERIFY(fakes_->urls->opened.empty());
    QCOMPARE(fakes_->prompts->shown.size(), std::size_t{1});
    const auto& shown = fakes_->prompts->shown.front();
    QCOMPARE(shown.title, QStringLiteral("VR Lotto"));
    // The message has to quote the refused value, show the expected form and name the settings
    // file, so that the user can correct the entry.
    QVERIFY2(shown.text.contains(setting), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(QStringLiteral("http://")), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(QDir::toNativeSeparators(settings.fileName())), qPrintable(shown.text));
    QVERIFY(!shown.isQuestion);
  }

  void browserThatCannotStartIsReportedWithTheAddress() {
    // The fake still records each address but reports failure, hence two opened entries although
    // both calls return false.
    fakes_->urls->succeed = false;
    const GameProfile& profile = profileFor(GameId::Ternavix);
    QVERIFY(!openHomePage(*services_, profile, nullptr,
                          settingsWith(QStringLiteral("https://lottery.example/x"))));
    QVERIFY(!openHelpPage(*services_, profile, nullptr));
    QCOMPARE(fakes_->urls->opened.size(), std::size_t{2});
    QCOMPARE(fakes_->prompts->shown.size(), std::size_t{2});
    QVERIFY(fakes_->prompts->shown[0].text.contains(QStringLiteral("https://lottery.example/x")));
    QVERIFY(fakes_->prompts->shown[1].text.contains(helpPageUrl(profile).toLocalFile()));
    for (const auto& shown : fakes_->prompts->shown) QCOMPARE(shown.title, QStringLiteral("VR Varu3"));
  }

  void clickablePictureOpensTheHomePageAtEachClick() {
    HomePagePicture picture;
    // At 80 by 33 the points (10,10) and (40,20) lie inside the picture, and the release at x =
    // 120 lies beside it.
    picture.resize(80, 33);
    picture.setToolTip(QStringLiteral("Click here to go to Official RO Rozudud Home Page"));
    // The settings are a temporary that is gone before the first click, so the picture must keep
    // what it needs from them.
    picture.openHomePageOnClick(*services_, profileFor(GameId::Pentavix),
                                settingsWith(QStringLiteral("https://lottery.example/")));
    picture.show();
    QVERIFY(picture.isClickable());
    QCOMPARE(picture.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!picture.pixmap().isNull());
    QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(40, 20));
    QCOMPARE(fakes_->urls->opened.size(), std::size_t{2});
    QCOMPARE(fakes_->urls->opened[1], QUrl(QStringLiteral("https://lottery.example/")));
    // Let go beside the picture: no click.
    QTest::mousePress(&picture, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&picture, Qt::LeftButton, {}, QPoint(120, 10));
    QCOMPARE(fakes_->urls->opened.size(), std::size_t{2});
  }

  void decorationPictureDoesNothing() {
    HomePagePicture picture;
    picture.resize(80, 33);
    picture.show();
    int clicks = 0;
    connect(&picture, &HomePagePicture::clicked, this, [&clicks] { ++clicks; });
    QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks, 0);
    // Qt sets this attribute when a widget gets a cursor of its own, so its absence shows that no
    // pointing hand was set.
    QVERIFY(!picture.testAttribute(Qt::WA_SetCursor));
    QVERIFY(!picture.pixmap().isNull());
  }

  void pictureFollowsItsSize() {
    HomePagePicture picture;
    picture.resize(102, 62);
    picture.show();
    // Divides out the screen's scale: at a factor of 2, a pixmap 204 pixels wide counts as 102.
    const QSize shown = picture.pixmap().deviceIndependentSize().toSize();
    QVERIFY(shown.width() <= 102 && shown.height() <= 62);
    // With the line above, this means the picture fits inside the widget and touches the limit in
    // at least one direction, so it is neither cropped nor needlessly small.
    QVERIFY(shown.width() == 102 || shown.height() == 62);
  }
};

QTEST_MAIN(LaunchesTest)
#include "launches_uitest.moc"
