// pentavix's splash window: its texts, and the hand-over to the main window
// by the timer, a key or a click, each exactly once.

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "core/game_profile.h"
#include "shell/artwork.h"
#include "shell/splash_window.h"

using namespace quinova;

// Shows pentavix's splash window with a plain widget as the main window and checks that each way
// of leaving the splash opens that window once. Run passes runSplash a callback that counts and
// shows the main window, and the tests read the counter and the visibility of both windows. Tests
// that must not meet the timer use the full delay, while those about the timer or a second opening
// use a short one and then wait past it.
class SplashTest : public QObject {
  Q_OBJECT

 private:
  const GameProfile& pentavix() { return profileFor(GameId::Pentavix); }

  // A splash window with a stand-in main window that counts its showings.
  struct Run {
    // Declared before splash and therefore destroyed after it, so the callback's target exists for
    // as long as the splash does.
    QWidget main;
    int shown = 0;
    std::unique_ptr<SplashWindow> splash;

    Run(const GameProfile& profile, int handOverMs) {
      // The callback holds a pointer to this Run, so the object must stay where it was built; its
      // widget and unique_ptr members already rule out copying.
      splash = runSplash(
          profile, programIcon(profile),
          [this] {
            ++shown;
            main.show();
          },
          handOverMs);
    }
  };

 private slots:
  void showsTheSuiteAndTheProgram() {
    Run run(pentavix(), SplashWindow::kHandOverMs);
    SplashWindow* s = run.splash.get();
    QCOMPARE(s->objectName(), QStringLiteral("frmSplash1"));
    QVERIFY(s->isVisible());
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("RO Rozudud"));
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("lblWarning"))->text(), QStringLiteral("Quinova"));
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("lblAppName"))->text(), QStringLiteral("VR Pentara"));
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 2.1"));
    QVERIFY(!s->findChild<QLabel*>(QStringLiteral("imgLogo"))->pixmap().isNull());
    QVERIFY(!s->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
    QVERIFY(s->findChild<QWidget*>(QStringLiteral("Frame1")));
    // No caption, not in the task bar.
    QVERIFY(s->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(s->windowType(), Qt::SplashScreen);
  }

  void timerRunsFiveSecondsFromLoading() {
    Run run(pentavix(), SplashWindow::kHandOverMs);
    auto* timer = run.splash->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    // Written as a number on purpose to the test: a changed kHandOverMs fails here, whereas
    // comparing with the constant would pass.
    QCOMPARE(timer->interval(), 5000);
    QVERIFY(timer->isActive());
    QCOMPARE(run.shown, 0);
    QVERIFY(!run.main.isVisible());
  }

  void timerHandsOverOnce() {
    Run run(pentavix(), 40);
    // Polls for up to two seconds, so a slow machine does not fail a 40 ms timer.
    QTRY_COMPARE_WITH_TIMEOUT(run.shown, 1, 2000);
    QVERIFY(run.main.isVisible());
    QVERIFY(!run.splash->isVisible());
    QVERIFY(run.splash->handedOver());
    // Long enough for three more rounds of 40 ms, so a repeating timer would raise the count above
    // 1.
    QTest::qWait(150);
    QCOMPARE(run.shown, 1);
    QVERIFY(!run.splash->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
  }

  void keyOrClickHandsOverAtOnceAndOnlyOnce_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("key") << QStringLiteral("key");
    QTest::newRow("modifier key alone") << QStringLiteral("shift");
    QTest::newRow("click on the frame") << QStringLiteral("frame");
    // For this row the value is also the object name of the widget to click; "frame" is translated
    // to Frame1 below.
    QTest::newRow("click on the logo") << QStringLiteral("imgLogo");
  }
  void keyOrClickHandsOverAtOnceAndOnlyOnce() {
    QFETCH(QString, how);
    // A short timer, so that a second opening by the timer would show here.
    Run run(pentavix(), 60);
    SplashWindow* s = run.splash.get();
    if (how == QLatin1String("key")) {
      QTest::keyClick(s, Qt::Key_Space);
    } else if (how == QLatin1String("shift")) {
      QTest::keyClick(s, Qt::Key_Shift);
    } else {
      QWidget* target =
          s->findChild<QWidget*>(how == QLatin1String("frame") ? QStringLiteral("Frame1") : how);
      QVERIFY(target);
      QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Checked without waiting, because the hand-over must happen while the input event is being
    // handled.
    QCOMPARE(run.shown, 1);
    QVERIFY(!s->isVisible());
    QVERIFY(!s->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    // Neither the timer nor more input opens it again.
    QTest::qWait(200);
    QTest::keyClick(s, Qt::Key_Return);
    QTest::mouseClick(s->findChild<QWidget*>(QStringLiteral("Frame1")), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(run.shown, 1);
    QVERIFY(!s->isVisible());
  }

  void releaseOffTheFrameIsNoClick() {
    Run run(pentavix(), SplashWindow::kHandOverMs);
    QWidget* frame = run.splash->findChild<QWidget*>(QStringLiteral("Frame1"));
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(5, 5));
    // The point is in the frame's own coordinates, so negative values lie outside it. A press
    // inside followed by a release there must leave the splash open.
    QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(run.shown, 0);
    QVERIFY(run.splash->isVisible());
  }

  // The window manager's close key before the hand-over must not end the
  // program with nothing on the screen.
  void closeRequestBeforeHandOverHandsOver() {
    Run run(pentavix(), SplashWindow::kHandOverMs);
    run.splash->close();
    QCOMPARE(run.shown, 1);
    QVERIFY(!run.splash->isVisible());
    QVERIFY(run.main.isVisible());
  }
};

QTEST_MAIN(SplashTest)
#include "splash_uitest.moc"
