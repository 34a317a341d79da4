// The About window of each program: texts, version, the opener's icon, one
// instance, Close and reopening.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "core/game_profile.h"
#include "shell/about_window.h"
#include "shell/artwork.h"

using namespace quinova;

// Lets a GameId travel through the data columns and QFETCH. Qt requires this macro to stand
// outside any namespace, hence its place here with the qualified name.
Q_DECLARE_METATYPE(quinova::GameId)

namespace {

// Takes the picture out of the label Image1, which must exist. Converting it to one fixed format,
// as iconImage does too, makes the comparison one of pixels and not of storage formats.
QImage shownImage(QWidget* about) {
  return about->findChild<QLabel*>(QStringLiteral("Image1"))
      ->pixmap()
      .toImage()
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Renders the icon at 32 by 32, the size at which it has to match the picture in the window.
QImage iconImage(const QIcon& icon) {
  return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A missing label yields a marker text with its name, so the comparison fails with a readable
// message instead of stopping the run on a null pointer.
QString labelText(QWidget* about, const char* name) {
  auto* label = about->findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the rows for the slot of
// the same name, and cleanup runs after every test and every row.
class AboutTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    // Removes About windows that are still open, so the next test starts without one. For other
    // widgets the cast gives null, and deleting null does nothing.
    for (QWidget* w : QApplication::topLevelWidgets()) delete qobject_cast<AboutWindow*>(w);
  }

  // The titles are listed here because they differ from the program names that label the rows.
  void showsTheProgramsTitleAndVersion_data() {
    QTest::addColumn<GameId>("game");
    QTest::addColumn<QString>("title");
    QTest::newRow("zentarix") << GameId::Zentarix << QStringLiteral("Zentara");
    QTest::newRow("hexavix") << GameId::Hexavix << QStringLiteral("VR Lotto");
    QTest::newRow("pentavix") << GameId::Pentavix << QStringLiteral("VR Pentara");
    QTest::newRow("ternavix") << GameId::Ternavix << QStringLiteral("VR Varu3");
    QTest::newRow("tetravix") << GameId::Tetravix << QStringLiteral("VR Tetrava Lottery");
  }
  void showsTheProgramsTitleAndVersion() {
    QFETCH(GameId, game);
    QFETCH(QString, title);
    const GameProfile& profile = profileFor(game);
    QWidget main;
    main.setWindowIcon(programIcon(profile));
    main.show();

    // The icon is handed over by the opener, so the picture check below compares with the main
    // window's icon.
    AboutWindow* about = showAbout(&main, profile, main.windowIcon());
    QVERIFY(about->isVisible());
    QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about->windowTitle(), QStringLiteral("About the RO Rozudud Quinova"));
    QCOMPARE(labelText(about, "lblAppName"), title);
    QCOMPARE(labelText(about, "lblVersion"), QStringLiteral("Version 2.1e"));
    QCOMPARE(labelText(about, "Label2"), QStringLiteral("RO Rozudud"));
    QCOMPARE(labelText(about, "lblWarning"), QStringLiteral("Quinova"));
    QCOMPARE(about->findChild<QPushButton*>(QStringLiteral("Cancel"))->text(), QStringLiteral("Close"));
    QVERIFY(!about->findChild<QLabel*>(QStringLiteral("imgLogo"))->pixmap().isNull());
    QCOMPARE(shownImage(about), iconImage(main.windowIcon()));
    // A tool window: no task-bar entry, no minimise or maximise button.
    QCOMPARE(about->windowType(), Qt::Tool);
    QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    // It does not block the main window.
    QVERIFY(!about->isModal());
    QVERIFY(!QApplication::activeModalWidget());
  }

  // A second request while the window is open must return the same window, with its picture
  // changed from the Zentarix to the Tetravix icon.
  void existsOnceAndTakesTheLatestOpenersIcon() {
    const GameProfile& profile = profileFor(GameId::Zentarix);
    QWidget main;
    main.show();
    AboutWindow* first = showAbout(&main, profile, programIcon(profile));
    AboutWindow* second = showAbout(&main, profile, programIcon(profileFor(GameId::Tetravix)));
    QCOMPARE(second, first);
    int count = 0;
    // Counts the real top-level windows, because equal pointers alone would not rule out a second,
    // stray window.
    for (QWidget* w : QApplication::topLevelWidgets()) count += qobject_cast<AboutWindow*>(w) ? 1 : 0;
    QCOMPARE(count, 1);
    QCOMPARE(shownImage(first), iconImage(programIcon(profileFor(GameId::Tetravix))));
  }

  void closeUnloadsAndTheNextOpeningStartsAfresh_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Close button") << false;
    QTest::newRow("Escape key") << true;
  }
  void closeUnloadsAndTheNextOpeningStartsAfresh() {
    QFETCH(bool, byEscape);
    const GameProfile& profile = profileFor(GameId::Hexavix);
    QWidget main;
    main.show();
    // The QPointer turns null when the window is destroyed, which lets the test tell hidden from
    // deleted.
    QPointer<AboutWindow> about = showAbout(&main, profile, programIcon(profile));
    if (byEscape) {
      QTest::keyClick(about.data(), Qt::Key_Escape);
    } else {
      QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("Cancel")), Qt::LeftButton);
    }
    QVERIFY(!about->isVisible());
    // Reopened before the closed one is gone: a new window, not the closing one.
    AboutWindow* again = showAbout(&main, profile, programIcon(profile));
    // The old window still exists at this point, so the two addresses can be compared without the
    // risk that the memory was reused.
    QVERIFY(again != about.data());
    // The closed window is deleted later, from the event loop, which this macro keeps running
    // while it waits. The next check shows that the new window survived that deletion.
    QTRY_VERIFY(about.isNull());
    QVERIFY(again->isVisible());
    QCOMPARE(labelText(again, "lblVersion"), QStringLiteral("Version 2.1e"));
  }

  void closesWithItsOpener() {
    const GameProfile& profile = profileFor(GameId::Ternavix);
    // Created on the heap so that the test itself can delete the opener while the About window is
    // open.
    auto* main = new QWidget;
    main->show();
    QPointer<AboutWindow> about = showAbout(main, profile, programIcon(profile));
    delete main;
    // Checked without running the event loop, so the window has to go at once together with its
    // opener.
    QVERIFY(about.isNull());
  }
};

// Supplies main() and the application object. The .moc file has to be included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AboutTest)
#include "about_uitest.moc"
