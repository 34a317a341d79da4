// frmSearchResults in all five programs, offscreen, through the prompt seam
// with a fixed clock (today is Friday 6/14/2024).

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "dialog_test_host.h"
#include "dialogs/search_rules.h"
#include "dialogs/widgets/dialog_parts.h"
#include "dialogs/widgets/enter_results_dialog.h"
#include "dialogs/widgets/search_results_dialog.h"
#include "shell/home_page_picture.h"

namespace quinova::testing {
namespace {

namespace fs = std::filesystem;

// Taken from the host's constant, so the calendar check in openingState follows the host clock.
// The literal dates further down, such as 6/15 for tomorrow, do not follow it and have to be moved
// by hand if the clock changes.
const Date kToday = kHostToday;
// Drawing days of every game: a Tuesday (zentarix), a Wednesday (hexavix).
const Date kTuesday = makeDate(2024, 6, 11);
const Date kWednesday = makeDate(2024, 6, 12);

// Gives a past date that the game's own weekday rule accepts. Zentarix takes Tuesday and Friday,
// hexavix takes Wednesday and Saturday, so one shared date would be refused in one of the two.
Date drawingDay(GameId id) {
  return id == GameId::Hexavix ? kWednesday : kTuesday;
}

// The stored history of each test: the drawing day above, and for the digit
// games both drawings of it and only the evening drawing of the day before.
std::vector<DrawRecord> history(const GameProfile& p) {
  if (p.isDigit()) {
    // Cuts the four sample digits down to the length of the game: {0, 7, 3, 4} stays whole for
    // tetravix and becomes {0, 7, 3} for ternavix.
    const auto digits = [&](std::vector<int> all) {
      all.resize(static_cast<std::size_t>(p.ballCount));
      return all;
    };
    // The order matters to the tests: foundAndNotFound takes the front row as the midday drawing,
    // and digitOptions reads index 0 as midday and index 1 as evening. The last argument is false
    // for midday and true for evening. The third row is Monday 6/10, which has no midday partner.
    return {digitRow(kTuesday, digits({0, 7, 3, 4}), false), digitRow(kTuesday, digits({5, 6, 1, 2}), true),
            digitRow(kTuesday - std::chrono::days{1}, digits({9, 9, 9, 9}), true)};
  }
  // The last argument is the extra ball, 12 where the program draws it separately and 0 elsewhere.
  // It equals one of the main numbers, so a box check cannot rely on the values being distinct.
  DrawRecord r = lottoRow(drawingDay(p.id), {5, 12, 23, 34, 36, 38, 39}, p.hasSeparateExtraBall() ? 12 : 0);
  // Only hexavix shows seven numbers from the ball array. The last two slots are emptied for the
  // other lotto games, which use the first five.
  if (p.id != GameId::Hexavix) r.balls[5] = r.balls[6] = 0;
  return {r};
}

// The order in the constructor counts: the base sets up the profile, folder and host, then the
// history is written, and only then is the dialog opened. With seeded false the history is written
// with no rows, which is a different case from a file that is gone.
struct World : DialogWorld<SearchResultsDialog> {
  explicit World(GameId id, bool seeded = true) : DialogWorld(id) {
    writeHistory(profile, folder.path(), seeded ? history(profile) : std::vector<DrawRecord>{});
    host.show();
    dialog = showSearchResults(host);
  }
  // A simulated mouse click rather than a call to setChecked, so the option goes through the same
  // event and signal path as a user's click.
  void clickOption(QRadioButton* option) { QTest::mouseClick(option, Qt::LeftButton); }
  void getDrawing() { QTest::mouseClick(dialog->searchButton(), Qt::LeftButton); }
};

// Uses the same rule function as the rules tests, so the checks here show only that the dialog
// displays what the rule yields. The literal texts for that rule are pinned in
// search_rules_test.cpp.
QStringList expectedBoxes(const GameProfile& p, const DrawRecord& r) {
  QStringList texts;
  for (const std::string& t : resultBoxTexts(p, r)) texts << qs(t);
  return texts;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own World, so no dialog state or stored history
// carries over from one row to the next.
class SearchResultsTest : public QObject {
  Q_OBJECT

 private slots:
  void openingState_data() { addAllPrograms(); }
  void openingState() {
    QFETCH(int, game);
    World w(static_cast<GameId>(game));
    const SearchDialogTexts& texts = searchDialogTexts(w.profile.id);
    SearchResultsDialog* d = w.dialog;
    QCOMPARE(d->objectName(), QStringLiteral("frmSearchResults"));
    QCOMPARE(d->windowTitle(), qs(texts.caption));
    QVERIFY(!d->isModal());
    QCOMPARE(d->findChild<QLabel*>("Label12")->text(), QStringLiteral("Search for Winning Numbers by Date"));
    QCOMPARE(d->findChild<QLabel*>("Label1")->text(), qs(texts.clickDateLabel));
    QCOMPARE(d->headerLabel()->text(), qs(texts.headerAtOpening));
    QCOMPARE(d->dateLabel()->text(), qs(texts.dateShownAtOpening));
    QCOMPARE(d->findChild<QLabel*>(dialogDesign(w.profile.id).searchDaysLabelName)->text(),
             qs(texts.daysLabel));
    QCOMPARE(d->boxCount(), drawingBoxCount(w.profile));
    for (int i = 0; i < d->boxCount(); ++i) {
      QCOMPARE(d->box(i)->text(), QStringLiteral("?"));
      QVERIFY(d->box(i)->isReadOnly());
      // An empty name in the design table means the box has no label of its own, so there is
      // nothing to look up for it.
      const QString labelName = dialogDesign(w.profile.id).searchBoxLabelNames[i];
      if (!labelName.isEmpty())
        QCOMPARE(d->findChild<QLabel*>(labelName)->text(), qs(texts.boxLabels[static_cast<std::size_t>(i)]));
    }
    QVERIFY(!d->searchButton()->isEnabled());
    QCOMPARE(d->searchButton()->text(), QStringLiteral("Get Drawing"));
    QCOMPARE(d->searchButton()->toolTip(), qs(texts.searchTooltip));
    QCOMPARE(d->calendar()->toolTip(), qs(texts.calendarTooltip));
    QCOMPARE(w.focusName(), QStringLiteral("quitform"));
    QCOMPARE(d->calendar()->selectedDate(), toQDate(kToday));
    QVERIFY(!d->drawingShown());
    // The two option buttons exist only in the digit games; elsewhere the accessors return null.
    // Tests that run over all programs therefore check the pointer before they click an option.
    QCOMPARE(d->middayOption() != nullptr, w.profile.isDigit());
    if (d->middayOption()) {
      QCOMPARE(d->middayOption()->text(), qs(texts.middayOption));
      // Neither option is preselected. The user has to choose one, and digitOptions covers what
      // happens when Get Drawing is clicked without a choice.
      QVERIFY(!d->middayOption()->isChecked() && !d->eveningOption()->isChecked());
    }
    // The picture is decoration in every program.
    auto* picture = d->findChild<HomePagePicture*>("Image1");
    QVERIFY(picture && !picture->isClickable());
    QCOMPARE(picture->toolTip(), qs(texts.pictureTooltip));
    // Clicks the picture anyway: besides reporting itself as not clickable, it must not make the
    // host open an address.
    QTest::mouseClick(picture, Qt::LeftButton);
    QVERIFY(w.host.urls().opened.empty());
  }

  // The future-date text is shared by all programs while its icon differs, so the icon has a
  // column of its own. Weekday refusals exist only for zentarix and hexavix.
  void dateClick_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::addColumn<int>("icon");
    const auto Z = static_cast<int>(GameId::Zentarix), H = static_cast<int>(GameId::Hexavix),
               P = static_cast<int>(GameId::Pentavix), T3 = static_cast<int>(GameId::Ternavix),
               T4 = static_cast<int>(GameId::Tetravix);
    const QString future = kFutureDateMessage;
    const auto none = static_cast<int>(PromptIcon::None);
    // Tomorrow is a Saturday, which is a drawing day for hexavix and not for zentarix. Both rows
    // expect the future-date message, so that check must win over the weekday rule. Thursday lies
    // in the past and is a drawing day for neither of the two.
    const QDate tomorrow(2024, 6, 15), thursday(2024, 6, 13);
    QTest::newRow("zentarix tomorrow") << Z << tomorrow << future << none;
    QTest::newRow("hexavix tomorrow") << H << tomorrow << future << none;
    QTest::newRow("pentavix tomorrow")
        << P << tomorrow << future << static_cast<int>(PromptIcon::Information);
    QTest::newRow("ternavix tomorrow") << T3 << tomorrow << future << none;
    QTest::newRow("tetravix tomorrow")
        << T4 << tomorrow << future << static_cast<int>(PromptIcon::Exclamation);
    QTest::newRow("zentarix Thursday")
        << Z << thursday << qs(searchDialogTexts(GameId::Zentarix).notDrawingDayMessage) << none;
    QTest::newRow("hexavix Thursday")
        << H << thursday << qs(searchDialogTexts(GameId::Hexavix).notDrawingDayMessage) << none;
    // This Friday is today itself, the latest date that is still accepted. The icon in the
    // accepted rows is a filler, because dateClick returns before it compares icons.
    QTest::newRow("zentarix Friday") << Z << QDate(2024, 6, 14) << QString() << none;
    QTest::newRow("hexavix Wednesday") << H << QDate(2024, 6, 12) << QString() << none;
    QTest::newRow("pentavix Thursday") << P << thursday << QString() << none;
    QTest::newRow("ternavix Thursday") << T3 << thursday << QString() << none;
    QTest::newRow("tetravix Thursday") << T4 << thursday << QString() << none;
  }
  void dateClick() {
    QFETCH(int, game);
    QFETCH(QDate, date);
    QFETCH(QString, message);
    QFETCH(int, icon);
    World w(static_cast<GameId>(game));
    w.clickDate(fromQDate(date));
    if (message.isEmpty()) {
      QVERIFY(w.host.prompts().shown.empty());
      QVERIFY(w.dialog->searchButton()->isEnabled());
      QCOMPARE(w.focusName(), QStringLiteral("SearchDB"));
      QCOMPARE(w.dialog->dateLabel()->text(), qs(dateText(fromQDate(date))));
      return;
    }
    // Comparing the whole list also proves that exactly one prompt was shown, so a second message
    // for the same click would fail here.
    QCOMPARE(w.host.prompts().texts(), QStringList{message});
    QCOMPARE(static_cast<int>(w.host.prompts().shown[0].icon), icon);
    QCOMPARE(w.host.prompts().shown[0].title, qs(w.profile.appTitle));
    QCOMPARE(w.focusName(), QStringLiteral("quitform"));
    QVERIFY(!w.dialog->searchButton()->isEnabled());
    // After an accepted date, a refused one leaves Get Drawing enabled; it
    // then looks up the date the calendar shows.
    w.clickDate(drawingDay(w.profile.id));
    // Drops the first refusal; the accepted click in between adds no prompt.
    w.host.prompts().clear();
    w.clickDate(fromQDate(date));
    QVERIFY(w.dialog->searchButton()->isEnabled());
    // The digit games need a choice here. Without it Get Drawing would answer with the message
    // about choosing an instance, and the date check at the end would fail.
    if (w.dialog->eveningOption()) w.clickOption(w.dialog->eveningOption());
    // Removes the second refusal, so the first text in the list is the answer to the search
    // itself.
    w.host.prompts().clear();
    w.getDrawing();
    // The refused dates, 6/13 and 6/15, are not in the stored history, so the search ends in the
    // no-drawing message, which names the date. With no prompt at all, value(0) gives an empty
    // string and the check fails instead of reading past the end.
    QVERIFY(w.host.prompts().texts().value(0).contains(qs(dateText(fromQDate(date)))));
  }

  void foundAndNotFound_data() { addAllPrograms(); }
  void foundAndNotFound() {
    QFETCH(int, game);
    World w(static_cast<GameId>(game));
    const GameProfile& p = w.profile;
    // For the digit games the front row is the midday drawing, which is why the midday option is
    // clicked below.
    const DrawRecord stored = history(p).front();
    w.clickDate(stored.gameDate);
    if (p.isDigit()) w.clickOption(w.dialog->middayOption());
    QVERIFY(w.dialog->searchButton()->isEnabled());
    w.getDrawing();
    QVERIFY(w.host.prompts().shown.empty());
    QCOMPARE(w.dialog->headerLabel()->text(), qs(foundHeader(p, stored.gameDate)));
    // Pins the colon, the two blanks and the date on their own, since the line above takes its
    // expected text from the same rule the program uses.
    QVERIFY(w.dialog->headerLabel()->text().endsWith(QStringLiteral(":  ") + qs(dateText(stored.gameDate))));
    QCOMPARE(w.boxTexts(), expectedBoxes(p, stored));
    QVERIFY(!w.dialog->searchButton()->isEnabled());
    // The flag becomes true only in the digit games, where a click on the other option can ask for
    // a second drawing of the same day. For the lotto games it stays false even though a result is
    // on screen.
    QCOMPARE(w.dialog->drawingShown(), p.isDigit());

    // A date without a drawing: the information message; the boxes and the
    // header keep what they showed (pentavix's boxes were emptied by the click).
    const Date empty = stored.gameDate - std::chrono::days{7};
    // Going back seven days keeps the weekday, so the date rule accepts the click: Tuesday 6/11
    // becomes 6/4 and Wednesday 6/12 becomes 6/5. Neither is in the history.
    w.clickDate(empty);
    const QStringList shownBefore = w.boxTexts();
    QCOMPARE(shownBefore, p.id == GameId::Pentavix ? QStringList(5, QString()) : expectedBoxes(p, stored));
    w.getDrawing();
    // The midday option clicked for the first search is still chosen, so the message for a digit
    // game names that instance.
    const InstanceChoice choice = p.isDigit() ? InstanceChoice::MidDay : InstanceChoice::None;
    QCOMPARE(w.host.prompts().texts(), QStringList{qs(noDrawingMessage(p, empty, choice).text)});
    QCOMPARE(w.host.prompts().shown[0].icon, PromptIcon::Information);
    QCOMPARE(w.boxTexts(), shownBefore);
    QCOMPARE(w.dialog->headerLabel()->text(), qs(foundHeader(p, stored.gameDate)));
    // A search that ran to its end disables the button even when it found nothing. A read that
    // failed leaves it enabled, as unreadableFile shows.
    QVERIFY(!w.dialog->searchButton()->isEnabled());
  }

  void digitOptions_data() {
    QTest::addColumn<int>("game");
    QTest::newRow("ternavix") << static_cast<int>(GameId::Ternavix);
    QTest::newRow("tetravix") << static_cast<int>(GameId::Tetravix);
  }
  void digitOptions() {
    QFETCH(int, game);
    World w(static_cast<GameId>(game));
    const GameProfile& p = w.profile;
    const std::vector<DrawRecord> rows = history(p);
    {
      // An option click before any drawing was shown changes only the choice.
      World fresh(p.id);
      fresh.clickOption(fresh.dialog->eveningOption());
      QVERIFY(fresh.dialog->eveningOption()->isChecked());
      QVERIFY(!fresh.dialog->searchButton()->isEnabled());
    }

    // Get Drawing without a choice: the message, no search, still enabled.
    w.clickDate(kTuesday);
    w.getDrawing();
    QCOMPARE(w.host.prompts().texts(), QStringList{kChooseInstanceMessage});
    // The icon differs between the two digit programs, so it is taken from the rule and converted
    // to the prompt's own icon type.
    QCOMPARE(w.host.prompts().shown[0].icon, promptIcon(missingInstanceMessage(p).icon));
    QVERIFY(w.dialog->searchButton()->isEnabled());
    QCOMPARE(w.boxTexts(), QStringList(p.ballCount, QStringLiteral("?")));

    // Mid-Day shows the midday digits; a click on Evening enables Get Drawing
    // again and shows the evening digits of the same day.
    w.host.prompts().clear();
    w.clickOption(w.dialog->middayOption());
    w.getDrawing();
    QCOMPARE(w.boxTexts(), expectedBoxes(p, rows[0]));
    QVERIFY(!w.dialog->searchButton()->isEnabled());
    // No date is clicked in between: after a shown drawing the option click alone is enough to
    // enable the button again.
    w.clickOption(w.dialog->eveningOption());
    QVERIFY(w.dialog->searchButton()->isEnabled());
    QCOMPARE(w.focusName(), QStringLiteral("SearchDB"));
    w.getDrawing();
    QCOMPARE(w.boxTexts(), expectedBoxes(p, rows[1]));
    QVERIFY(w.host.prompts().shown.empty());

    // A day with only its evening drawing: no midday drawing to show.
    w.clickDate(kTuesday - std::chrono::days{1});
    // Evening is still chosen from the step before, and this day does have an evening drawing, so
    // without this click the search would succeed.
    w.clickOption(w.dialog->middayOption());
    w.getDrawing();
    QCOMPARE(
        w.host.prompts().texts(),
        QStringList{qs(noDrawingMessage(p, kTuesday - std::chrono::days{1}, InstanceChoice::MidDay).text)});
    // Neither the new date nor the failed search empties the boxes. They still show Tuesday
    // evening, which is 5, 6, 1 for ternavix and 5, 6, 1, 2 for tetravix.
    QCOMPARE(w.boxTexts(), expectedBoxes(p, rows[1]));
  }

  // ternavix has no midday drawing at the weekend; tetravix has one every day.
  void weekendMidday_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("middayEnabled");
    const auto T3 = static_cast<int>(GameId::Ternavix), T4 = static_cast<int>(GameId::Tetravix);
    QTest::newRow("ternavix Saturday") << T3 << QDate(2024, 6, 8) << false;
    QTest::newRow("ternavix Sunday") << T3 << QDate(2024, 6, 9) << false;
    QTest::newRow("ternavix Monday") << T3 << QDate(2024, 6, 10) << true;
    QTest::newRow("ternavix Friday") << T3 << QDate(2024, 6, 14) << true;
    QTest::newRow("tetravix Saturday") << T4 << QDate(2024, 6, 8) << true;
    QTest::newRow("tetravix Sunday") << T4 << QDate(2024, 6, 9) << true;
  }
  void weekendMidday() {
    QFETCH(int, game);
    QFETCH(QDate, date);
    QFETCH(bool, middayEnabled);
    World w(static_cast<GameId>(game));
    // Chosen before the date is clicked, so that the test can see whether disabling the option
    // also clears its choice.
    w.clickOption(w.dialog->middayOption());
    w.clickDate(fromQDate(date));
    QCOMPARE(w.dialog->middayOption()->isEnabled(), middayEnabled);
    // Its chosen state does not change.
    QVERIFY(w.dialog->middayOption()->isChecked());
    // A weekday click enables it again.
    w.clickDate(makeDate(2024, 6, 10));
    QVERIFY(w.dialog->middayOption()->isEnabled());
  }

