// The Analysis window in every program, opened from its menu entry: the
// chart with its expected line and band, the sentence on fairness, the gaps
// table and its sorting, the span of time, hexavix's bonus, saving and
// printing. With QUINOVA_SHOT_DIR set, a picture of each program's window is
// saved there for a look by eye.

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "analysis/gaps_table.h"
#include "analysis/pattern_test.h"
#include "analysis/widgets/analysis_window.h"
#include "analysis/widgets/analysis_window_entry.h"
#include "analysis/widgets/analysis_window_table.h"
#include "apps/common/feature_menus.h"
#include "apps/common/run_app.h"
#include "digit/widgets/digit_main_window.h"
#include "shell/program_main_window.h"
#include "store/sample_history_file.h"
#include "support/temp_folder.h"
#include "uisupport/fake_report_printer.h"
#include "uisupport/fake_services.h"

using namespace quinova;
using namespace quinova::testing;

// Drives the real main window of each program as a user would: a fixture writes a synthetic
// history to a temporary folder, builds the window over it and opens the analysis through its menu
// action. The tests then find widgets by object name, click or set them, and compare what is shown
// with figures computed afresh by the analysis functions from the same tallies. Fake prompts and a
// fake printer record what the user would be told or handed. The data-driven tests pass the game
// as a test column, which needs the type registered here. Each test builds its own fixture, so no
// state carries over between them.
Q_DECLARE_METATYPE(quinova::GameId)

namespace {

// The verdict checks depend on this size. Spread over the 1000 straight numbers of ternavix, 1500
// drawings give only 1.5 expected hits each, which must read as too few, while the other groups
// must have enough for a p value.
constexpr std::int64_t kDrawings = 1500;

// One program's main window over a synthetic history of kDrawings drawings,
// with the feature menus as the program has them.
struct Program {
  // With withHistory false the folder stays empty, which is how the missing-history case is set
  // up. Everything else is built the same way in both cases.
  explicit Program(GameId game, bool withHistory = true) : profile(profileFor(game)) {
    if (withHistory) {
      std::int64_t written = 0;
      const StoreStatus status = writeSyntheticHistory(profile, folder.path(), makeDate(1990, 1, 1),
                                                       makeDate(2026, 12, 14), 99, kDrawings, &written);
      // A failed or short write ends the whole run, not just one test: later checks count on
      // exactly kDrawings drawings and would otherwise fail for a misleading reason.
      if (!status || written != kDrawings) qFatal("no history: %s", status.message.c_str());
    }
    // Set before the main window is made, so the answers are already in place for anything its
    // construction asks.
    fakes.prompts->answers.assign(8, false);
    std::unique_ptr<QWidget> made = profile.isLotto()
                                        ? makeLottoMainWindow(profile, fakes.take(), folder.path())
                                        : makeDigitMainWindow(profile, fakes.take(), folder.path());
    // Ownership passes from the plain widget pointer to the typed one. Both makers must return a
    // ProgramMainWindow, because the next line dereferences the result of the cast.
    window.reset(qobject_cast<ProgramMainWindow*>(made.release()));
    addFeatureMenus(*window);
    auto fake = std::make_unique<FakeReportPrinter>();
    // The raw pointer is taken before the move empties the unique_ptr. It stays valid only as long
    // as the main window keeps this printer.
    printer = fake.get();
    window->setReportPrinter(std::move(fake));
  }

  // Through Analysis > Frequency and Fairness...
  AnalysisWindow* open() {
    // trigger() runs the connected slots before it returns, so the window can be looked up
    // straight afterwards. The result is null when the entry is missing or when no analysis window
    // was opened; missingHistoryIsToldNotOpened relies on the second case.
    QAction* entry = window->menuAction(QStringLiteral("mnuAFrequency"));
    if (!entry) return nullptr;
    entry->trigger();
    return window->findChild<AnalysisWindow*>(QStringLiteral("AnalysisWindow"));
  }

