// The main windows' figures follow what the history holds after a delete or a
// restore (the caption and "Last Game in History" name the newest stored
// drawing), an empty history says so, and the SYNTHETIC mark (status panel
// and title bar) stays exactly while an invented drawing is stored.

#include <QtTest>

#include "digit/digit_window_harness.h"
#include "lotto/lotto_window_harness.h"
#include "store/history_editing.h"
#include "uisupport/fake_report_printer.h"

using namespace quinova;
using namespace quinova::testing;

namespace {

// In ascending order, and the tests write their rows in the same order, so rows.back() is the
// newest drawing and deleting it moves the last date from 6/7 to 6/4.
const Date kOld = makeDate(2024, 5, 31), kMiddle = makeDate(2024, 6, 4), kNewest = makeDate(2024, 6, 7);

// A picture of the window for looking at, when QUINOVA_SHOTS names a folder.
void saveShot(QWidget* w, const QString& name) {
  const QString folder = qEnvironmentVariable("QUINOVA_SHOTS");
  // Without the variable nothing is written, and a picture that cannot be saved does not fail the
  // test.
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  w->grab().save(folder + "/" + name + ".png");
}

// Makes an open window show a history that was edited behind its back. The window is told of the
// change first and the button is pressed after that. It is a template because lotto and digit
// windows have different harness types.
template <class Harness>
void pressHistory(Harness& h) {
  h.window->historyChanged();
  h.button("History")->click();
}

}  // namespace

// Each test writes a history into its harness's folder, opens the window on it and then edits the
// same files through a separate HistoryStore, so the window's figures can only follow if it reads
// the history again.
class HistoryFiguresTest : public QObject {
  Q_OBJECT

 private slots:
  // Goes from three drawings to two and back: the date shown runs 6/7, 6/4, 6/7 in both the title
  // and the status panel.
  void lottoCaptionFollowsDeleteAndRestore() {
    LottoHarnessBase h(GameId::Pentavix);
    h.writeRows({lottoRow(kOld, {1, 2, 3, 4, 5}), lottoRow(kMiddle, {6, 7, 8, 9, 10}),
                 lottoRow(kNewest, {11, 12, 13, 14, 15})});
    auto& w = h.open();
    h.button("History")->click();
    QCOMPARE(w.windowTitle(), QStringLiteral("VR Pentara - Results thru 6/7/2024"));
    // The blank after the date belongs to the expected text. On an empty history the panel shows
    // the bare heading without it.
    QCOMPARE(w.statusPanel(3)->text(), QStringLiteral("Last Game in History: 6/7/2024 "));

    const HistoryStore store(h.profile, h.folder.path());
    // Deletes only the newest row, so the middle one has to become the last game.
    QVERIFY(deleteDrawings(store, std::vector<DrawRecord>{h.rows.back()}).ok());
    pressHistory(h);
    QCOMPARE(w.windowTitle(), QStringLiteral("VR Pentara - Results thru 6/4/2024"));
    QCOMPARE(w.statusPanel(3)->text(), QStringLiteral("Last Game in History: 6/4/2024 "));

    // Undoes the delete above and therefore has to come after it.
    QVERIFY(restoreBackup(store).ok());
    pressHistory(h);
    QCOMPARE(w.windowTitle(), QStringLiteral("VR Pentara - Results thru 6/7/2024"));
    QCOMPARE(w.statusPanel(3)->text(), QStringLiteral("Last Game in History: 6/7/2024 "));
  }

  // The same round trip for a digit game, whose title writes the game's name in capitals.
  void digitCaptionFollowsDeleteAndRestore() {
    DigitHarnessBase h(GameId::Tetravix);
    h.writeRows({digitRow(kOld, {1, 2, 3, 4}, true), digitRow(kMiddle, {5, 6, 7, 8}, true),
                 digitRow(kNewest, {9, 0, 1, 2}, true)});
    auto& w = h.open();
    h.button("History")->click();
    QCOMPARE(w.windowTitle(), QStringLiteral("VR TETRAVA - Results thru 6/7/2024"));

    const HistoryStore store(h.profile, h.folder.path());
    QVERIFY(deleteDrawings(store, std::vector<DrawRecord>{h.rows.back()}).ok());
    pressHistory(h);
    QCOMPARE(w.windowTitle(), QStringLiteral("VR TETRAVA - Results thru 6/4/2024"));
    QCOMPARE(w.statusPanel(3)->text(), QStringLiteral("Last Game in History: 6/4/2024 "));

    QVERIFY(restoreBackup(store).ok());
    pressHistory(h);
    QCOMPARE(w.windowTitle(), QStringLiteral("VR TETRAVA - Results thru 6/7/2024"));
  }

