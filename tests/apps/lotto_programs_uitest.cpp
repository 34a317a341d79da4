// The three lotto programs as runApp builds them, on a synthetic history:
// each opens, loads, shows the overdue order and a drawing; pentavix's
// splash window hands over to the main window exactly once. With
// QUINOVA_SHOT_DIR set, pictures of each step are saved there for a look by
// eye. Also the ball sound: the file beside the programs.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "apps/common/run_app.h"
#include "core/synthetic_history.h"
#include "lotto/widgets/lotto_main_window.h"
#include "shell/window_support.h"
#include "store/sample_history_file.h"
#include "support/temp_folder.h"
#include "uisupport/fake_services.h"

using namespace quinova;

Q_DECLARE_METATYPE(quinova::GameId)

namespace {

void saveShot(QWidget* widget, const QString& name) {
  const QString folder = qEnvironmentVariable("QUINOVA_SHOT_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  QCoreApplication::processEvents();  // pending layout, such as scroll bars
  widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QString resourcesFolder() {
  // The tests know the source tree through their data folder, tests/golden.
  return QDir(qEnvironmentVariable("QUINOVA_TEST_DATA")).absoluteFilePath(QStringLiteral("../../resources"));
}

// Counts the times a window is shown.
class ShowCounter final : public QObject {
 public:
  int shows = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shows;
    return false;
  }
};

}  // namespace

class LottoProgramsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installDesignFontSubstitutes(); }

  void opensLoadsAndLooksUp_data() {
    QTest::addColumn<GameId>("game");
    QTest::newRow("zentarix") << GameId::Zentarix;
    QTest::newRow("hexavix") << GameId::Hexavix;
    QTest::newRow("pentavix") << GameId::Pentavix;
  }
  void opensLoadsAndLooksUp() {
    QFETCH(GameId, game);
    const GameProfile& profile = profileFor(game);
    testing::TempFolder folder;
    std::int64_t count = 0;
    QVERIFY(writeSyntheticHistory(profile, folder.path(), makeDate(2022, 1, 1), makeDate(2024, 12, 31), 7, 0,
                                  &count)
                .ok());
    QVERIFY(count > 100);
    testing::FakeServices fakes;
    std::unique_ptr<QWidget> made = makeLottoMainWindow(profile, fakes.take(), folder.path());
    auto* window = qobject_cast<LottoMainWindow*>(made.get());
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString name = QString::fromStdString(profile.programName);
    saveShot(window, name + QStringLiteral("-1-start"));

    window->button(QStringLiteral("History"))->click();
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("Games"))
                ->text()
                .endsWith(QString::number(count).right(3)));
    QCOMPARE(window->list1()->rowCount(), profile.highNumber);
    QVERIFY(!window->findChild<QLabel*>(QStringLiteral("Label1_0"))->text().isEmpty());
    QVERIFY(window->statusPanel(2)->text().contains(QStringLiteral("SYNTHETIC")));
    saveShot(window, name + QStringLiteral("-2-history"));

    window->button(QStringLiteral("Overdue"))->click();
    saveShot(window, name + QStringLiteral("-3-overdue"));

    window->model().selectDate(window->list1()->lastDrawnOfRow(0));
    window->ShowDrawingOfDate(DetailList::Main);
    QVERIFY(window->viewGame());
    QVERIFY(QTest::qWaitForWindowExposed(window->viewGame()));
    QVERIFY(window->viewGame()->findChild<QLineEdit*>(QStringLiteral("Text1"))->text() !=
            QStringLiteral("?"));
    saveShot(window->viewGame(), name + QStringLiteral("-4-viewgame"));
    QVERIFY(fakes.prompts->shown.empty());
    window->close();
  }

  // pentavix opens on its splash window; a key, a click on its frame or its
  // timer shows the main window, once, and the splash stays hidden. The
  // other programs open on their main window at once.
  void firstWindow_data() {
    QTest::addColumn<GameId>("game");
    QTest::addColumn<QString>("handOver");
    QTest::newRow("pentavix key") << GameId::Pentavix << QStringLiteral("key");
    QTest::newRow("pentavix click") << GameId::Pentavix << QStringLiteral("click");
    QTest::newRow("pentavix timer") << GameId::Pentavix << QStringLiteral("timer");
    QTest::newRow("zentarix") << GameId::Zentarix << QString();
    QTest::newRow("hexavix") << GameId::Hexavix << QString();
  }
  void firstWindow() {
    QFETCH(GameId, game);
    QFETCH(QString, handOver);
    const GameProfile& profile = profileFor(game);
    testing::TempFolder folder;
    testing::FakeServices fakes;
    std::unique_ptr<QWidget> window = makeLottoMainWindow(profile, fakes.take(), folder.path());
    ShowCounter counter;
    window->installEventFilter(&counter);
    AppOptions options;
    options.splashFirst = game == GameId::Pentavix;
    options.splashMs = handOver == QStringLiteral("timer") ? 200 : 60'000;
    const std::unique_ptr<SplashWindow> splash = showFirstWindow(*window, profile, options);
    if (!options.splashFirst) {
      QVERIFY(!splash);
      QVERIFY(window->isVisible());
      QCOMPARE(counter.shows, 1);
      return;
    }
    QVERIFY(splash);
    QCOMPARE(splash->objectName(), QStringLiteral("frmSplash1"));
    QVERIFY(QTest::qWaitForWindowExposed(splash.get()));
    QVERIFY(!window->isVisible());
    saveShot(splash.get(), QStringLiteral("pentavix-0-splash"));

    if (handOver == QStringLiteral("key")) {
      QTest::keyClick(splash.get(), Qt::Key_Space);
    } else if (handOver == QStringLiteral("click")) {
      QTest::mouseClick(splash->findChild<QFrame*>(QStringLiteral("Frame1")), Qt::LeftButton);
    } else {
      QTest::qWait(50);
      QVERIFY(!window->isVisible());  // not before its time
    }
    QTRY_VERIFY(window->isVisible());
    QVERIFY(!splash->isVisible());
    QCOMPARE(counter.shows, 1);

    // Nothing hands over again: not the timer, not another key.
    window->hide();
    QTest::keyClick(splash.get(), Qt::Key_Space);
    QTest::qWait(300);
    QVERIFY(!window->isVisible());
    QCOMPARE(counter.shows, 1);
    QVERIFY(!splash->isVisible());
    // The main window's closing closes the hidden splash too.
    window->show();
    window->close();
    QVERIFY(!splash->isVisible());
  }

  // The built programs themselves start and keep running on a history in
  // their working folder. The build makes them with this test, so a missing
  // one is a failure.
  void builtProgramsStart_data() {
    QTest::addColumn<GameId>("game");
    QTest::newRow("zentarix") << GameId::Zentarix;
    QTest::newRow("hexavix") << GameId::Hexavix;
    QTest::newRow("pentavix") << GameId::Pentavix;
  }
  void builtProgramsStart() {
    QFETCH(GameId, game);
    const GameProfile& profile = profileFor(game);
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/") +
                            QString::fromStdString(profile.programName);
    QVERIFY2(QFileInfo::exists(program),
             qPrintable(QStringLiteral("the program %1 is not built").arg(program)));
    testing::TempFolder folder;
    std::int64_t count = 0;
    QVERIFY(writeSyntheticHistory(profile, folder.path(), makeDate(2024, 1, 1), makeDate(2024, 3, 31), 3, 0,
                                  &count)
                .ok());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUINOVA_DATA"), QString::fromStdString(folder.path().string()));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(folder.path().string()));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(folder.path().string()));
    process.start(program, {});
    QVERIFY(process.waitForStarted(10000));
    // Still running after a while: it opened its window and waits for the user.
    QVERIFY2(!process.waitForFinished(1500), process.readAllStandardError().constData());
    process.kill();
    process.waitForFinished(5000);
    QVERIFY(QFileInfo::exists(QString::fromStdString((folder.path() / profile.databaseFile).string())));
  }

  void ballSoundIsAShortWave() {
    QFile file(resourcesFolder() + QStringLiteral("/ballpop.wav"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray data = file.readAll();
    QVERIFY(data.size() > 44);
    QCOMPARE(data.mid(0, 4), QByteArray("RIFF"));
    QCOMPARE(data.mid(8, 8), QByteArray("WAVEfmt "));
    const auto u32 = [&](int at) {
      return static_cast<quint32>(static_cast<unsigned char>(data[at])) |
             static_cast<quint32>(static_cast<unsigned char>(data[at + 1])) << 8 |
             static_cast<quint32>(static_cast<unsigned char>(data[at + 2])) << 16 |
             static_cast<quint32>(static_cast<unsigned char>(data[at + 3])) << 24;
    };
    const double seconds = static_cast<double>(data.size() - 44) / u32(28);  // bytes per second
    QVERIFY(seconds > 0.05);
    QVERIFY(seconds < 0.5);
  }
};

QTEST_MAIN(LottoProgramsTest)
#include "lotto_programs_uitest.moc"
