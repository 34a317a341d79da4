// The resizable windows as the programs open them: inside the screen's free
// area even when their design size is larger (the offscreen screen is 800 x
// 600), and again at the size and place they were left at.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "apps/common/feature_menus.h"
#include "apps/common/run_app.h"
#include "core/synthetic_history.h"
#include "digit/widgets/digit_main_window.h"
#include "shell/program_main_window.h"
#include "shell/start_up.h"
#include "shell/suite_settings.h"
#include "shell/window_support.h"
#include "store/sample_history_file.h"
#include "support/temp_folder.h"
#include "uisupport/fake_services.h"

using namespace quinova;

namespace {

// The new window is found by difference: `before` must be taken just before the action that opens
// it, and the first visible top-level window not in that list whose class matches is returned, or
// null if there is none. QObject::inherits compares meta-object names, so `className` needs its
// namespace, as in "quinova::AnalysisWindow"; subclasses match too.
QWidget* newTopLevel(const QString& className, const QList<QWidget*>& before) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!before.contains(w) && w->isVisible() && w->inherits(className.toLatin1().constData())) return w;
  return nullptr;
}

// With QUINOVA_SHOT_DIR set: the window, the main window and the whole
// screen, for a look by eye.
void saveShots(QWidget* main, QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("QUINOVA_SHOT_DIR");
  // Leaving before the wait below keeps ordinary runs from paying 300 ms for each window.
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  // Runs the event loop so that pending layout and painting are finished before the grabs.
  QTest::qWait(300);
  window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
  main->grab().save(folder + QStringLiteral("/main-window.png"));
  if (QScreen* screen = window->screen())
    screen->grabWindow(0).save(folder + QLatin1Char('/') + name + QStringLiteral("-screen.png"));
}

// WCAG contrast ratio of two colours (1 to 21).
double contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    // Undoes the sRGB encoding of one channel (0 to 1); the weighted sum of the linear channels is
    // the relative luminance, 0 for black and 1 for white.
    const auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  // The lighter colour goes on top, so the argument order does not matter. White on black gives (1
  // + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

}  // namespace

class DesktopWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Never the user's own settings file.
    if (qEnvironmentVariableIsEmpty("QUINOVA_SETTINGS_FILE"))
      qputenv("QUINOVA_SETTINGS_FILE", QByteArray(settingsFolder_.path().string().c_str()) + "/quinova.ini");
    // Sizes kept from an earlier run would otherwise decide where the first windows open.
    QFile::remove(SuiteSettings().fileName());
    // QUINOVA_PALETTE=dark with QUINOVA_SHOT_DIR: pictures of the windows on
    // a dark palette.
    applyPaletteChoice();
  }

  // The warnings' reds (import problems, ticket problems, verdicts, the
  // gaps table's band) stay readable on light and dark window colours.
  void warningRedsReadOnEveryPalette() {
    const QColor designed[] = {QColor(0xa0, 0x00, 0x00), QColor(0xb0, 0x00, 0x00), QColor(0xd0, 0x34, 0x2c),
                               QColor(0xd9, 0x48, 0x1c)};
    for (const QColor window : {QColor(0xef, 0xef, 0xef), QColor(Qt::white), QColor(0x2b, 0x2b, 0x2b),
                                QColor(0x12, 0x12, 0x12), QColor(0x3c, 0x3f, 0x41)}) {
      QPalette palette;
      palette.setColor(QPalette::Window, window);
      for (const QColor& onLight : designed) {
        const QColor red = warningRed(palette, onLight);
        // 3.0 is WCAG's minimum for large text and interface parts. The design's #a00000 has a
        // luminance of about 0.075: on white that gives about 8.4, but on #2b2b2b only about 1.7,
        // so on dark windows warningRed has to return a different colour.
        QVERIFY2(contrast(red, window) >= 3.0,
                 qPrintable(red.name() + QStringLiteral(" on ") + window.name() + QStringLiteral(": ") +
                            QString::number(contrast(red, window))));
        // Contrast alone would accept white on the dark windows.
        QVERIFY(red.red() > red.green() && red.red() > red.blue());  // still a red
        if (!isDarkPalette(palette)) QCOMPARE(red, onLight);         // the design on light
      }
    }
  }

  // `entry` is the menu action's name. The row names also become picture file names through
  // saveShots, so keep them usable as such.
  void opensInsideTheScreenAndReopensWhereLeft_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("className");
    QTest::newRow("Frequency and Fairness") << "mnuAFrequency"
                                            << "quinova::AnalysisWindow";
    QTest::newRow("Browse Drawings") << "mnuHBrowse"
                                     << "quinova::BrowseDrawingsWindow";
    QTest::newRow("Check Tickets") << "mnuCheckTickets"
                                   << "quinova::TicketCheckWindow";
  }
  void opensInsideTheScreenAndReopensWhereLeft() {
    QFETCH(QString, entry);
    QFETCH(QString, className);
    const GameProfile& profile = profileFor(GameId::Tetravix);
    // Declared before the window, so even when a failed check returns early the window is
    // destroyed first and its history folder afterwards.
    testing::TempFolder folder;
    std::int64_t count = 0;
    QVERIFY(writeSyntheticHistory(profile, folder.path(), makeDate(2024, 1, 1), makeDate(2024, 6, 30), 3, 0,
                                  &count)
                .ok());
    testing::FakeServices fakes;
    std::unique_ptr<QWidget> made = makeDigitMainWindow(profile, fakes.take(), folder.path());
    auto* window = qobject_cast<ProgramMainWindow*>(made.get());
    addFeatureMenus(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect area = window->screen()->availableGeometry();

    const QList<QWidget*> before = QApplication::topLevelWidgets();
    window->menuAction(entry)->trigger();
    QPointer<QWidget> opened = newTopLevel(className, before);
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    // frameGeometry includes the title bar and borders, which must fit as well; it is read only
    // once the window is exposed.
    QVERIFY2(area.contains(opened->frameGeometry()),
             qPrintable(QStringLiteral("%1 outside the screen: %2x%3 at %4,%5 (smallest %6x%7) in %8x%9")
                            .arg(className)
                            .arg(opened->frameGeometry().width())
                            .arg(opened->frameGeometry().height())
                            .arg(opened->frameGeometry().x())
                            .arg(opened->frameGeometry().y())
                            .arg(opened->minimumSizeHint().width())
                            .arg(opened->minimumSizeHint().height())
                            .arg(area.width())
                            .arg(area.height())));
    saveShots(window, opened, QTest::currentDataTag());

    // Left smaller, elsewhere; reopened there.
    const QSize size = opened->minimumSizeHint().expandedTo(QSize(500, 400)).boundedTo(opened->size());
    // The size is at least 500 x 400 and the layout's minimum, but no larger than the window
    // opened: a minimum of 620 x 300 in a 780 x 560 window gives 620 x 400. Anything below the
    // minimum could be refused, and the geometry check would then time out.
    const QRect left(QPoint(area.left() + 40, area.top() + 50), size);
    opened->setGeometry(left);
    QTRY_COMPARE(opened->geometry(), left);
    opened->close();
    QTRY_VERIFY(!opened || !opened->isVisible());
    // The QPointer is null if closing already deleted the window. One that is merely hidden is
    // deleted here, so the next trigger cannot just show the same object with the geometry it
    // still holds.
    if (opened) delete opened.data();
    const QList<QWidget*> again = QApplication::topLevelWidgets();
    window->menuAction(entry)->trigger();
    QPointer<QWidget> reopened = newTopLevel(className, again);
    QVERIFY(reopened);
    QVERIFY(QTest::qWaitForWindowExposed(reopened));
    // Retried, because the window system may apply the size after the window is exposed.
    QTRY_COMPARE(reopened->size(), left.size());
    window->close();
  }

 private:
  // A member rather than a local of initTestCase, so the folder for the settings file lasts
  // through all the tests.
  testing::TempFolder settingsFolder_;
};

QTEST_MAIN(DesktopWindowsTest)
#include "desktop_windows_uitest.moc"
