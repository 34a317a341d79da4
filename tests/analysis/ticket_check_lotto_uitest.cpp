// The ticket checker in a lotto main window, offscreen: reached from the
// Analysis menu, a pasted ticket checked beside a refused one, a top match
// opening the drawing as the main window's lists do, and the pick on screen
// sent in one step.

#include <QCheckBox>
#include <QDateEdit>
#include <QtTest>

#include "lotto/lotto_window_harness.h"
#include "lotto/widgets/view_game.h"
#include "ticket_window_helpers.h"

using namespace quinova;
using namespace quinova::testing;

class TicketCheckLottoTest : public QObject {
  Q_OBJECT
 private slots:
  void lottoTicketsCheckedBadOneNamedTopMatchOpensTheDrawing_data() { addLottoPrograms(); }
  void lottoTicketsCheckedBadOneNamedTopMatchOpensTheDrawing() {
    QFETCH(GameId, game);
    LottoWindowHarness h(game);
    LottoMainWindow& w = h.open();
    installTicketChecker(w);
    QCOMPARE(w.analysisMenu()->objectName(), QStringLiteral("mnuAnalysis"));
    TicketCheckWindow* checker = openChecker(w);
    QVERIFY(checker);
    QVERIFY(checker->isVisible());
    // A second press raises the same window.
    QCOMPARE(openChecker(w), checker);

    const DrawRecord first = firstDrawing(w);
    auto* box = checker->findChild<QPlainTextEdit*>(QStringLiteral("txtTickets"));
    box->setPlainText(QString::fromStdString(ticketOf(h.profile, first)) + QStringLiteral("\n1 2 3 99\n"));
    // The spy has to exist before the click, as it records only signals sent after it was made.
    QSignalSpy checked(checker, &TicketCheckWindow::checked);
    checker->findChild<QPushButton*>(QStringLiteral("cmdCheck"))->click();
    QCOMPARE(checked.count(), 1);

    auto* problems = checker->findChild<QLabel*>(QStringLiteral("lblProblems"));
    QVERIFY(problems->isVisibleTo(checker));
    // The problem names the line, counted from 1, and repeats its text, so the user can find it in
    // a long paste.
    QVERIFY2(problems->text().contains(QStringLiteral("Line 2 (1 2 3 99)")), qPrintable(problems->text()));
    QVERIFY(checker->findChild<QLabel*>(QStringLiteral("lblSummary"))
                ->text()
                .contains(QStringLiteral("against %1 drawings").arg(h.historyCount)));

    auto* table = checker->findChild<QTableWidget*>(QStringLiteral("tblResults"));
    // The refused line gets no row in the results.
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Ticket"));
    // The ticket is a stored drawing: its top tier was hit at least once,
    // and it is the best match ever.
    QVERIFY2(!table->item(0, 1)->text().startsWith(QLatin1Char('0')), qPrintable(table->item(0, 1)->text()));
    QVERIFY(table->item(0, 1)->text().contains(QLatin1Char('(')));

    auto* top = checker->findChild<QTreeWidget*>(QStringLiteral("lstTopMatches"));
    QVERIFY(top->topLevelItemCount() > 0);
    QTreeWidgetItem* item = nullptr;
    // The drawing is looked up by its date, since other drawings may be listed among the top
    // matches too. The loop stops at the first hit and leaves item null when there is none.
    for (int i = 0; i < top->topLevelItemCount() && !item; ++i)
      if (top->topLevelItem(i)->text(0) == QString::fromStdString(dateText(first.gameDate)))
        item = top->topLevelItem(i);
    QVERIFY(item);
    top->setCurrentItem(item);
    checker->openSelectedDrawing();
    QVERIFY(w.viewGame());
    const DrawingDetailView shown = w.viewGame()->shownDrawing();
    // Date and first ball together show that the drawing opened is the one selected in the
    // checker, not merely some drawing.
    QVERIFY(shown.heading.find(dateText(first.gameDate)) != std::string::npos);
    QCOMPARE(shown.balls.front(), std::to_string(first.ball(1)));
  }

