// The lotto main window's links to the rest of the program, offscreen with
// fake services: Enter Results and Search open their dialogs once, an append
// marks the history stale (also during a pick), print asks first and hands
// the history's report to the printer whatever is on screen, help and home
// page go to the right addresses, About shows, and closing the window closes
// every other window.

#include <QAction>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include "dialogs/widgets/dialog_parts.h"
#include "dialogs/widgets/dialog_windows.h"
#include "dialogs/widgets/enter_results_dialog.h"
#include "dialogs/widgets/search_results_dialog.h"
#include "lotto/summary_report.h"
#include "lotto/widgets/lotto_report_actions.h"
#include "lotto_window_harness.h"
#include "shell/about_window.h"
#include "shell/home_page_picture.h"
#include "shell/launches.h"
#include "shell/suite_settings.h"
#include "shell/window_closing.h"
#include "uisupport/fake_report_printer.h"

using namespace quinova;
using quinova::testing::addLottoPrograms;
using quinova::testing::FakeReportPrinter;
using quinova::testing::HeldSound;
using quinova::testing::LottoWindowHarness;

namespace {

// A drawing day of each game on or before the fake clock's today
// (Tuesday 12/15/2026), after the test history.
Date appendDate(GameId game) {
  return game == GameId::Hexavix ? makeDate(2026, 12, 12) : makeDate(2026, 12, 15);
}

QStringList appendNumbers(GameId game) {
  switch (game) {
    case GameId::Zentarix:
      return {"5", "12", "23", "34", "45", "12"};
    case GameId::Hexavix:
      return {"1", "2", "3", "4", "5", "6", "59"};
    default:
      return {"7", "2", "3", "4", "39"};
  }
}

// Enters one drawing through the open entry dialog and answers No to
// taking another.
void appendThroughDialog(LottoWindowHarness& h, EnterResultsDialog* dialog) {
  const QDate date = toQDate(appendDate(h.profile.id));
  dialog->calendar()->setSelectedDate(date);
  emit dialog->calendar()->clicked(date);
  const QStringList numbers = appendNumbers(h.profile.id);
  for (int i = 0; i < numbers.size(); ++i) dialog->box(i)->setText(numbers[i]);
  h.fakes.prompts->answers = {false};
  dialog->updateButton()->setFocus(Qt::MouseFocusReason);
  QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
}

template <class Dialog>
int visibleCount(const QWidget& w) {
  int n = 0;
  for (Dialog* d : w.findChildren<Dialog*>())
    if (d->isVisible()) ++n;
  return n;
}

}  // namespace

class LottoWindowWiringTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    trackWindowOrder();
  }

  void dialogsOpenOnce_data() { addLottoPrograms(); }
  void dialogsOpenOnce() {
    QFETCH(GameId, game);
    LottoWindowHarness h(game);
    LottoMainWindow& w = h.open();  // before any load: both work
    h.button("EnterResults")->click();
    h.button("EnterResults")->click();
    QCOMPARE(visibleCount<EnterResultsDialog>(w), 1);
    QVERIFY(openEnterResults(w));
    w.menuAction(QStringLiteral("mnuByDate"))->trigger();
    w.menuAction(QStringLiteral("mnuByDate"))->trigger();
    QCOMPARE(visibleCount<SearchResultsDialog>(w), 1);
    QCOMPARE(visibleCount<EnterResultsDialog>(w), 1);
    QVERIFY(h.fakes.prompts->shown.empty());

    // pentavix's Escape opens the entry dialog (again, after a close).
    openEnterResults(w)->close();
    QTRY_VERIFY(!openEnterResults(w));
    w.activateWindow();
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(openEnterResults(w) != nullptr, game == GameId::Pentavix);
  }

  void appendMarksTheHistoryStale_data() { addLottoPrograms(); }
  void appendMarksTheHistoryStale() {
    QFETCH(GameId, game);
    LottoWindowHarness h(game);
    LottoMainWindow& w = h.openLoaded();
    QVERIFY(!h.enabled("History"));
    const std::int32_t before = w.model().stats().historyGameCount;
    QCOMPARE(std::int64_t{before}, h.historyCount);
    QSignalSpy stale(&w, &LottoMainWindow::historyStaleMarked);
    h.button("EnterResults")->click();
    EnterResultsDialog* dialog = openEnterResults(w);
    QVERIFY(dialog);
    appendThroughDialog(h, dialog);
    QCOMPARE(stale.count(), 1);
    QVERIFY(w.model().historyStale());
    QVERIFY(h.enabled("History"));
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});  // the "another?" question only
    // The next History press reads the history again, the new drawing with it.
    h.button("History")->click();
    QCOMPARE(w.model().stats().historyGameCount, before + 1);
    QCOMPARE(w.model().stats().lastGameDate, appendDate(game));
    QVERIFY(!w.model().historyStale());
    QVERIFY(!h.enabled("History"));
  }

  // An append while a pick is revealed: History stays off until the pick
  // is done, then comes back and reloads.
  void appendDuringAPick() {
    LottoWindowHarness h(GameId::Zentarix);
    HeldSound* sound = h.holdSound();
    LottoMainWindow& w = h.openLoaded();
    h.button("QuickPick")->click();
    QVERIFY(w.pickRunning());
    w.markHistoryStale();  // as the entry dialog does after an append
    QVERIFY(!h.enabled("History"));
    QVERIFY(h.releaseUntilShown(*sound));
    QVERIFY(h.enabled("History"));
    QVERIFY(w.model().historyStale());
  }

  void printAsksAndPrintsTheHistory_data() { addLottoPrograms(); }
  void printAsksAndPrintsTheHistory() {
    QFETCH(GameId, game);
    LottoWindowHarness h(game);
    LottoMainWindow& w = h.open();
    FakeReportPrinter* fake = h.usePrinterFake();
    QAction* print = w.menuAction(QStringLiteral("mnuFPrint"));
    QVERIFY(!print->isEnabled());
    h.button("History")->click();
    QVERIFY(print->isEnabled());
    std::vector<std::string> expected = reportText(WinningSummaryReport(h.profile, w.model().stats()));
    // The harness's history is the synthetic sample: the printout says so first.
    if (w.showsSyntheticMark())
      expected.insert(expected.begin(),
                      {"SYNTHETIC sample history: invented drawings, not real results", ""});

    // No prints nothing.
    h.fakes.prompts->answers = {false};
    print->trigger();
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    const auto& question = h.fakes.prompts->shown.front();
    QVERIFY(question.isQuestion);
    QCOMPARE(question.text, QString::fromLatin1(kPrintReportQuestion));
    QCOMPARE(question.title, QString::fromStdString(h.profile.appTitle));
    QVERIFY(fake->printed.empty());

    // Yes hands the history's report to the printer.
    print->trigger();
    QCOMPARE(fake->printed.size(), std::size_t{1});
    QCOMPARE(fake->lastRows(), expected);

    // With the simulator's results on screen it is still the history's.
    w.setSimulatorOptions({});
    QSignalSpy results(&w, &LottoMainWindow::simulationResultsShown);
    h.button("Command1")->click();
    QTRY_VERIFY_WITH_TIMEOUT(h.shownCount() >= 1000, 60'000);
    h.button("Quit")->click();
    QVERIFY(results.count() > 0 || results.wait(60'000));
    print->trigger();
    QCOMPARE(fake->printed.size(), std::size_t{2});
    QCOMPARE(fake->lastRows(), expected);

    // And after a pick.
    QSignalSpy picked(&w, &LottoMainWindow::pickShown);
    h.button("SuperPick")->click();
    QVERIFY(picked.wait(5000));
    print->trigger();
    QCOMPARE(fake->printed.size(), std::size_t{3});
    QCOMPARE(fake->lastRows(), expected);
  }

  void helpAndHomePageAddresses_data() { addLottoPrograms(); }
  void helpAndHomePageAddresses() {
    QFETCH(GameId, game);
    LottoWindowHarness h(game);
    LottoMainWindow& w = h.open();
    auto& opened = h.fakes.urls->opened;
    w.menuAction(QStringLiteral("mnuHPB"))->trigger();
    QCOMPARE(opened.size(), std::size_t{1});
    QCOMPARE(opened.back(), helpPageUrl(h.profile));
    QVERIFY(opened.back().isLocalFile());
    w.activateWindow();
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(opened.size(), std::size_t{2});
    QCOMPARE(opened.back(), helpPageUrl(h.profile));

    auto* image = w.findChild<HomePagePicture*>(QStringLiteral("Image1"));
    QVERIFY(image);
    QVERIFY(image->isClickable());
    QTest::mouseClick(image, Qt::LeftButton);
    QCOMPARE(opened.size(), std::size_t{3});
    QCOMPARE(opened.back(), QUrl(SuiteSettings().homePageAddress(h.profile)));
    QVERIFY(opened.back().scheme().startsWith(QStringLiteral("http")));
    QVERIFY(h.fakes.prompts->shown.empty());
  }

  void aboutOpensOnceWithTheWindowsIcon() {
    LottoWindowHarness h(GameId::Hexavix);
    LottoMainWindow& w = h.open();
    w.menuAction(QStringLiteral("mnuHAbout"))->trigger();
    w.menuAction(QStringLiteral("mnuHAbout"))->trigger();
    std::vector<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (qobject_cast<AboutWindow*>(top) && top->isVisible()) shown.push_back(top);
    QCOMPARE(shown.size(), std::size_t{1});
    QCOMPARE(shown.front()->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
             QStringLiteral("Version 2.1e"));
    QCOMPARE(shown.front()->findChild<QLabel*>(QStringLiteral("lblAppName"))->text(),
             QStringLiteral("VR Lotto"));
    const QLabel* icon = shown.front()->findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(icon);
    const QPixmap picture = icon->pixmap();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.toImage(), w.windowIcon().pixmap(picture.size()).toImage());
    shown.front()->close();
  }

  // Closing the main window closes the dialogs, About and the drawing window.
  void closingClosesEveryOtherWindow_data() {
    QTest::addColumn<GameId>("game");
    QTest::addColumn<bool>("exit");
    QTest::newRow("zentarix close box") << GameId::Zentarix << false;
    QTest::newRow("hexavix Exit") << GameId::Hexavix << true;
    QTest::newRow("pentavix close box") << GameId::Pentavix << false;
  }
  void closingClosesEveryOtherWindow() {
    QFETCH(GameId, game);
    QFETCH(bool, exit);
    LottoWindowHarness h(game);
    LottoMainWindow& w = h.openLoaded();
    h.button("EnterResults")->click();
    w.menuAction(QStringLiteral("mnuByDate"))->trigger();
    w.menuAction(QStringLiteral("mnuHAbout"))->trigger();
    w.model().selectDate(w.list1()->lastDrawnOfRow(0));
    w.ShowDrawingOfDate(DetailList::Main);
    QVERIFY(w.viewGame());
    QPointer<QWidget> entry = openEnterResults(w);
    QPointer<QWidget> search = openSearchResults(w);
    QPointer<QWidget> viewGame = w.viewGame();
    QPointer<QWidget> about;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (qobject_cast<AboutWindow*>(top) && top->isVisible()) about = top;
    for (const QPointer<QWidget>& other : {entry, search, viewGame, about})
      QVERIFY(other && other->isVisible());

    if (exit)
      w.exitProgram();
    else
      QVERIFY(w.close());
    for (const QPointer<QWidget>& other : {entry, search, viewGame, about})
      QVERIFY(!other || !other->isVisible());
    QCOMPARE(h.ended, exit ? 1 : 0);
  }
};

QTEST_MAIN(LottoWindowWiringTest)
#include "lotto_window_wiring_uitest.moc"
