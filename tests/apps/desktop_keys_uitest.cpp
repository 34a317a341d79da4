// The keys of the programs as runApp builds them: the main window's keys act
// only from the main window, the windows it opens keep their own (Ctrl+A
// selects all in Browse, Ctrl+X there ends nothing, Escape closes Search and
// Enter Results), Delete in Browse asks before deleting, Enter in the date
// search's year box leaves the dialog open, and the menus: Help last, every
// entry of History and Analysis with a mnemonic and a key of its own.

#include <QCalendarWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include "apps/common/feature_menus.h"
#include "apps/common/run_app.h"
#include "core/synthetic_history.h"
#include "dialogs/widgets/dialog_windows.h"
#include "dialogs/widgets/enter_results_dialog.h"
#include "dialogs/widgets/search_results_dialog.h"
#include "digit/widgets/digit_main_window.h"
#include "editing/widgets/browse_drawings_window.h"
#include "shell/about_window.h"
#include "shell/program_main_window.h"
#include "store/sample_history_file.h"
#include "support/temp_folder.h"
#include "uisupport/fake_services.h"

using namespace quinova;

Q_DECLARE_METATYPE(quinova::GameId)

namespace {

int visibleAboutWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<AboutWindow*>(w) && w->isVisible()) ++n;
  return n;
}

// A program's main window with its feature menus over a short synthetic
// history, shown and active.
struct Program {
  explicit Program(GameId game) : profile(profileFor(game)) {
    std::int64_t count = 0;
    if (!writeSyntheticHistory(profile, folder.path(), makeDate(2024, 1, 1), makeDate(2024, 3, 31), 5, 0,
                               &count)
             .ok())
      qFatal("no sample history");
    prompts = fakes.prompts;
    made = profile.isDigit() ? makeDigitMainWindow(profile, fakes.take(), folder.path())
                             : makeLottoMainWindow(profile, fakes.take(), folder.path());
    window = qobject_cast<ProgramMainWindow*>(made.get());
    addFeatureMenus(*window);
    window->setProgramEnding([this] { ++ended; });
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) qWarning("main window not active");
  }
  ~Program() { made.reset(); }

  const GameProfile& profile;
  testing::TempFolder folder;
  testing::FakeServices fakes;
  testing::FakePrompts* prompts = nullptr;
  std::unique_ptr<QWidget> made;
  ProgramMainWindow* window = nullptr;
  int ended = 0;
};

// QWidget::isActiveWindow counts a tool window as active while its owner is:
// wait for the window system to give it the keyboard.
void activate(QWidget* w) {
  QVERIFY(QTest::qWaitForWindowExposed(w));
  w->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), w);
}

}  // namespace

class DesktopKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void mainWindowKeysStayInTheMainWindow_data() {
    QTest::addColumn<GameId>("game");
    QTest::newRow("zentarix") << GameId::Zentarix;
    QTest::newRow("tetravix") << GameId::Tetravix;
    QTest::newRow("ternavix") << GameId::Ternavix;
  }
  // In Browse, Ctrl+A selects every row and opens no About window; Ctrl+X
  // ends nothing; Delete asks the Delete... button's question.
  void mainWindowKeysStayInTheMainWindow() {
    QFETCH(GameId, game);
    Program p(game);
    p.window->menuAction(QStringLiteral("mnuHBrowse"))->trigger();
    QPointer<BrowseDrawingsWindow> browse = p.window->findChild<BrowseDrawingsWindow*>();
    QVERIFY(browse);
    activate(browse);
    auto* table = browse->findChild<QTableView*>(QStringLiteral("tblDrawings"));
    QVERIFY(table->model()->rowCount() > 10);
    table->setFocus();

    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(visibleAboutWindows(), 0);
    QCOMPARE(table->selectionModel()->selectedRows().size(), table->model()->rowCount());

    QTest::keyClick(table, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(p.ended, 0);
    QVERIFY(p.window->isVisible());
    QVERIFY(browse && browse->isVisible());

    table->selectRow(0);
    p.prompts->answers.push_back(false);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(p.prompts->shown.size(), std::size_t{1});
    QVERIFY(p.prompts->shown.front().isQuestion);
    QVERIFY(p.prompts->shown.front().text.contains(QStringLiteral("elete")));

    // Back in the main window its keys work as designed.
    activate(p.window);
    QTest::keyClick(p.window, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(visibleAboutWindows(), 1);
    p.window->close();
  }

  // tetravix's Escape in the main window presses Enter Results; in Search it
  // closes Search and opens nothing; in Enter Results it closes that.
  void escapeClosesTheDialogItIsPressedIn() {
    Program p(GameId::Tetravix);
    p.window->menuAction(QStringLiteral("mnuByDate"))->trigger();
    QPointer<SearchResultsDialog> search = openSearchResults(*p.window);
    QVERIFY(search);
    activate(search);
    QTest::keyClick(search->focusWidget() ? search->focusWidget() : search.data(), Qt::Key_Escape);
    QTRY_VERIFY(!search || !search->isVisible());
    QVERIFY(!openEnterResults(*p.window));

    activate(p.window);
    QTest::keyClick(p.window, Qt::Key_Escape);
    QPointer<EnterResultsDialog> entry = openEnterResults(*p.window);
    QVERIFY(entry);
    activate(entry);
    QTest::keyClick(entry->focusWidget() ? entry->focusWidget() : entry.data(), Qt::Key_Escape);
    QTRY_VERIFY(!entry || !entry->isVisible());
    p.window->close();
  }

  // Typing a year in the calendar's year box and pressing Enter sets the
  // year and leaves the dialog open.
  void enterInTheYearBoxKeepsTheSearchOpen() {
    Program p(GameId::Pentavix);
    p.window->menuAction(QStringLiteral("mnuByDate"))->trigger();
    QPointer<SearchResultsDialog> search = openSearchResults(*p.window);
    QVERIFY(search);
    activate(search);
    auto* calendar = search->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"));
    auto* year = calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    QVERIFY(year);
    year->show();
    year->setFocus();
    year->selectAll();
    QTest::keyClicks(year, QStringLiteral("2021"));
    QTest::keyClick(year, Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(search && search->isVisible());
    QCOMPARE(calendar->yearShown(), 2021);
    QVERIFY(p.prompts->shown.empty());
    p.window->close();
  }

  void menusAreReachableByKeys_data() {
    QTest::addColumn<GameId>("game");
    QTest::newRow("hexavix") << GameId::Hexavix;
    QTest::newRow("ternavix") << GameId::Ternavix;
  }
  // Help is the last menu; the designed entries keep their texts; every
  // entry of History and Analysis has a mnemonic; no two entries share a key.
  void menusAreReachableByKeys() {
    QFETCH(GameId, game);
    Program p(game);
    const QList<QAction*> menus = p.window->menuBar()->actions();
    QVERIFY(menus.size() >= 5);
    QCOMPARE(menus.back()->menu()->objectName(), QStringLiteral("mnuHelp"));
    QCOMPARE(p.window->menuAction(QStringLiteral("mnuHAbout"))->text(),
             QStringLiteral("About the RO Rozudud Quinova"));
    QCOMPARE(p.window->menuAction(QStringLiteral("mnuFExit"))->text(), QStringLiteral("Exit"));

    QList<QKeySequence> keys;
    for (const QString& name : {QStringLiteral("mnuHistory"), QStringLiteral("mnuAnalysis")}) {
      auto* menu = p.window->findChild<QMenu*>(name);
      QVERIFY(menu);
      QVERIFY2(menu->title().contains(QLatin1Char('&')), qPrintable(menu->title()));
      for (QAction* entry : menu->actions()) {
        if (entry->isSeparator()) continue;
        QVERIFY2(entry->text().contains(QLatin1Char('&')), qPrintable(entry->text()));
        QVERIFY2(!entry->shortcut().isEmpty(), qPrintable(entry->text()));
      }
    }
    for (QAction* entry : p.window->findChildren<QAction*>())
      if (!entry->shortcut().isEmpty()) keys << entry->shortcut();
    for (QShortcut* shortcut : p.window->findChildren<QShortcut*>()) keys << shortcut->key();
    for (const QKeySequence& k : keys) QVERIFY2(keys.count(k) == 1, qPrintable(k.toString()));

    // Alt+A opens Analysis (its mnemonic), Alt+H the designed Help menu.
    QTest::keyClick(p.window, Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(p.window->findChild<QMenu*>(QStringLiteral("mnuHelp"))->isVisible());
    p.window->findChild<QMenu*>(QStringLiteral("mnuHelp"))->close();
    p.window->close();
  }
};

QTEST_MAIN(DesktopKeysTest)
#include "desktop_keys_uitest.moc"
