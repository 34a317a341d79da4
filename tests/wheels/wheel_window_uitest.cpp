// The Make a Wheel window in the three lotto programs, offscreen: reached
// from the Analysis menu, a wheel made and proved (checked again here from
// the definition), its coverage table, refusals of a bad pool, fewer tickets
// than a wheel needs, Stop keeping the wheel so far, and the tickets sent on
// to the checker, the printer and a CSV file.

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "analysis/widgets/ticket_check_window.h"
#include "apps/common/feature_menus.h"
#include "apps/common/run_app.h"
#include "core/synthetic_history.h"
#include "shell/program_main_window.h"
#include "store/sample_history_file.h"
#include "support/temp_folder.h"
#include "uisupport/fake_report_printer.h"
#include "uisupport/fake_services.h"
#include "wheels/brute_force.h"
#include "wheels/widgets/wheel_window.h"

using namespace quinova;
using namespace quinova::testing;

using List = quinova::wheels::testing::List;

namespace {

// Answers the file dialogs without showing them: opening is always cancelled, and saving returns
// whatever path the test has put in toSave.
class FakeFiles final : public FileChooser {
 public:
  std::optional<QString> openFile(QWidget*, const QString&, const QString&) override { return std::nullopt; }
  std::optional<QString> saveFile(QWidget*, const QString&, const QString&, const QString&) override {
    return toSave;
  }
  // Empty until a test sets it, which the window sees as a cancelled save dialog.
  std::optional<QString> toSave;
};

// A whole lotto program on a made-up history of 2024 in its own temporary folder, with the file
// dialogs and the printer replaced by fakes. The raw pointers files and printer only look at
// objects that were handed over to others, so they are good only while their owners live.
struct Program {
  explicit Program(GameId game) : profile(profileFor(game)) {
    std::int64_t written = 0;
    const StoreStatus status = writeSyntheticHistory(profile, folder.path(), makeDate(2024, 1, 1),
                                                     makeDate(2024, 12, 31), 5, 0, &written);
    // Without a history there is nothing to build the program on, so the run ends here with the
    // reason.
    if (!status) qFatal("no history: %s", status.message.c_str());
    auto files = std::make_unique<FakeFiles>();
    this->files = files.get();
    // The fake chooser must be in place before fakes.take() hands the services to the main window
    // on the next line.
    fakes.services->files = std::move(files);
    std::unique_ptr<QWidget> made = makeLottoMainWindow(profile, fakes.take(), folder.path());
    window.reset(qobject_cast<ProgramMainWindow*>(made.release()));
    addFeatureMenus(*window);
    auto fake = std::make_unique<FakeReportPrinter>();
    printer = fake.get();
    window->setReportPrinter(std::move(fake));
  }

  // Goes through the menu entry as a user would, so a missing entry gives null just as a missing
  // window does; callers check the result before using it.
  WheelWindow* open() {
    QAction* entry = window->menuAction(QStringLiteral("mnuMakeWheel"));
    if (!entry) return nullptr;
    entry->trigger();
    return window->findChild<WheelWindow*>(QStringLiteral("WheelWindow"));
  }

