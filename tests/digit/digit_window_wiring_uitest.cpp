// What the digit main window opens: the results entry and date search
// dialogs (once each; an append marks the history stale), the print entry
// (its question, then the report of the history to the printer), the help
// page, the home page, the About window, and closing all of them with the
// main window.

#include <QAction>
#include <QCalendarWidget>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include "dialogs/widgets/dialog_parts.h"
#include "dialogs/widgets/dialog_windows.h"
#include "dialogs/widgets/enter_results_dialog.h"
#include "dialogs/widgets/search_results_dialog.h"
#include "digit/top_straights_report.h"
#include "digit/widgets/digit_list_box.h"
#include "digit/widgets/view_details.h"
#include "digit_window_harness.h"
#include "shell/about_window.h"
#include "shell/home_page_picture.h"
#include "shell/launches.h"
#include "shell/window_closing.h"
#include "uisupport/fake_report_printer.h"

using namespace quinova;
using quinova::testing::addDigitPrograms;
using quinova::testing::DigitWindowHarness;
using quinova::testing::FakeReportPrinter;

namespace {

// Keeps just the visible About windows, so one that still exists but is closed or hidden isn't
// counted. A size of 1 therefore shows both that the window is open and that there is no second
// one.
std::vector<AboutWindow*> aboutWindows() {
  std::vector<AboutWindow*> found;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* about = qobject_cast<AboutWindow*>(w); about && about->isVisible()) found.push_back(about);
  return found;
}

}  // namespace