  void emptyHistory_data() { addAllPrograms(); }
  void emptyHistory() {
    QFETCH(int, game);
    World w(static_cast<GameId>(game), false);
    w.clickDate(drawingDay(w.profile.id));
    // Makes the choice the digit games require, so the search really runs against the empty
    // history.
    if (w.dialog->eveningOption()) w.clickOption(w.dialog->eveningOption());
    w.getDrawing();
    const InstanceChoice choice = w.profile.isDigit() ? InstanceChoice::Evening : InstanceChoice::None;
    QCOMPARE(w.host.prompts().texts(),
             QStringList{qs(noDrawingMessage(w.profile, drawingDay(w.profile.id), choice).text)});
  }

  void unreadableFile() {
    World w(GameId::Hexavix);
    // Deleted after the dialog was opened, so the failure arises at Get Drawing and not while
    // opening.
    fs::remove(w.folder.path() / "VRLotto.mdb");
    w.clickDate(kWednesday);
    w.getDrawing();
    // Checked first because the lines below index the first prompt; a failed compare leaves the
    // function before they run.
    QCOMPARE(w.host.prompts().shown.size(), std::size_t{1});
    QVERIFY(w.host.prompts().shown[0].text.contains(QStringLiteral("VRLotto.mdb")));
    QCOMPARE(w.host.prompts().shown[0].icon, PromptIcon::Critical);
    // Get Drawing stays so the search can be tried again.
    QVERIFY(w.dialog->searchButton()->isEnabled());
    QCOMPARE(w.boxTexts(), QStringList(7, QStringLiteral("?")));
  }