  const GameProfile& profile;
  TempFolder folder;
  FakeServices fakes;
  FakeFiles* files = nullptr;
  // Declared after folder and fakes, so it is destroyed before them: the window goes while its
  // history folder and the fakes still exist.
  std::unique_ptr<ProgramMainWindow> window;
  FakeReportPrinter* printer = nullptr;
};

// Finds a control by its object name. The callers use the pointer at once, so the warning is what
// tells which name was not found.
template <class T>
T* child(QWidget* w, const char* name) {
  T* found = w->findChild<T*>(QString::fromLatin1(name));
  if (!found) qWarning("no control %s", name);
  return found;
}

// With QUINOVA_SHOT_DIR set, a picture of the window for a person to look at.
void saveShot(QWidget* widget, const QString& name) {
  const QString folder = qEnvironmentVariable("QUINOVA_SHOT_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  // Lets pending layout and paint events run first, so the picture shows the finished window.
  QCoreApplication::processEvents();
  widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Fills the form and presses Make; true once the result is on screen.
bool makeWheel(WheelWindow* w, const QString& pool, int t, int m, double seconds, int limit = 0,
               const QString& keys = {}) {
  child<QLineEdit>(w, "txtWheelPool")->setText(pool);
  // Set even when empty, so keys from an earlier call on the same window do not stay in the form.
  child<QLineEdit>(w, "txtWheelKeys")->setText(keys);
  child<QSpinBox>(w, "spnWheelT")->setValue(t);
  child<QSpinBox>(w, "spnWheelM")->setValue(m);
  child<QSpinBox>(w, "spnTicketLimit")->setValue(limit);
  child<QDoubleSpinBox>(w, "spnWheelSeconds")->setValue(seconds);
  // The spy must exist before the click, or a signal sent during the click would be lost.
  QSignalSpy finished(w, &WheelWindow::finished);
  child<QPushButton>(w, "cmdWheelMake")->click();
  // wait() only notices a signal that comes while it is waiting; the count accepts one that had
  // already arrived during the click.
  return finished.wait(60'000) || finished.count() == 1;
}

// Takes the first k words of each row, so the " ZB 17" behind a zentarix ticket is left out of the
// numbers. Each row must have at least k words.
std::vector<List> shownTickets(WheelWindow* w, int k) {
  std::vector<List> out;
  auto* list = child<QListWidget>(w, "lstWheelTickets");
  for (int i = 0; i < list->count(); ++i) {
    const QStringList words = list->item(i)->text().split(QLatin1Char(' '));
    List ticket;
    for (int j = 0; j < k; ++j) ticket.push_back(words[j].toInt());
    out.push_back(ticket);
  }
  return out;
}

}  // namespace

class WheelWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this first and then runs wheelMadeProvedAndCovered once for each row, with a
  // fresh Program each time.
  void wheelMadeProvedAndCovered_data() {
    QTest::addColumn<GameId>("game");
    QTest::newRow("zentarix") << GameId::Zentarix;
    QTest::newRow("hexavix") << GameId::Hexavix;
    QTest::newRow("pentavix") << GameId::Pentavix;
  }
  void wheelMadeProvedAndCovered() {
    QFETCH(GameId, game);
    Program p(game);
    WheelWindow* w = p.open();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    const int k = p.profile.ballCount;
    // Looked up directly and not through child(), because two of the three games have no such
    // label and its absence is no reason for a warning.
    auto* note = w->findChild<QLabel*>(QStringLiteral("lblZentaraNote"));
    QCOMPARE(note != nullptr, game == GameId::Zentarix);
    if (note) {
      QVERIFY(note->text().contains(QStringLiteral("The Zentara Ball is not part of a wheel")));
      // Chosen before the wheel is made, so that the rows of the list can be checked for the
      // ending " ZB 17" later.
      child<QSpinBox>(w, "spnZentaraBall")->setValue(17);
    }
    // No tickets yet, so there is nothing to send to the checker; the button must become usable
    // once a wheel is on screen.
    QVERIFY(!child<QPushButton>(w, "cmdWheelCheck")->isEnabled());

    // Commas, spaces and a semicolon are mixed on purpose of the check: all of them must separate
    // numbers, giving the 11 numbers of the list below.
    QVERIFY(makeWheel(w, QStringLiteral("3, 8 11 14 19 22 25 31 33 36 ;38"), 3, 4, 2));
    QVERIFY(w->sheet() && w->sheet()->result.proved);
    const List pool = {3, 8, 11, 14, 19, 22, 25, 31, 33, 36, 38};
    const auto tickets = shownTickets(w, k);
    QCOMPARE(tickets.size(), w->sheet()->result.tickets.size());
    // Counts on the text of the list, so it proves what the user sees and not just the result held
    // by the window.
    QCOMPARE(quinova::wheels::testing::bruteUncovered(pool, tickets, 3, 4), std::uint64_t(0));
    if (note) {
      for (int i = 0; i < child<QListWidget>(w, "lstWheelTickets")->count(); ++i)
        QVERIFY(child<QListWidget>(w, "lstWheelTickets")->item(i)->text().endsWith(QStringLiteral(" ZB 17")));
    }
    // 330 is the number of ways to choose 4 of 11 numbers: 11 * 10 * 9 * 8 / 24.
    QCOMPARE(
        child<QLabel>(w, "lblWheelProof")->text(),
        QStringLiteral("Proved: every 4 of your pool numbers share at least 3 with one of these %1 tickets "
                       "(checked all 330 cases)")
            .arg(tickets.size()));
    QVERIFY(child<QLabel>(w, "lblWheelBound")->text().startsWith(QStringLiteral("Lower bound")));
    QVERIFY(child<QLabel>(w, "lblWheelProgress")->text().startsWith(QStringLiteral("Done")));

    // Coverage: 3 to k drawn; with 4 or more drawn the guarantee holds.
    auto* coverage = child<QTableWidget>(w, "tblWheelCoverage");
    // One row for each count from t = 3 up to k: three rows for tickets of 5 numbers, four for
    // tickets of 6.
    QCOMPARE(coverage->rowCount(), k - 3 + 1);
    for (int r = 0; r < coverage->rowCount(); ++r) {
      const int drawn = coverage->item(r, 0)->text().toInt();
      QCOMPARE(drawn, 3 + r);
      // With just 3 drawn the wheel promises nothing, so that row is free. More than 4 drawn
      // always contain some 4, so the guarantee of 3 carries over to every later row.
      if (drawn >= 4) QVERIFY(coverage->item(r, 1)->text().toInt() >= 3);
      QVERIFY(coverage->item(r, 2)->text().toInt() >= coverage->item(r, 1)->text().toInt());
    }
    QVERIFY(child<QLabel>(w, "lblFullWheel")->text().contains(QStringLiteral("from your 11 pool numbers")));
    // Every heading of the coverage table stays whole in the window's opening size.
    for (int c = 0; c < coverage->columnCount(); ++c)
      QVERIFY2(
          coverage->horizontalHeader()->sectionSize(c) >= coverage->horizontalHeader()->sectionSizeHint(c),
          qPrintable(coverage->horizontalHeaderItem(c)->text()));
    saveShot(w, QStringLiteral("wheel-") + QString::fromStdString(p.profile.programName));

    // On to the checker, the printer and a CSV file.
    QVERIFY(child<QPushButton>(w, "cmdWheelCheck")->isEnabled());
    // The checker is looked for under the main window, not under the wheel window, and must
    // already hold its report when click() returns.
    child<QPushButton>(w, "cmdWheelCheck")->click();
    auto* checker = p.window->findChild<TicketCheckWindow*>(QStringLiteral("TicketCheckWindow"));
    QVERIFY(checker);
    QVERIFY(checker->report());
    QCOMPARE(checker->report()->results.size(), tickets.size());
    // An empty problem label together with the equal count shows that the checker accepted every
    // ticket line it was sent.
    QVERIFY(checker->findChild<QLabel*>(QStringLiteral("lblProblems"))->text().isEmpty());

    child<QPushButton>(w, "cmdWheelPrint")->click();
    QCOMPARE(p.printer->printed.size(), std::size_t(1));
    bool proofPrinted = false;
    // The proof has to go on paper with the tickets; its row may stand anywhere in the printout.
    for (const std::string& row : p.printer->lastRows())
      proofPrinted = proofPrinted || row.find("Proved: every 4") != std::string::npos;
    QVERIFY(proofPrinted);

    const QString csv = p.folder.path().string().c_str() + QStringLiteral("/wheel.csv");
    // Must be set before the click, since the fake chooser returns this path at the moment the
    // window asks where to save.
    p.files->toSave = csv;
    child<QPushButton>(w, "cmdWheelSave")->click();
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Dropping empty parts removes the piece after a final line break, so what remains is one
    // heading line and one line per ticket.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), static_cast<int>(tickets.size()) + 1);
    QVERIFY(lines[0].startsWith(QStringLiteral("Ticket,Number 1,")));
    QVERIFY(lines[1].startsWith(QStringLiteral("1,")));
    // The whole way from making to saving must pass without a single message box.
    QVERIFY(p.fakes.prompts->shown.empty());
  }

  // Three presses of Make, each with a different fault: a word, a number above 39, and fewer
  // numbers than one ticket holds. The prompts are kept in the order of the presses, which is how
  // each text is matched to its pool.
  void badPoolsAreRefused() {
    Program p(GameId::Pentavix);
    WheelWindow* w = p.open();
    QVERIFY(w);
    child<QLineEdit>(w, "txtWheelPool")->setText(QStringLiteral("1 2 x 4"));
    child<QPushButton>(w, "cmdWheelMake")->click();
    child<QLineEdit>(w, "txtWheelPool")->setText(QStringLiteral("1 2 3 40 5 6"));
    child<QPushButton>(w, "cmdWheelMake")->click();
    child<QLineEdit>(w, "txtWheelPool")->setText(QStringLiteral("1 2 3"));
    child<QPushButton>(w, "cmdWheelMake")->click();
    const QStringList texts = p.fakes.prompts->texts();
    // QCOMPARE leaves the test on a mismatch, so the indexes 0 to 2 below are reached only when
    // all three texts exist.
    QCOMPARE(texts.size(), 3);
    QVERIFY2(texts[0].contains(QStringLiteral("\"x\" in the pool is not a number")), qPrintable(texts[0]));
    QVERIFY2(texts[1].contains(QStringLiteral("40 is not between 1 and 39")), qPrintable(texts[1]));
    QVERIFY2(texts[2].contains(QStringLiteral("at least 5 numbers")), qPrintable(texts[2]));
    QVERIFY(!w->running());
  }

  // Two of 13 numbers must share a ticket, with at most 6 tickets. A ticket of 5 holds 10 pairs,
  // so 6 tickets cover at most 60 of the 78 pairs and at least 18 stay uncovered however the
  // search goes.
  void fewerTicketsThanAWheelNeedsSaysWhatStaysUncovered() {
    Program p(GameId::Pentavix);
    WheelWindow* w = p.open();
    QVERIFY(makeWheel(w, QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13"), 2, 2, 1, 6));
    QVERIFY(w->sheet());
    QCOMPARE(child<QListWidget>(w, "lstWheelTickets")->count(), 6);
    const QString proof = child<QLabel>(w, "lblWheelProof")->text();
    QVERIFY2(proof.startsWith(QStringLiteral("Not a wheel: ")), qPrintable(proof));
    saveShot(w, QStringLiteral("wheel-uncovered"));
    // The bound comes from 12/4 = 3 and 13/5 * 3 = 7.8, rounded up to 8. It is above the limit of
    // 6, which adds the second half of the sentence.
    QCOMPARE(child<QLabel>(w, "lblWheelBound")->text(),
             QStringLiteral(
                 "Lower bound 8 (Schönheim bound): no wheel has fewer tickets, so 6 tickets cannot keep "
                 "the guarantee."));
    QVERIFY2(proof.contains(QStringLiteral("of the 78 ways to draw 2 pool numbers share fewer than 2")),
             qPrintable(proof));
    // The number in the label must be the exact count of uncovered pairs, so it is compared with a
    // recount of the shown tickets.
    const auto count = quinova::wheels::testing::bruteUncovered({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                                                                shownTickets(w, 5), 2, 2);
    QVERIFY(proof.startsWith(QStringLiteral("Not a wheel: %1 of").arg(count)));
  }

  void keysGoOnEveryTicket() {
    Program p(GameId::Hexavix);
    WheelWindow* w = p.open();
    QVERIFY(makeWheel(w, QStringLiteral("10 11 12 13 14 15 16 17 18"), 3, 3, 1, 0, QStringLiteral("1 2")));
    QVERIFY(w->sheet() && w->sheet()->result.proved);
    const auto tickets = shownTickets(w, 6);
    // Tickets are shown in rising order and both keys are below the pool's lowest number, 10, so
    // they must stand in the first two places.
    for (const List& ticket : tickets) QVERIFY(ticket[0] == 1 && ticket[1] == 2);
    QCOMPARE(
        quinova::wheels::testing::bruteUncovered({1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18}, tickets, 3, 3),
        std::uint64_t(0));
  }

  // Fills the form by hand because makeWheel would wait for the end. The 600 seconds are far more
  // than the test needs, so the search should still be going when Stop is pressed.
  void stopKeepsTheBestWheelSoFar() {
    Program p(GameId::Hexavix);
    WheelWindow* w = p.open();
    QString pool;
    for (int n = 1; n <= 30; ++n) pool += QString::number(n) + QLatin1Char(' ');
    child<QLineEdit>(w, "txtWheelPool")->setText(pool);
    child<QSpinBox>(w, "spnWheelT")->setValue(3);
    child<QSpinBox>(w, "spnWheelM")->setValue(4);
    child<QDoubleSpinBox>(w, "spnWheelSeconds")->setValue(600);
    QSignalSpy finished(w, &WheelWindow::finished);
    child<QPushButton>(w, "cmdWheelMake")->click();
    QVERIFY(w->running());
    QVERIFY(child<QPushButton>(w, "cmdWheelStop")->isEnabled());
    // Waits until the progress line reports a number of tickets, which shows that a first wheel
    // exists; stopping earlier could leave nothing to keep.
    QTRY_VERIFY_WITH_TIMEOUT(
        child<QLabel>(w, "lblWheelProgress")->text().contains(QStringLiteral(" tickets;")), 60'000);
    child<QPushButton>(w, "cmdWheelStop")->click();
    QVERIFY(finished.wait(60'000) || finished.count() == 1);
    // Stopping ends the search, not the guarantee: the kept wheel must be marked both proved and
    // stopped.
    QVERIFY(w->sheet() && w->sheet()->result.proved);
    QVERIFY(w->sheet()->result.stopped);
    QVERIFY(child<QLabel>(w, "lblWheelProgress")->text().startsWith(QStringLiteral("Stopped")));
    QVERIFY(child<QLabel>(w, "lblWheelProof")->text().startsWith(QStringLiteral("Proved: every 4")));
  }

  void poolFromTheHistory() {
    Program p(GameId::Zentarix);
    WheelWindow* w = p.open();
    child<QSpinBox>(w, "spnPoolCount")->setValue(14);
    child<QPushButton>(w, "cmdPoolMostDrawn")->click();
    // The text is split at every single space, so a doubled or trailing space would add an empty
    // part and break the count of 14.
    QCOMPARE(child<QLineEdit>(w, "txtWheelPool")->text().split(QLatin1Char(' ')).size(), 14);
    child<QPushButton>(w, "cmdPoolMostOverdue")->click();
    QCOMPARE(child<QLineEdit>(w, "txtWheelPool")->text().split(QLatin1Char(' ')).size(), 14);
    // No pick on screen yet: told so, the pool kept.
    child<QPushButton>(w, "cmdPoolFromPicks")->click();
    // Exactly one message also shows that the two history buttons before it raised none.
    QCOMPARE(p.fakes.prompts->texts().size(), 1);
    QVERIFY(p.fakes.prompts->texts()[0].contains(QStringLiteral("no Quick Pick or Super Pick")));
  }
};

// The test class is declared in this .cpp file with Q_OBJECT, so the moc output has to be included
// below; without it the class would lack its meta-object and the program would not link.
QTEST_MAIN(WheelWindowTest)
#include "wheel_window_uitest.moc"