// Qt Test runs a slot with a matching _data function once per row of that function, so those tests
// build a fresh harness and window for each digit program. The About test has no _data function
// and fixes its program itself.
class DigitWindowWiringTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The suite's settings file of the user stays out of the tests.
    QStandardPaths::setTestModeEnabled(true);
    trackWindowOrder();
  }

  void dialogsOpenOnceAndAnAppendMarksTheHistoryStale_data() { addDigitPrograms(); }
  void dialogsOpenOnceAndAnAppendMarksTheHistoryStale() {
    QFETCH(GameId, game);
    DigitWindowHarness h(game);
    DigitMainWindow& w = h.openLoaded();
    // The window opens with its history already read, so there is nothing new for History to do
    // and the button starts off. It must come on again after the append further down.
    QVERIFY(!h.enabled("History"));
    QVERIFY(!openEnterResults(w));
    QVERIFY(!openSearchResults(w));

    h.button(h.entryButton())->click();
    // A QPointer turns null when the dialog is destroyed, so the later comparisons can't read a
    // dead pointer if a second press replaced the dialog.
    QPointer<EnterResultsDialog> entry = openEnterResults(w);
    QVERIFY(entry);
    QVERIFY(entry->isVisible());
    QCOMPARE(entry->objectName(), QStringLiteral("frmEnterResults"));
    QCOMPARE(entry->parentWidget(), static_cast<QWidget*>(&w));
    // The second press brings the same dialog forward; in tetravix Escape
    // on the main window is that press.
    h.button(h.entryButton())->click();
    if (h.four()) {
      // The entry dialog was opened last, so the main window is made active again before it gets
      // the key.
      w.activateWindow();
      QTest::keyClick(&w, Qt::Key_Escape);
    }
    QCOMPARE(openEnterResults(w), entry.data());
    // The pointer comparison above sees just the dialog that openEnterResults returns. Counting
    // the visible top-level widgets also catches a second dialog opened beside it.
    int entries = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (qobject_cast<EnterResultsDialog*>(top) && top->isVisible()) ++entries;
    QCOMPARE(entries, 1);
    // tetravix's entry picture opens the home page; ternavix's is decoration.
    auto* picture = entry->findChild<HomePagePicture*>();
    QVERIFY(picture);
    QCOMPARE(picture->isClickable(), h.four());

    w.menuAction(QStringLiteral("mnuByDate"))->trigger();
    QPointer<SearchResultsDialog> search = openSearchResults(w);
    QVERIFY(search);
    QVERIFY(search->isVisible());
    QCOMPARE(search->objectName(), QStringLiteral("frmSearchResults"));
    w.activateWindow();
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(openSearchResults(w), search.data());

    // An append through the dialog: the history goes stale, History is on.
    QSignalSpy stale(&w, &DigitMainWindow::historyStaleMarked);
    const QDate day = toQDate(quinova::testing::kHarnessToday);
    // QCalendarWidget emits clicked() for a real mouse click, not for setSelectedDate. The signal
    // is emitted by hand so that the dialog takes the date as a user's choice.
    entry->calendar()->setSelectedDate(day);
    emit entry->calendar()->clicked(day);
    QVERIFY(entry->updateButton()->isEnabled());
    // Fills the boxes with 3, 4, 5 and, with four balls, 6. That makes the straight 345 or 3456,
    // the number looked up in the statistics and in the search dialog below.
    for (int i = 0; i < h.profile.ballCount; ++i) entry->box(i)->setText(QString::number(3 + i));
    entry->middayOption()->setChecked(true);
    // The answer is queued before the click because the prompt comes up while the click is being
    // handled.
    h.fakes.prompts->answers = {false};  // no further drawing
    entry->updateButton()->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(entry->updateButton(), Qt::LeftButton);
    // Exactly one prompt, and a question, means the drawing was accepted: a refusal would have
    // added a message of its own.
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    QVERIFY(h.fakes.prompts->shown.front().isQuestion);
    QCOMPARE(stale.count(), 1);
    QVERIFY(w.model().historyStale);
    // Of the two programs, just the four-digit one marks a past-year list stale.
    QCOMPARE(w.model().pastYearStale, h.four());
    QVERIFY(h.enabled("History"));

    // The next History press reads the new drawing.
    h.button("History")->click();
    // The statistics grow by one at the press of History, not at the append; until then the model
    // only carries the stale flag.
    QCOMPARE(w.model().stats().historyGameCount, static_cast<int>(h.rows.size()) + 1);
    QVERIFY(!w.model().historyStale);
    const std::string straight = h.four() ? "3456" : "345";
    // The digits read as a number are the index into straightStats, for example 345 for the text
    // "345". A count of exactly 1 also needs the harness history not to hold that straight
    // already.
    QCOMPARE(w.model().stats().straightStats[static_cast<std::size_t>(std::stoi(straight))].timesDrawn, 1);

    // The search dialog finds it.
    QVERIFY(search);
    // The search dialog has been open since before the append, so finding the drawing shows that
    // it searches the history as it is now and not as it was when it opened.
    search->calendar()->setSelectedDate(day);
    emit search->calendar()->clicked(day);
    search->middayOption()->setChecked(true);
    search->SearchDBClick();
    QStringList found;
    for (int i = 0; i < h.profile.ballCount; ++i) found << search->box(i)->text();
    QCOMPARE(found.join(QString()), QString::fromStdString(straight));
  }

  void printAsksAndPrintsTheHistorysReport_data() { addDigitPrograms(); }
  void printAsksAndPrintsTheHistorysReport() {
    QFETCH(GameId, game);
    DigitWindowHarness h(game);
    DigitMainWindow& w = h.open();
    FakeReportPrinter* printer = h.usePrinterFake();
    QAction* print = w.menuAction(QStringLiteral("mnuFPrint"));
    QVERIFY(!print->isEnabled());
    h.button("History")->click();
    // In tetravix the history alone is enough for the report. Ternavix prints a second section
    // taken from the overdue list, so print stays off until Overdue has been pressed as well.
    QCOMPARE(print->isEnabled(), h.four());
    if (!h.four()) {
      h.button("Overdue")->click();
      QVERIFY(print->isEnabled());
    }

    // No: nothing printed, nothing changed.
    const auto rowsBefore = w.list1()->rows();
    h.fakes.prompts->answers = {false};
    print->trigger();
    QCOMPARE(h.fakes.prompts->texts(),
             QStringList{QStringLiteral("Do you want to print a Winning Number Summary?")});
    QVERIFY(h.fakes.prompts->shown.front().isQuestion);
    QCOMPARE(h.fakes.prompts->shown.front().title, QString::fromStdString(h.profile.appTitle));
    QVERIFY(printer->printed.empty());
    QCOMPARE(w.list1()->rows(), rowsBefore);

    // Yes, while the simulator's results are on screen: the report is the
    // history's all the same.
    h.button("Command1")->click();
    // Command1 started a simulation and Quit ends it. wait() counts a signal that arrives while it
    // is waiting, so the spy is set up before the press and the results are expected from the
    // event loop afterwards.
    QSignalSpy results(&w, &DigitMainWindow::simulationResultsShown);
    h.button("Quit")->click();
    QVERIFY(results.wait(60'000));
    // Drops the question answered with No, so that the prompt count below belongs to this press
    // alone. The new answer is queued after the clearing.
    h.fakes.prompts->clear();
    h.fakes.prompts->answers = {true};
    w.activateWindow();
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    QCOMPARE(printer->printed.size(), std::size_t{1});
    // The expected report is built from the model's statistics and overdue list. Had the print
    // taken the simulator's figures now on screen, the rows would differ.
    const Report expected = TopStraightWinnersReport(h.profile, w.model().stats(), w.model().overdueList());
    QCOMPARE(printer->lastRows(), reportText(expected));
    QCOMPARE(printer->printed.front().sections.size(), std::size_t(h.four() ? 1 : 2));
    QCOMPARE(printer->lastRows().front(), std::string("Top 50 Straight Winning Numbers"));
  }

  void helpAndHomePageGoToTheBrowser_data() { addDigitPrograms(); }
  void helpAndHomePageGoToTheBrowser() {
    QFETCH(GameId, game);
    DigitWindowHarness h(game);
    DigitMainWindow& w = h.open();
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(h.fakes.urls->opened.size(), std::size_t{1});
    QCOMPARE(h.fakes.urls->opened.back(), helpPageUrl(h.profile));
    w.menuAction(QStringLiteral("mnuHPB"))->trigger();
    QCOMPARE(h.fakes.urls->opened.size(), std::size_t{2});

    // The clickable logo is a different control in each program: Image2 in tetravix, Image1 in
    // ternavix.
    auto* logo = qobject_cast<HomePagePicture*>(
        w.control(h.four() ? QStringLiteral("Image2") : QStringLiteral("Image1")));
    QVERIFY(logo);
    QVERIFY(logo->isClickable());
    QCOMPARE(logo->cursor().shape(), Qt::PointingHandCursor);
    // Two clicks, two pages.
    QTest::mouseClick(logo, Qt::LeftButton);
    QTest::mouseClick(logo, Qt::LeftButton);
    // F1 and the menu entry opened pages 0 and 1, so the two clicks on the logo are entries 2 and
    // 3 and the total is 4.
    QCOMPARE(h.fakes.urls->opened.size(), std::size_t{4});
    QCOMPARE(h.fakes.urls->opened.back(), QUrl(QString::fromStdString(h.profile.homePageAddress)));
    QCOMPARE(h.fakes.urls->opened[2], h.fakes.urls->opened[3]);
    QVERIFY(h.fakes.prompts->shown.empty());
  }

  void aboutShowsOnceWithTheWindowsIcon() {
    DigitWindowHarness h(GameId::Ternavix);
    DigitMainWindow& w = h.open();
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A opens the window here and the menu entry is used further down. Both ways must lead to
    // the same single window.
    QCOMPARE(aboutWindows().size(), std::size_t{1});
    QPointer<AboutWindow> about = aboutWindows().front();
    QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
    QVERIFY(about->findChild<QLabel*>(QStringLiteral("lblAppName")));
    QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblAppName"))->text(), QStringLiteral("VR Varu3"));
    w.menuAction(QStringLiteral("mnuHAbout"))->trigger();
    QCOMPARE(aboutWindows().size(), std::size_t{1});
    QCOMPARE(aboutWindows().front(), about.data());
    QVERIFY(w.close());
    // Holds whether closing destroys the About window, which turns the QPointer null, or merely
    // hides it.
    QVERIFY(!about || !about->isVisible());
  }

  void closingClosesEveryWindowOfTheProgram_data() { addDigitPrograms(); }
  void closingClosesEveryWindowOfTheProgram() {
    QFETCH(GameId, game);
    DigitWindowHarness h(game);
    DigitMainWindow& w = h.openLoaded();
    // The request for details is about the current row, so one is chosen before the signal is
    // emitted by hand.
    w.list1()->setCurrentRow(0);
    emit w.list1()->detailsRequested();
    QPointer<ViewDetails> details = w.viewDetails();
    QVERIFY(details && details->isVisible());
    w.EnterResultsClick();
    w.mnuByDateClick();
    w.mnuHAboutClick();
    QPointer<EnterResultsDialog> entry = openEnterResults(w);
    QPointer<SearchResultsDialog> search = openSearchResults(w);
    QVERIFY(entry && search);
    QCOMPARE(aboutWindows().size(), std::size_t{1});
    QPointer<AboutWindow> about = aboutWindows().front();
    // With a simulation running, close() also has to end the run; simulator() must be null
    // afterwards.
    h.button("Command1")->click();  // a run going on as well

    QVERIFY(w.close());
    // The casts give the four pointers one common type, which the braced list needs. A window
    // already destroyed shows up as null and counts as closed.
    for (QWidget* other : {static_cast<QWidget*>(details.data()), static_cast<QWidget*>(entry.data()),
                           static_cast<QWidget*>(search.data()), static_cast<QWidget*>(about.data())})
      QVERIFY(!other || !other->isVisible());
    QVERIFY(!w.simulator());
    // An open read view would mean that the window still held on to the history file after
    // closing.
    QVERIFY(!w.datGameData().readViewOpen());
    QCOMPARE(h.ended, 0);
  }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after the
// class.
QTEST_MAIN(DigitWindowWiringTest)
#include "digit_window_wiring_uitest.moc"