  // The search opens its own handle, so it finds a drawing the entry dialog
  // stored a moment earlier, with the main window's read view open meanwhile.
  void seesWhatTheEntryDialogJustStored() {
    World w(GameId::Zentarix);
    // A second store on the same folder stands in for the main window's handle. It stays open
    // until the end of the test, across both the storing and the search.
    HistoryStore readView(w.profile, w.folder.path());
    QVERIFY(readView.openReadView().ok());
    // Walked to its end, as a history load leaves it.
    QVERIFY(readView.requery().ok());
    while (!readView.atEnd()) readView.moveNext();

    EnterResultsDialog* entry = showEnterResults(w.host);
    const QDate friday(2024, 6, 14);
    entry->calendar()->setSelectedDate(friday);
    // Setting the selected date in code does not make the calendar emit clicked, so the signal is
    // sent by hand to run the dialog's date handling.
    emit entry->calendar()->clicked(friday);
    const QStringList numbers = {"1", "2", "3", "4", "5", "6"};
    // Zentarix has six boxes, five numbers and the separate ball, so the 6 lands in the extra
    // ball.
    for (int i = 0; i < numbers.size(); ++i) entry->box(i)->setText(numbers[i]);
    // The answer has to be in place before the click, because the click handles the whole update
    // before it returns.
    w.host.prompts().answers = {false};
    QTest::mouseClick(entry->updateButton(), Qt::LeftButton);
    QVERIFY(w.host.historyStale);

    w.host.prompts().clear();
    // Friday 6/14 is both today and a zentarix drawing day, so the entry and the search can use
    // the same date.
    w.clickDate(fromQDate(friday));
    w.getDrawing();
    QVERIFY(w.host.prompts().shown.empty());
    QCOMPARE(w.boxTexts(), numbers);
    QCOMPARE(w.dialog->headerLabel()->text(), QStringLiteral("Here are the Winning Numbers for:  6/14/2024"));
  }

