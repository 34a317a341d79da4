// Ending a program: the main window's unload closes every other window,
// newest first, pentavix's hidden splash window included.

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "core/game_profile.h"
#include "shell/about_window.h"
#include "shell/artwork.h"
#include "shell/splash_window.h"
#include "shell/window_closing.h"

using namespace quinova;

namespace {

// Notes the names of the windows as they receive their close.
class CloseLog : public QObject {
 public:
  QStringList closed;
  void watch(QWidget* w) { w->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) closed << watched->objectName();
    return false;
  }
};

}  // namespace

class WindowClosingTest : public QObject {
  Q_OBJECT

 private slots:
  void closesTheOthersNewestFirst() {
    const GameProfile& profile = profileFor(GameId::Pentavix);
    CloseLog log;
    QWidget main;
    main.setObjectName(QStringLiteral("Pentara"));
    std::unique_ptr<SplashWindow> splash = runSplash(profile, programIcon(profile), [&main] { main.show(); });
    log.watch(splash.get());
    QTest::keyClick(splash.get(), Qt::Key_Space);
    QVERIFY(main.isVisible());

    auto* entry = new QDialog(&main);
    entry->setObjectName(QStringLiteral("frmEnterResults"));
    entry->setAttribute(Qt::WA_DeleteOnClose);
    log.watch(entry);
    entry->show();
    QWidget details;
    details.setObjectName(QStringLiteral("ViewGame"));
    log.watch(&details);
    details.show();
    QPointer<AboutWindow> about = showAbout(&main, profile, main.windowIcon());
    log.watch(about);
    // Shown again later: counts as the most recently opened.
    entry->raise();
    entry->hide();
    entry->show();
    QMenu menu(&main);  // a hidden popup that closes with its owner
    log.watch(&menu);

    closeOtherWindows(&main);
    QCOMPARE(log.closed, (QStringList{QStringLiteral("frmEnterResults"), QStringLiteral("frmAbout"),
                                      QStringLiteral("ViewGame"), QStringLiteral("frmSplash1")}));
    QVERIFY(main.isVisible());
    QVERIFY(!details.isVisible());
    QTRY_VERIFY(about.isNull());
    // After the hand-over the splash accepts its close.
    QVERIFY(!splash->isVisible());
  }
};

QTEST_MAIN(WindowClosingTest)
#include "window_closing_uitest.moc"