  void currentPickSentInOneStep() {
    LottoWindowHarness h(GameId::Zentarix);
    // The sound is held before the window opens, so the test can look at the state between
    // pressing Quick Pick and the pick being shown.
    HeldSound* sound = h.holdSound();
    LottoMainWindow& w = h.openLoaded();
    installTicketChecker(w);
    QVERIFY(w.currentPickTickets().empty());
    h.button("QuickPick")->click();
    QVERIFY(w.currentPickTickets().empty());  // not before the pick is shown
    // Lets the held sound go until the pick is on screen; only from then on does the window offer
    // it as a ticket.
    QVERIFY(h.releaseUntilShown(*sound));
    const std::vector<std::string> picks = w.currentPickTickets();
    QCOMPARE(picks.size(), std::size_t{1});

    // The second argument chooses the menu entry that brings the pick along, in place of the plain
    // one.
    TicketCheckWindow* checker = openChecker(w, "mnuCheckPicks");
    QVERIFY(checker);
    QCOMPARE(checker->findChild<QPlainTextEdit*>(QStringLiteral("txtTickets"))->toPlainText().trimmed(),
             QString::fromStdString(picks.front()));
    // A report is there although cmdCheck was not pressed: the menu entry fills in the ticket and
    // checks it in one step.
    QVERIFY(checker->report().has_value());
    QCOMPARE(checker->report()->results.size(), std::size_t{1});
    QVERIFY(checker->findChild<QLabel*>(QStringLiteral("lblProblems"))->isHidden());

    // Another view on the main window: no pick to send any more.
    h.button("History")->click();
    // The pick belongs to the view on screen, so changing to the history withdraws it even though
    // it was made in this window.
    QVERIFY(w.currentPickTickets().empty());
    h.fakes.prompts->clear();
    // The checker was opened earlier and still asks the main window at the time of the click, so
    // it finds no pick and says so.
    checker->findChild<QPushButton*>(QStringLiteral("cmdUsePicks"))->click();
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    QVERIFY(h.fakes.prompts->shown[0].text.contains(QStringLiteral("no Quick Pick")));
  }

  void dateRangeNarrowsTheDrawings() {
    LottoWindowHarness h(GameId::Hexavix);
    LottoMainWindow& w = h.open();
    installTicketChecker(w);
    TicketCheckWindow* checker = openChecker(w);
    const DrawRecord first = firstDrawing(w);
    child<QPlainTextEdit>(checker, "txtTickets")
        ->setPlainText(QString::fromStdString(ticketOf(h.profile, first)));
    auto* from = child<QDateEdit>(checker, "dteFrom");
    auto* to = child<QDateEdit>(checker, "dteTo");
    // The dates stay disabled until the check box is ticked.
    QVERIFY(!from->isEnabled());
    child<QCheckBox>(checker, "chkDateRange")->setChecked(true);
    QVERIFY(from->isEnabled() && to->isEnabled());
    const QDate day(yearOf(first.gameDate), static_cast<int>(monthOf(first.gameDate)),
                    static_cast<int>(dayOf(first.gameDate)));
    // The same day at both ends still finds that day's drawing, so both ends belong to the range.
    from->setDate(day);
    to->setDate(day);
    child<QPushButton>(checker, "cmdCheck")->click();
    QVERIFY(checker->report().has_value());
    QCOMPARE(checker->report()->drawingsChecked, std::int64_t{1});
    // Tier 0 is the top one, and the ticket is that day's drawing itself, so it is hit once.
    QCOMPARE(checker->report()->results.at(0).tierCounts.at(0), std::int64_t{1});

    // A range that ends before it starts is refused and checks nothing.
    from->setDate(day.addDays(1));
    // The first check went through; clearing the prompts makes sure the one counted below is the
    // refusal.
    h.fakes.prompts->clear();
    child<QPushButton>(checker, "cmdCheck")->click();
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    QVERIFY(h.fakes.prompts->shown[0].text.contains(QStringLiteral("after the last")));
  }

  void nothingToCheckIsSaid() {
    LottoWindowHarness h(GameId::Pentavix);
    LottoMainWindow& w = h.open();
    installTicketChecker(w);
    TicketCheckWindow* checker = openChecker(w);
    checker->findChild<QPlainTextEdit*>(QStringLiteral("txtTickets"))
        ->setPlainText(QStringLiteral("1 2 3\n"));
    h.fakes.prompts->clear();
    checker->findChild<QPushButton*>(QStringLiteral("cmdCheck"))->click();
    // The only line has three numbers, too few for this game, so no ticket remains. That gives one
    // message, no report and an empty table, rather than a report with no results.
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    QVERIFY(!checker->report().has_value());
    QCOMPARE(checker->findChild<QTableWidget*>(QStringLiteral("tblResults"))->rowCount(), 0);
  }
};

// QTEST_MAIN defines main and creates the application object that widgets need, so these tests
// form a program of their own.
QTEST_MAIN(TicketCheckLottoTest)
#include "ticket_check_lotto_uitest.moc"
