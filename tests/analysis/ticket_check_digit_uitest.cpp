// The ticket checker in a digit main window, offscreen: straight and box
// hits with repeated digits, and a listed hit opening the number's details.

#include <QtTest>

#include "digit/digit_window_harness.h"
#include "digit/widgets/view_details.h"
#include "ticket_window_helpers.h"

using namespace quinova;
using namespace quinova::testing;

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds, and
// QFETCH reads that row's game. Both tests therefore run for the digit programs with a fresh
// window each time.
class TicketCheckDigitTest : public QObject {
  Q_OBJECT
 private slots:
  void digitBoxHitsListedAndOpenTheDetails_data() { addDigitPrograms(); }
  void digitBoxHitsListedAndOpenTheDetails() {
    QFETCH(GameId, game);
    DigitWindowHarness h(game);
    DigitMainWindow& w = h.open();
    installTicketChecker(w);
    TicketCheckWindow* checker = openChecker(w);
    // QVERIFY leaves the test function on failure, so the lines below do not use a null window.
    QVERIFY(checker);
    // 0070 (070) was drawn twice; 7000 (700) is the same digits in another order.
    const QString ticket = h.four() ? QStringLiteral("7000") : QStringLiteral("700");
    checker->findChild<QPlainTextEdit*>(QStringLiteral("txtTickets"))->setPlainText(ticket);
    checker->findChild<QPushButton*>(QStringLiteral("cmdCheck"))->click();
    auto* table = checker->findChild<QTableWidget*>(QStringLiteral("tblResults"));
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Straight"));
    // The two spaces and the bracket after the count are part of the match. As it starts at the
    // beginning of the cell, 10 would not pass for 0.
    QVERIFY2(table->item(0, 1)->text().startsWith(QStringLiteral("0  (")),
             qPrintable(table->item(0, 1)->text()));
    QVERIFY2(table->item(0, 2)->text().startsWith(QStringLiteral("2  (")),
             qPrintable(table->item(0, 2)->text()));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("6/1/2024"));

    auto* top = checker->findChild<QTreeWidget*>(QStringLiteral("lstTopMatches"));
    // The two box hits of the one ticket are listed separately.
    QCOMPARE(top->topLevelItemCount(), 2);
    QCOMPARE(top->topLevelItem(0)->text(0), QStringLiteral("6/1/2024"));
    QCOMPARE(top->topLevelItem(0)->text(3), QStringLiteral("Box"));
    // openSelectedDrawing takes no argument, so the row has to be made current first.
    top->setCurrentItem(top->topLevelItem(0));
    checker->openSelectedDrawing();
    QVERIFY(w.viewDetails());
    // The details show both drawings of the number, not only the one that was opened.
    QCOMPARE(w.viewDetails()->shownRows().size(), std::size_t{2});
  }

  // The digit programs have no Super Pick: the checker's texts do not offer one.
  void currentPicksSpeakOfTheQuickPickOnly_data() { addDigitPrograms(); }
  void currentPicksSpeakOfTheQuickPickOnly() {
    QFETCH(GameId, game);
    DigitWindowHarness h(game);
    DigitMainWindow& w = h.open();
    installTicketChecker(w);
    TicketCheckWindow* checker = openChecker(w);
    QVERIFY(checker);
    auto* usePicks = checker->findChild<QPushButton*>(QStringLiteral("cmdUsePicks"));
    QVERIFY(!usePicks->toolTip().contains(QStringLiteral("Super Pick")));
    QVERIFY(usePicks->toolTip().contains(QStringLiteral("Quick Pick")));
    // Empties the recorded prompts, so the single one counted below comes from this click.
    h.fakes.prompts->clear();
    usePicks->click();
    // No pick has been made in this window, so pressing the button brings a message, whose wording
    // is what is tested.
    QCOMPARE(h.fakes.prompts->shown.size(), std::size_t{1});
    const QString text = h.fakes.prompts->shown.front().text;
    QVERIFY2(!text.contains(QStringLiteral("Super Pick")) && text.contains(QStringLiteral("Quick Pick")),
             qPrintable(text));
  }
};

// Supplies main for this test program. The moc file is included below because a class with
// Q_OBJECT in a .cpp file has its meta-object code generated for that file.
QTEST_MAIN(TicketCheckDigitTest)
#include "ticket_check_digit_uitest.moc"