  void oneInstanceFreshEachTime() {
    World w(GameId::Ternavix);
    SearchResultsDialog* first = w.dialog;
    w.clickDate(kTuesday);
    w.clickOption(w.dialog->middayOption());
    w.getDrawing();
    // Asking again while the dialog is open returns the existing one with its state untouched, as
    // the drawingShown check confirms.
    QCOMPARE(showSearchResults(w.host), first);
    QCOMPARE(w.host.findChildren<SearchResultsDialog*>().size(), 1);
    QVERIFY(first->drawingShown());
    // Escape closes it like Cancel.
    QTest::keyClick(first, Qt::Key_Escape);
    // Closing deletes the dialog through the event loop, so the test waits until the guarded
    // pointer turns null. The plain pointer first must not be used after this.
    QTRY_VERIFY(!w.dialog);
    SearchResultsDialog* second = showSearchResults(w.host);
    QVERIFY(!second->drawingShown());
    QCOMPARE(second->box(0)->text(), QStringLiteral("?"));
    QCOMPARE(second->headerLabel()->text(), QStringLiteral("Winning Numbers below"));
    QVERIFY(!second->middayOption()->isChecked());
    // A guarded pointer, because closing the host may delete the dialog or merely hide it. The
    // wait below accepts both and tests for null before it asks about visibility.
    QPointer<SearchResultsDialog> watch(second);
    w.host.close();
    QTRY_VERIFY(!watch || !watch->isVisible());
  }

  void pictures_data() { addAllPrograms(); }
  void pictures() {
    QFETCH(int, game);
    World w(static_cast<GameId>(game));
    // Grabbed before the first click, so the pair shows the opening state and the state after a
    // found drawing.
    const QPixmap opening = w.dialog->grab();
    w.clickDate(drawingDay(w.profile.id));
    if (w.dialog->middayOption()) w.clickOption(w.dialog->middayOption());
    w.getDrawing();
    checkPictures(opening, w.dialog->grab(), "search_" + qs(w.profile.programName));
  }
};

}  // namespace quinova::testing

// Supplies main with an application object and runs the class. The moc include after it is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(quinova::testing::SearchResultsTest)
#include "search_results_uitest.moc"