  // Members are destroyed in reverse order, so the main window goes before the fakes it uses and
  // the folder its history lies in. Keep window declared after both.
  const GameProfile& profile;
  TempFolder folder;
  FakeServices fakes;
  std::unique_ptr<ProgramMainWindow> window;
  FakeReportPrinter* printer = nullptr;
};

// Searches the whole tree below w, not just direct children. Both the object name and the type
// must match, otherwise the result is null.
template <class T>
T* child(QWidget* w, const char* name) {
  return w->findChild<T*>(QString::fromLatin1(name));
}

// Goes by type and not by position, because the chart also holds the band and the expected line.
// Returns null when the chart has no stacked bars.
QStackedBarSeries* barsOf(AnalysisWindow* w) {
  for (QAbstractSeries* s : child<QChartView>(w, "chvFrequency")->chart()->series())
    if (auto* bars = qobject_cast<QStackedBarSeries*>(s)) return bars;
  return nullptr;
}

// Does nothing unless the environment variable is set, so ordinary runs write no pictures. The
// pictures are for looking at and decide no test.
void saveShot(QWidget* widget, const QString& name) {
  const QString folder = qEnvironmentVariable("QUINOVA_SHOT_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  QCoreApplication::processEvents();  // the chart lays itself out on the next turn
  widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace

// QtTest runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it supplies the rows for the slot of the same name, which then runs once per row.
class AnalysisWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The order of the names matters: the test compares the list with the combo box entry by entry.
  // A new group in a program must be added here at the same place.
  void opensInEveryProgram_data() {
    QTest::addColumn<GameId>("game");
    QTest::addColumn<QStringList>("groups");
    QTest::newRow("zentarix") << GameId::Zentarix << QStringList{"Main balls", "ZentaraBall"};
    QTest::newRow("hexavix") << GameId::Hexavix << QStringList{"Main balls", "Bonus Ball"};
    QTest::newRow("pentavix") << GameId::Pentavix << QStringList{"Main balls"};
    QTest::newRow("ternavix") << GameId::Ternavix
                              << QStringList{"Position 1",       "Position 2",      "Position 3",
                                             "Straight numbers", "Digit pairs 1-2", "Digit pairs 2-3"};
    QTest::newRow("tetravix") << GameId::Tetravix
                              << QStringList{"Position 1",     "Position 2",      "Position 3",
                                             "Position 4",     "Digit pairs 1-2", "Digit pairs 2-3",
                                             "Digit pairs 3-4"};
  }
  void opensInEveryProgram() {
    QFETCH(GameId, game);
    QFETCH(QStringList, groups);
    Program program(game);
    // Checks the object name of the Analysis menu, since the other lookups go through the entry
    // and would not notice a change to the menu itself.
    QCOMPARE(program.window->analysisMenu()->objectName(), QStringLiteral("mnuAnalysis"));
    AnalysisWindow* w = program.open();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->tallies().drawings, kDrawings);

    auto* combo = child<QComboBox>(w, "cboAnalysisGroup");
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    QCOMPARE(shown, groups);

    // Index 0 is already current, so the first round checks the state the window opened in. Later
    // rounds check that a change of group refreshes the chart, the table and every sentence.
    for (int i = 0; i < combo->count(); ++i) {
      combo->setCurrentIndex(i);
      const NumberGroup* g = w->currentGroup();
      QVERIFY(g);
      // Computed here from the window's own group, so the checks below compare the display with
      // the analysis functions and need no figures written into the test.
      const FairnessResult fairness = testFairness(*g);
      // Bars, the band and the line at the count chance alone expects.
      QAreaSeries* band = nullptr;
      QLineSeries* expected = nullptr;
      // The band and the line are told apart by type, and the line also by its name, so another
      // line series in the chart would not be mistaken for the expected count.
      for (QAbstractSeries* s : child<QChartView>(w, "chvFrequency")->chart()->series()) {
        if (auto* area = qobject_cast<QAreaSeries*>(s)) band = area;
        if (auto* line = qobject_cast<QLineSeries*>(s); line && line->name() == QStringLiteral("Expected"))
          expected = line;
      }
      QVERIFY(band && expected);
      QCOMPARE(expected->at(0).y(), fairness.band.expected);
      QCOMPARE(band->upperSeries()->at(0).y(), fairness.band.high);
      QCOMPARE(band->lowerSeries()->at(1).y(), fairness.band.low);
      QStackedBarSeries* bars = barsOf(w);
      QVERIFY(bars);
      // Set 0 holds counts inside the band and set 1 those outside, so that the two can look
      // different. The parts must add up to the number's count: one drawn 190 times and outside
      // the band shows as 0 + 190, and counts once towards outside.
      QCOMPARE(bars->barSets().size(), 2);
      QCOMPARE(bars->barSets()[0]->count(), g->poolSize);
      int outside = 0;
      for (int n = 0; n < g->poolSize; ++n) {
        const double insideValue = bars->barSets()[0]->at(n), outsideValue = bars->barSets()[1]->at(n);
        QCOMPARE(insideValue + outsideValue, double(g->numbers[std::size_t(n)].count));
        if (outsideValue > 0) ++outside;
      }
      // The bars marked as outside must be as many as the fairness test reports, so the picture
      // and the sentence cannot disagree.
      QCOMPARE(outside, fairness.outsideBand);
      QCOMPARE(child<QTableWidget>(w, "tblGaps")->rowCount(), g->poolSize);
      const QString verdict = child<QLabel>(w, "lblVerdict")->text();
      QVERIFY2(verdict.startsWith(QString::fromStdString(g->title) + QStringLiteral(", the whole history: ")),
               qPrintable(verdict));
      QVERIFY2(verdict.contains(QString::fromStdString(fairness.sentence)), qPrintable(verdict));
      // Straight numbers have too few hits per number for a p value at this history size. Every
      // other group must come out as consistent with chance, which also depends on the sample as
      // written.
      if (g->kind != GroupKind::Straights)
        QVERIFY2(verdict.contains(QStringLiteral("consistent with a fair drawing, p = ")),
                 qPrintable(verdict));
      else
        QVERIFY2(verdict.contains(QStringLiteral("too few drawings to tell")), qPrintable(verdict));
      // The one-number test beside the fairness sentence, the group's gap
      // chance under the table, and a row's chance for the group.
      const LargestCountResult largest = testLargestCount(*g);
      const QString one = child<QLabel>(w, "lblLargestCount")->text();
      QVERIFY2(one.startsWith(QStringLiteral("The number farthest from its expected count, ") +
                              QString::fromStdString(g->label(largest.number))),
               qPrintable(one));
      QVERIFY2(one.contains(QString::fromStdString(pPhrase(largest.groupChance)) +
                            QStringLiteral(" for the group")),
               qPrintable(one));
      const QString gapsLine = child<QLabel>(w, "lblGapsVerdict")->text();
      QCOMPARE(gapsLine, QString::fromStdString(longestCurrentGap(*g).sentence));
      QVERIFY(gapsLine.startsWith(QStringLiteral("The longest current gap, ")));
      auto* gapsTable = child<QTableWidget>(w, "tblGaps");
      QCOMPARE(gapsTable->horizontalHeaderItem(kColGroupChance)->text(), QStringLiteral("Group"));
      // Several groups are read at once: said under the verdict; one group alone over the whole history:
      // nothing.
      auto* note = child<QLabel>(w, "lblSpanNote");
      // isVisibleTo asks whether the note itself is hidden, whatever the state of the window.
      // Pentavix has a single group and must show no note; zentarix has two and must say that 2
      // tests are read at once.
      QCOMPARE(note->isVisibleTo(w), groups.size() > 1);
      if (groups.size() > 1)
        QVERIFY2(
            note->text().contains(QString::number(groups.size()) + QStringLiteral(" tests are read at once")),
            qPrintable(note->text()));
      // One picture of the first group is enough for a program, plus the straight numbers, whose
      // 1000 bars make a very different chart.
      if (i == 0 || g->kind == GroupKind::Straights)
        saveShot(w, QString::fromStdString(program.profile.programName) + QStringLiteral("-analysis-") +
                        QString::number(i));
    }
    // Opening again brings the same window forward.
    QCOMPARE(program.open(), w);
  }

  // The steps build on each other: the span and the sort order left by one are the starting point
  // of the next.
  void spanOfTimeAndSorting() {
    Program program(GameId::Pentavix);
    AnalysisWindow* w = program.open();
    QVERIFY(w);
    // A click on a radio button also switches another one off, so two buttons change state. The
    // spy makes sure this leads to one analysis and not two.
    QSignalSpy analysed(w, &AnalysisWindow::analysed);
    child<QRadioButton>(w, "optLastDrawings")->click();
    QCOMPARE(analysed.count(), 1);
    // 100 is what the spin box holds before anyone touches it. Setting it to 30 next must recount
    // at once, with no further click.
    QCOMPARE(w->tallies().drawings, 100);
    child<QSpinBox>(w, "spnLastDrawings")->setValue(30);
    QCOMPARE(w->tallies().drawings, 30);
    // The sample's figures say they are the sample's.
    const QString span = child<QLabel>(w, "lblAnalysisSpan")->text();
    QVERIFY2(span.startsWith(QStringLiteral("SYNTHETIC sample history")) &&
                 span.contains(QStringLiteral(": 30 drawings, ")),
             qPrintable(span));
    QVERIFY2(w->windowTitle().endsWith(QStringLiteral(" [SYNTHETIC sample]")), qPrintable(w->windowTitle()));
    QVERIFY(child<QLabel>(w, "lblVerdict")
                ->text()
                .contains(QStringLiteral("the last 30 drawings: too few drawings to tell")));
    // A span other than the whole history is said to be chosen after looking.
    auto* note = child<QLabel>(w, "lblSpanNote");
    QVERIFY(note->isVisibleTo(w));
    QVERIFY2(note->text().contains(QStringLiteral("chosen after looking")), qPrintable(note->text()));
    QVERIFY(note->text().contains(QStringLiteral("The whole history is the fair test.")));

    // A date range: the edits start at the history's first and last dates.
    auto* from = child<QDateEdit>(w, "dteFrom");
    auto* to = child<QDateEdit>(w, "dteTo");
    const std::int64_t all = kDrawings;
    child<QRadioButton>(w, "optDateRange")->click();
    QCOMPARE(w->tallies().drawings, all);
    to->setDate(from->date().addYears(2));
    // Both bounds are strict: the two years must hold some drawings but not all of them, or the
    // filter would not have been tested.
    QVERIFY(w->tallies().drawings > 0 && w->tallies().drawings < all);
    QCOMPARE(w->span().kind, SpanKind::DateRange);
    // The last counted drawing may fall on the end date itself but not after it.
    QVERIFY(w->tallies().lastDate <=
            makeDate(from->date().year() + 2, unsigned(from->date().month()), unsigned(from->date().day())));

    // Sorting by the current gap, longest first.
    child<QRadioButton>(w, "optWholeHistory")->click();
    auto* table = child<QTableWidget>(w, "tblGaps");
    table->sortByColumn(kColCurrentGap, Qt::DescendingOrder);
    // The longest gap is taken from the tallies, not the table, so the first row is checked
    // against an independent figure. The loop then allows equal neighbours, as several numbers can
    // share a gap.
    std::int64_t longest = 0;
    for (const NumberFrequency& t : w->currentGroup()->numbers) longest = std::max(longest, t.currentGap);
    QCOMPARE(table->item(0, kColCurrentGap)->text().toLongLong(), longest);
    for (int r = 1; r < table->rowCount(); ++r)
      QVERIFY(table->item(r - 1, kColCurrentGap)->text().toLongLong() >=
              table->item(r, kColCurrentGap)->text().toLongLong());
    // The order stays when the span changes.
    child<QRadioButton>(w, "optLastDrawings")->click();
    // Changing the span fills the table again, which must not lose the column the user sorted by.
    QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), int(kColCurrentGap));
    // Sorting by number is numeric: 1, 2, ..., 10, not 1, 10, 11.
    table->sortByColumn(kColNumber, Qt::AscendingOrder);
    // Rows count from 0, so row 9 is the tenth number. Sorted as text, the order would be 1, 10,
    // 11 and so on, and this row would hold 18.
    QCOMPARE(table->item(9, kColNumber)->text(), QStringLiteral("10"));
    // Figures stand right-aligned so their digits line up; words and dates do not.
    for (int c : {kColNumber, kColCount, kColCurrentGap, kColExpectedGap, kColChance, kColGroupChance,
                  kColLongestGap})
      QVERIFY2(Qt::Alignment(table->item(0, c)->textAlignment()) & Qt::AlignRight,
               qPrintable(QString::number(c)));
    for (int c : {kColBand, kColLastDrawn})
      QVERIFY(!(Qt::Alignment(table->item(0, c)->textAlignment()) & Qt::AlignRight));
  }

  void barClickShowsTheNumber() {
    Program program(GameId::Zentarix);
    AnalysisWindow* w = program.open();
    QVERIFY(w);
    QStackedBarSeries* bars = barsOf(w);
    QVERIFY(bars);
    // The series' own signal is emitted in place of a mouse click, which would depend on where the
    // bar is drawn. Index 6 counts from 0, so it stands for number 7.
    emit bars->clicked(6, bars->barSets()[0]);
    const NumberFrequency& seven = w->currentGroup()->numbers[6];
    const QString detail = child<QLabel>(w, "lblNumberDetail")->text();
    QVERIFY2(detail.startsWith(QStringLiteral("Number 7: drawn ") + QString::number(seven.count) +
                               QStringLiteral(" times")),
             qPrintable(detail));
    QVERIFY2(detail.contains(QStringLiteral("current gap ") + QString::number(seven.currentGap)),
             qPrintable(detail));
    QVERIFY2(detail.contains(QString::fromStdString(dateText(seven.lastDate))), qPrintable(detail));
    // The chance is for the whole group and not for number 7 alone: with 52 numbers and 5 drawn
    // each time, it is far likelier that some number stays away this long than that a given one
    // does.
    QVERIFY2(detail.contains(
                 QStringLiteral("some number of the 52 away this long: ") +
                 QString::fromStdString(chanceText(longestGapChances(5, 52, seven.currentGap).back()))),
             qPrintable(detail));
    auto* table = child<QTableWidget>(w, "tblGaps");
    // The click also selects the number's row in the gaps table. The first selected item has to be
    // the cell with the number.
    QCOMPARE(table->selectedItems().value(0)->text(), QStringLiteral("7"));
  }

  void hexavixBonusApartOrWithTheMainBalls() {
    Program program(GameId::Hexavix);
    AnalysisWindow* w = program.open();
    QVERIFY(w);
    QCOMPARE(w->tallies().groups.size(), std::size_t(2));
    // Ticking the box counts the bonus ball as one more main ball, so two groups become one with 7
    // numbers per drawing.
    child<QCheckBox>(w, "chkBonusWithMain")->setChecked(true);
    QCOMPARE(w->tallies().groups.size(), std::size_t(1));
    QCOMPARE(w->currentGroup()->perDrawing, 7);
    QCOMPARE(child<QComboBox>(w, "cboAnalysisGroup")->currentText(),
             QStringLiteral("Main balls and Bonus Ball"));
    std::int64_t total = 0;
    for (const NumberFrequency& t : w->currentGroup()->numbers) total += t.count;
    // Each drawing adds 7 to the sum of all counts, so 1500 drawings must give 10500. A bonus ball
    // dropped or counted twice would change the total.
    QCOMPARE(total, 7 * kDrawings);
  }

  void savesAndPrints() {
    Program program(GameId::Ternavix);
    AnalysisWindow* w = program.open();
    QVERIFY(w);
    TempFolder out;
    QString asked;
    QString answer;
    // Replaces the save dialog, recording the suggested name and returning the chosen path. It
    // holds references to asked and answer, so a new value of answer takes effect at the next
    // click, and it must not be called after these locals are gone.
    w->chooseSaveFile = [&](QWidget*, const QString&, const QString& suggested, const QString&) {
      asked = suggested;
      return answer;
    };
    const QString dir = QString::fromStdString(out.path().string());

    answer = dir + QStringLiteral("/chart.png");
    child<QPushButton>(w, "cmdSaveChart")->click();
    // The suggestion is made from the program, the page and the group in lower case with hyphens,
    // so Position 1 becomes position-1.
    QVERIFY(asked.endsWith(QStringLiteral("ternavix-frequency-position-1.png")));
    // QImage is null when the file is missing or cannot be decoded, so this proves a real picture
    // was written and not just a file of that name.
    QImage picture(answer);
    QVERIFY(!picture.isNull());
    QVERIFY(picture.width() >= 500);

    // The same button writes a PDF when the chosen name ends in .pdf. The first five bytes show
    // that the content matches the ending.
    answer = dir + QStringLiteral("/chart.pdf");
    child<QPushButton>(w, "cmdSaveChart")->click();
    QFile pdf(answer);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    if (const QString shots = qEnvironmentVariable("QUINOVA_SHOT_DIR"); !shots.isEmpty())
      QFile::copy(answer, shots + QStringLiteral("/ternavix-analysis-chart.pdf"));

    // The name is given without an ending on purpose: the window has to add .csv itself, and the
    // file is opened under that longer name.
    answer = dir + QStringLiteral("/tables");
    child<QPushButton>(w, "cmdSaveTables")->click();
    QFile csv(answer + QStringLiteral(".csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // Lines end in CRLF and are split at the LF, so each keeps a CR, which trimmed() removes for
    // the comparison of the header.
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.value(0).trimmed(),
             QByteArray("\"Group\",\"Number\",\"Times drawn\",\"Expected\",\"Band low\",\"Band high\","
                        "\"Last drawn\",\"Current gap\",\"Expected gap\",\"Chance of this gap\","
                        "\"Longest gap\",\"Group chance of this gap\""));
    // Three positions of 10 digits, 1000 straight numbers and two pair groups of 100 make 1230
    // rows. The two lines taken off are the header and the empty piece after the final line end.
    QCOMPARE(lines.size() - 2, 3 * 10 + 1000 + 2 * 100);  // header, rows, the empty rest after the last CRLF
    QVERIFY(lines.value(1).startsWith("\"Position 1\",\"0\","));
    QVERIFY(lines.value(31).startsWith("\"Straight numbers\",\"000\","));

    // Cancelled: nothing written, nothing said.
    answer.clear();
    // Forgets earlier prompts, so that both the zero expected after cancelling and the single
    // message after the failed save are counted from here.
    program.fakes.prompts->clear();
    child<QPushButton>(w, "cmdSaveTables")->click();
    QVERIFY(program.fakes.prompts->shown.empty());

    // A folder that does not exist: the user is told, nothing else happens.
    answer = dir + QStringLiteral("/missing/tables.csv");
    child<QPushButton>(w, "cmdSaveTables")->click();
    QCOMPARE(program.fakes.prompts->shown.size(), std::size_t(1));
    QCOMPARE(program.fakes.prompts->shown[0].icon, PromptIcon::Critical);
    QVERIFY(program.fakes.prompts->shown[0].text.contains(QStringLiteral("could not be saved")));

    child<QPushButton>(w, "cmdPrintAnalysis")->click();
    QCOMPARE(program.printer->printed.size(), std::size_t(1));
    // Six sections match the six groups of ternavix: all of them are printed, not only the one on
    // screen.
    QCOMPARE(program.printer->printed[0].sections.size(), std::size_t(6));
    const std::vector<std::string> rows = program.printer->lastRows();
    // The sample's printout opens with its SYNTHETIC line, then the tables.
    QVERIFY(rows.size() > 2);
    QVERIFY(QString::fromStdString(rows[0]).startsWith(QStringLiteral("SYNTHETIC")));
    QVERIFY(rows[1].empty());
    QVERIFY(QString::fromStdString(rows[2]).contains(QStringLiteral("Position 1")));
  }

  // As with the groups, the order is that of the combo box. The lotto programs share one list
  // ending with the pairs; the digit programs have no pairs entry and differ only in the name of
  // their box groups.
  void patternsPageInEveryProgram_data() {
    QTest::addColumn<GameId>("game");
    QTest::addColumn<QStringList>("patterns");
    const QStringList lotto = {"Sum of the numbers",  "Odd and even",
                               "Low and high",        "Consecutive pairs",
                               "Numbers per decade",  "Repeats from the previous drawing",
                               "Pairs drawn together"};
    QTest::newRow("zentarix") << GameId::Zentarix << lotto;
    QTest::newRow("hexavix") << GameId::Hexavix << lotto;
    QTest::newRow("pentavix") << GameId::Pentavix << lotto;
    QTest::newRow("ternavix") << GameId::Ternavix
                              << QStringList{"Sum of the digits", "Odd and even", "Low and high",
                                             "Box groups: doubles and triples"};
    QTest::newRow("tetravix") << GameId::Tetravix
                              << QStringList{"Sum of the digits", "Odd and even", "Low and high",
                                             "Box groups: doubles, triples, quads"};
  }
  void patternsPageInEveryProgram() {
    QFETCH(GameId, game);
    QFETCH(QStringList, patterns);
    Program program(game);
    AnalysisWindow* w = program.open();
    QVERIFY(w);
    auto* pages = child<QTabWidget>(w, "tabAnalysisPages");
    QCOMPARE(pages->count(), 2);
    QCOMPARE(pages->tabText(1), QStringLiteral("&Patterns"));
    pages->setCurrentWidget(child<QWidget>(w, "pgPatterns"));
    auto* choice = child<QComboBox>(w, "cboPattern");
    QStringList shown;
    for (int i = 0; i < choice->count(); ++i) shown << choice->itemText(i);
    QCOMPARE(shown, patterns);

    // Refers into the window's own tallies. That holds here because the test switches only the
    // pattern shown and leaves the span alone.
    const PatternTallies& tallies = w->tallies().patterns;
    QCOMPARE(tallies.drawings, kDrawings);
    // A plain sentence per pattern, with p.
    const QStringList summary = child<QLabel>(w, "lblPatternSummary")->text().split(QLatin1Char('\n'));
    QCOMPARE(summary.size(), patterns.size());
    for (int i = 0; i < patterns.size(); ++i) {
      QVERIFY2(summary[i].startsWith(patterns[i] + QStringLiteral(": ")), qPrintable(summary[i]));
      QVERIFY2(summary[i].contains(QStringLiteral(", p ")), qPrintable(summary[i]));
    }
    // Several tests read at once, said once on the page.
    QVERIFY(child<QLabel>(w, "lblPatternCaution")
                ->text()
                .contains(QString::number(patterns.size()) + QStringLiteral(" tests are read at once")));

    auto* views = child<QStackedWidget>(w, "stkPatternView");
    auto* table = child<QTableWidget>(w, "tblPattern");
    for (int i = 0; i < choice->count(); ++i) {
      choice->setCurrentIndex(i);
      const QString verdict = child<QLabel>(w, "lblPatternVerdict")->text();
      QVERIFY2(verdict.startsWith(patterns[i] + QStringLiteral(", the whole history: ")),
               qPrintable(verdict));
      // The pairs are not in tallies.patterns but follow them as the last entry. A lotto program
      // has 7 entries and 6 patterns, so index 6 is the pairs; a digit program has 4 of each, so
      // this branch is not reached.
      if (i == int(tallies.patterns.size())) {
        // The pairs: a heat map and the most and least frequent pairs.
        QCOMPARE(views->currentWidget(), child<QWidget>(w, "hmpPairs"));
        const PairSummary pairs = summarisePairs(tallies.pairs);
        QVERIFY2(verdict.contains(QString::fromStdString(pairs.verdictText)), qPrintable(verdict));
        const QString note = child<QLabel>(w, "lblPatternNote")->text();
        QVERIFY2(note.startsWith(QStringLiteral("The most frequent pair, ") +
                                 QString::number(pairs.most[0].first)),
                 qPrintable(note));
        // The English locale groups the digits, so the 1326 pairs of a pool of 52 must read as
        // 1,326.
        QVERIFY(verdict.contains(QStringLiteral("for the ") +
                                 QLocale(QLocale::English).toString(pairs.pairs) +
                                 QStringLiteral(" pairs together")));
        // The ten most frequent pairs come first and the ten least frequent after them, so row 10
        // is the first of the least frequent.
        QCOMPARE(table->rowCount(), 20);
        QCOMPARE(table->item(0, 2)->text().toLongLong(), pairs.most[0].count);
        QCOMPARE(table->item(10, 2)->text().toLongLong(), pairs.least[0].count);
        saveShot(w, QString::fromStdString(program.profile.programName) + QStringLiteral("-patterns-pairs"));
        continue;
      }
      const PatternTally& pattern = tallies.patterns[std::size_t(i)];
      QVERIFY2(verdict.contains(QString::fromStdString(testPattern(pattern).sentence)), qPrintable(verdict));
      QCOMPARE(views->currentWidget(), child<QWidget>(w, "chvPattern"));
      QBarSeries* bars = nullptr;
      // Looks for QBarSeries, which stands side by side; the stacked series of the frequency chart
      // is a different class and would not match.
      for (QAbstractSeries* s : child<QChartView>(w, "chvPattern")->chart()->series())
        if (auto* b = qobject_cast<QBarSeries*>(s)) bars = b;
      QVERIFY(bars);
      QCOMPARE(bars->barSets().size(), 2);
      QCOMPARE(bars->barSets()[0]->count(), int(pattern.cells.size()));
      QCOMPARE(table->rowCount(), int(pattern.cells.size()));
      // The totals catch a cell that is missing or counted twice. Observed counts must add up to
      // the pattern's own observations, and the chances to 1, with a small margin for rounding in
      // the sum.
      double observedTotal = 0, chanceTotal = 0;
      for (int c = 0; c < int(pattern.cells.size()); ++c) {
        const PatternCell& cell = pattern.cells[std::size_t(c)];
        QCOMPARE(bars->barSets()[0]->at(c), double(cell.observed));
        QCOMPARE(bars->barSets()[1]->at(c), pattern.expected(cell));
        QCOMPARE(table->item(c, 0)->text(), QString::fromStdString(cell.label));
        observedTotal += double(cell.observed);
        chanceTotal += cell.chance;
      }
      QCOMPARE(observedTotal, double(pattern.observations));
      QVERIFY(std::abs(chanceTotal - 1.0) < 1e-9);
      if (i == 0)
        saveShot(w, QString::fromStdString(program.profile.programName) + QStringLiteral("-patterns-") +
                        QString::number(i));
    }
  }

  void patternsFollowTheSpanSaveAndPrint() {
    Program program(GameId::Pentavix);
    AnalysisWindow* w = program.open();
    QVERIFY(w);
    child<QTabWidget>(w, "tabAnalysisPages")->setCurrentIndex(1);
    auto* choice = child<QComboBox>(w, "cboPattern");
    choice->setCurrentText(QStringLiteral("Low and high"));
    child<QRadioButton>(w, "optLastDrawings")->click();
    QCOMPARE(w->tallies().patterns.drawings, 100);
    // A new span brings new tallies but must not throw the user back to the first pattern.
    QCOMPARE(choice->currentText(), QStringLiteral("Low and high"));
    QVERIFY(child<QLabel>(w, "lblPatternVerdict")
                ->text()
                .startsWith(QStringLiteral("Low and high, the last 100 drawings: ")));
    QVERIFY(child<QLabel>(w, "lblPatternCaution")->text().contains(QStringLiteral("chosen after looking")));
    // An empty span: every pattern says so, nothing breaks.
    child<QRadioButton>(w, "optDateRange")->click();
    auto* to = child<QDateEdit>(w, "dteTo");
    // An end one day before the start gives a range that can hold no drawing, which is the
    // simplest way to an empty span.
    to->setDate(child<QDateEdit>(w, "dteFrom")->date().addDays(-1));
    QCOMPARE(w->tallies().patterns.drawings, 0);
    QVERIFY(
        child<QLabel>(w, "lblPatternVerdict")->text().contains(QStringLiteral("too few drawings to tell")));
    // The pairs have their own wording for an empty span, so they are checked apart from the other
    // patterns.
    choice->setCurrentText(QStringLiteral("Pairs drawn together"));
    QVERIFY(
        child<QLabel>(w, "lblPatternVerdict")->text().contains(QStringLiteral("no drawings in the span")));
    // Puts back a pattern with a chart and the whole history, because the file names and row
    // counts below depend on both.
    choice->setCurrentText(QStringLiteral("Low and high"));
    child<QRadioButton>(w, "optWholeHistory")->click();

    TempFolder out;
    QString asked, answer;
    w->chooseSaveFile = [&](QWidget*, const QString&, const QString& suggested, const QString&) {
      asked = suggested;
      return answer;
    };
    const QString dir = QString::fromStdString(out.path().string());
    answer = dir + QStringLiteral("/low.png");
    child<QPushButton>(w, "cmdSaveChart")->click();
    QVERIFY2(asked.endsWith(QStringLiteral("pentavix-patterns-low-and-high.png")), qPrintable(asked));
    QVERIFY(!QImage(answer).isNull());
    // The pairs are drawn as a heat map and not as a chart, so saving them is worth its own check.
    choice->setCurrentText(QStringLiteral("Pairs drawn together"));
    answer = dir + QStringLiteral("/pairs.pdf");
    child<QPushButton>(w, "cmdSaveChart")->click();
    QFile pdf(answer);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");

    answer = dir + QStringLiteral("/patterns.csv");
    child<QPushButton>(w, "cmdSaveTables")->click();
    // Unlike the chart's name, this one leaves out the chosen pattern, because the file holds the
    // tables of all of them.
    QVERIFY2(asked.endsWith(QStringLiteral("pentavix-patterns.csv")), qPrintable(asked));
    QFile csv(answer);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.value(0).trimmed(),
             QByteArray("\"Pattern\",\"Cell\",\"Observed\",\"Expected\",\"Share\",\"Fair share\""));
    int cells = 0;
    for (const PatternTally& p : w->tallies().patterns.patterns) cells += int(p.cells.size());
    // One row per cell of every pattern and one per pair: 39 numbers make 39 * 38 / 2 = 741 pairs.
    // All pairs are written, not just the 20 shown in the table.
    QCOMPARE(lines.size() - 2, cells + 39 * 38 / 2);
    QVERIFY(lines.value(1).startsWith("\"Sum of the numbers\","));

    child<QPushButton>(w, "cmdPrintAnalysis")->click();
    QCOMPARE(program.printer->printed.size(), std::size_t(1));
    QCOMPARE(program.printer->printed[0].documentName, std::string("VR Pentara Patterns (SYNTHETIC sample)"));
    QCOMPARE(program.printer->printed[0].sections.size(), std::size_t(2));
    bool sums = false;
    // rfind with position 0 can match only at the start of the row, so this asks whether the row
    // begins with the words.
    for (const std::string& row : program.printer->lastRows())
      if (row.rfind("Sum of the numbers", 0) == 0) sums = true;
    QVERIFY(sums);
    // Back on the first page the buttons act on the frequencies again.
    child<QTabWidget>(w, "tabAnalysisPages")->setCurrentIndex(0);
    child<QPushButton>(w, "cmdPrintAnalysis")->click();
    QCOMPARE(program.printer->printed.back().documentName,
             std::string("VR Pentara Frequency and Fairness (SYNTHETIC sample)"));
  }

  // The window needs a history to open. Without one, opening must give no window and end with a
  // critical message to the user.
  void missingHistoryIsToldNotOpened() {
    Program program(GameId::Pentavix, false);
    // Drops whatever was said while the main window was being built, so the message checked below
    // comes from the attempt to open.
    program.fakes.prompts->clear();
    QCOMPARE(program.open(), nullptr);
    QVERIFY(!program.fakes.prompts->shown.empty());
    QCOMPARE(program.fakes.prompts->shown.back().icon, PromptIcon::Critical);
  }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the test class is declared in a source file and not in a header.
QTEST_MAIN(AnalysisWindowTest)
#include "analysis_window_uitest.moc"