  void emptyHistorySaysSo() {
    LottoHarnessBase h(GameId::Zentarix);
    h.writeRows({lottoRow(kNewest, {1, 2, 3, 4, 5}, 6)});
    auto& w = h.open();
    const HistoryStore store(h.profile, h.folder.path());
    // All rows are deleted after the window was opened but before History is pressed for the first
    // time, so no historyChanged call is needed here.
    QVERIFY(deleteDrawings(store, h.rows).ok());
    h.button("History")->click();
    // With no newest drawing to name, the title falls back to the plain caption without "Results
    // thru".
    QCOMPARE(w.windowTitle(), QString::fromStdString(h.profile.mainCaption));
    QCOMPARE(h.labelText(QStringLiteral("Label7")), QStringLiteral("The history is empty"));
    QVERIFY(h.labelText(QStringLiteral("Label8")).contains(QStringLiteral("History > Import")));
    // The headings stay and only the dates go, so an empty history does not show an invented or
    // outdated date.
    QCOMPARE(w.statusPanel(1)->text(), QStringLiteral("First Game in History:"));
    QCOMPARE(w.statusPanel(3)->text(), QStringLiteral("Last Game in History:"));
    QCOMPARE(h.labelText(QStringLiteral("Label1_0")), QString());
    saveShot(&w, "empty-history");
  }

  // tetravix's Past Year on a history that ended more than a year ago: the
  // designed empty list, and the Games label says why.
  void emptyPastYearSaysWhy() {
    DigitHarnessBase h(GameId::Tetravix);
    // A single drawing from 2020 leaves the past year empty although the history itself is not,
    // which is what sets this case apart from the empty history above.
    h.writeRows({digitRow(makeDate(2020, 3, 2), {1, 2, 3, 4}, true)});
    auto& w = h.open();
    h.button("History")->click();
    h.button("Pastyear")->click();
    QCOMPARE(h.labelText(QStringLiteral("Label7")), QStringLiteral("See Past Year Info Below"));
    const QString games = h.labelText(QStringLiteral("Games"));
    // The count is 0, yet the last drawing's date is still given, so the user can see where the
    // history ends.
    QCOMPARE(games, QStringLiteral("Total Games: 0 (last drawing 3/2/2020)"));
    QVERIFY(
        h.label(QStringLiteral("Games"))->toolTip().contains(QStringLiteral("the history ends on 3/2/2020")));
    saveShot(&w, "tetravix-empty-past-year");
  }

  // The harness's history is written by the sample generator.
  void syntheticMarkFollowsTheInventedDrawings() {
    // Follows the mark through title, status panel and printout, then deletes the invented
    // drawings in two steps to find the point at which it disappears.
    LottoWindowHarness h(GameId::Hexavix);
    auto& w = h.open();
    h.button("History")->click();
    QVERIFY(w.statusPanel(2)->text().contains(QStringLiteral("SYNTHETIC")));
    QVERIFY2(w.windowTitle().endsWith(QStringLiteral(" [SYNTHETIC sample]")), qPrintable(w.windowTitle()));
    saveShot(&w, "synthetic-history");
    // Has to be in place before the print action is triggered, so that the job lands in the fake,
    // where its name and rows can be read.
    auto* printer = h.usePrinterFake();
    w.menuAction(QStringLiteral("mnuFPrint"))->trigger();
    // Guards the back() call on the next line, which needs at least one printed job.
    QVERIFY(!printer->printed.empty());
    QVERIFY(printer->printed.back().documentName.find("SYNTHETIC") != std::string::npos);
    QVERIFY(!printer->lastRows().empty());
    QVERIFY(printer->lastRows().front().find("SYNTHETIC sample history") != std::string::npos);

    const HistoryStore store(h.profile, h.folder.path());
    // The list is read once and kept, so its first record can still be named for the second
    // delete.
    auto all = listDrawings(store, {});
    QVERIFY(all.ok());
    // Everything but the first drawing. The list must not be empty for this, which the sample
    // history provides.
    std::vector<DrawRecord> allButOne(all.value().begin() + 1, all.value().end());
    QVERIFY(deleteDrawings(store, allButOne).ok());
    pressHistory(h);
    // A single invented drawing is enough to keep the mark.
    QVERIFY(w.statusPanel(2)->text().contains(QStringLiteral("SYNTHETIC")));
    QVERIFY(w.windowTitle().endsWith(QStringLiteral(" [SYNTHETIC sample]")));

    QVERIFY(deleteDrawings(store, std::vector<DrawRecord>{all.value().front()}).ok());
    pressHistory(h);
    // With the last invented drawing gone the mark has to disappear from both places.
    QVERIFY(!w.statusPanel(2)->text().contains(QStringLiteral("SYNTHETIC")));
    QVERIFY2(!w.windowTitle().contains(QStringLiteral("SYNTHETIC")), qPrintable(w.windowTitle()));
  }
};

QTEST_MAIN(HistoryFiguresTest)
#include "history_figures_uitest.moc"
