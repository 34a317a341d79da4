// frmEnterResults in all five programs, offscreen, through the prompt seam
// with a fixed clock (today is Friday 6/14/2024).

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>
#include <fstream>

#include "dialog_test_host.h"
#include "dialogs/widgets/dialog_parts.h"
#include "dialogs/widgets/enter_results_dialog.h"
#include "rules/entry_rules.h"
#include "shell/home_page_picture.h"
#include "store/foreign_connection.h"

namespace quinova::testing {
namespace {

namespace fs = std::filesystem;

// Opens the dialog on a throwaway history and checks what clicks, keys and presses do to four
// things: the dialog's own state, the messages the fake prompts record, the host's stale flags and
// the rows read back from disk. Tests build their own World, so no stored drawing or open dialog
// carries over from one to the next. The usual path is clickDate, type, choose, press. The date
// comes first because an accepted click enables the button and empties Text1, and answers to a
// question are queued before the press that asks it. Many expected texts and records come from the
// rules' own functions, so those comparisons check the wiring rather than the wording.
const Date kToday = kHostToday;

// A drawing stored before each test, on a drawing day of every game.
DrawRecord seedRow(const GameProfile& p) {
  // A digit game's seed is all nines, for example 9 9 9 for three balls. None of goodNumbers
  // matches it, so a refusal in storedDateIsRefused cannot be due to equal numbers.
  if (p.isDigit())
    return digitRow(makeDate(2024, 6, 4), std::vector<int>(static_cast<std::size_t>(p.ballCount), 9), false);
  // Tuesday 6/4 for zentarix, Wednesday 6/5 for hexavix, any day for pentavix.
  const Date d = p.id == GameId::Hexavix ? makeDate(2024, 6, 5) : makeDate(2024, 6, 4);
  // Seven numbers are passed whatever the game, and World zeroes the slots a game does not use.
  // The extra ball may be 31 although 31 is also among the balls, because a separate extra ball is
  // allowed to repeat one of them.
  return lottoRow(d, {30, 31, 32, 33, 34, 35, 36}, p.hasSeparateExtraBall() ? 31 : 0);
}

// A test's world: a history with one drawing, a host window and its dialog.
struct World : DialogWorld<EnterResultsDialog> {
  // The order matters: the base has already made the folder and the host, the history is written
  // next, and the dialog opens last, so that it finds a history with the seed in it.
  explicit World(GameId id, bool seeded = true) : DialogWorld(id) {
    DrawRecord seed = seedRow(profile);
    // Hexavix alone fills seven boxes. For the other games slots 5 and 6 must be zero, or the seed
    // would carry numbers such as 35 and 36 that the game never draws.
    if (profile.id != GameId::Hexavix) seed.balls[5] = seed.balls[6] = 0;
    if (seeded) writeHistory(profile, folder.path(), {seed});
    host.show();
    dialog = showEnterResults(host);
  }

  // Sets the texts directly, without moving the focus, so the emptying that happens when a box is
  // entered by key or click does not interfere. Boxes beyond the end of the list keep what they
  // hold.
  void type(const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i) dialog->box(i)->setText(texts[i]);
  }
  // An empty string checks neither option, which is how the rows without an instance reach the
  // dialog. Lotto games have no options, so callers may pass an instance for any game.
  void choose(const QString& instance) {
    if (!dialog->middayOption()) return;  // lotto games
    if (instance == "MidDay") dialog->middayOption()->setChecked(true);
    if (instance == "Evening") dialog->eveningOption()->setChecked(true);
  }
  // Presses Enter Results as a mouse click does: the button takes the focus.
  void press() {
    // The focus is set explicitly because tests look at where it ends up: after a duplicate or a
    // missing instance it is expected to be still on UpdateDB, while a range error moves it to the
    // faulty box.
    dialog->updateButton()->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
  }
  // Messages pile up in the fake prompts until cleared, so this is the newest one. With none shown
  // it gives an empty string, and a comparison then fails instead of reading past an empty list.
  QString lastMessage() const {
    return host.prompts().shown.empty() ? QString() : host.prompts().shown.back().text;
  }
};

// Valid numbers per program, as typed, with the instance for digit games.
QStringList goodNumbers(GameId id) {
  // The sets touch the edges of the rules: the Zentarix extra ball 12 repeats the second ball,
  // Hexavix ends on its highest number 59 and Pentavix on 39, "07" has a leading zero, and
  // Ternavix repeats the digit 0.
  switch (id) {
    case GameId::Zentarix:
      return {"5", "12", "23", "34", "45", "12"};
    case GameId::Hexavix:
      return {"1", "2", "3", "4", "5", "6", "59"};
    case GameId::Pentavix:
      return {"07", "2", "3", "4", "39"};
    case GameId::Ternavix:
      return {"0", "0", "7"};
    case GameId::Tetravix:
      return {"0", "7", "3", "4"};
  }
  return {};
}

// Two drawing days of the game, the first not stored yet.
Date firstDate(GameId id) {
  // 6/8 is a Saturday and 6/11 a Tuesday. Both lie before the host's today and differ from the
  // seed's date, so the click is accepted and the drawing is new.
  return id == GameId::Hexavix ? makeDate(2024, 6, 8) : makeDate(2024, 6, 11);
}
// Called for the lotto games, since a digit game enters its second drawing on the first date. Each
// date is later than firstDate and not after today; for Zentarix it is today itself, Friday 6/14.
Date secondDate(GameId id) {
  switch (id) {
    case GameId::Zentarix:
      return makeDate(2024, 6, 14);
    case GameId::Hexavix:
      return makeDate(2024, 6, 12);
    default:
      return makeDate(2024, 6, 12);
  }
}

// Looks for the extension rather than the profile's backup name, so a backup written under an
// unexpected name is noticed too. Subfolders are not searched.
bool anyBackupIn(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".bak") return true;
  return false;
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. A failed QCOMPARE or QVERIFY returns from its function at once, so later
// lines may rely on earlier checks, such as indexing shown[0] after the number of messages was
// compared.
class EnterResultsTest : public QObject {
  Q_OBJECT

 private slots:
  void openingState_data() { addAllPrograms(); }
  void openingState() {
    QFETCH(int, game);
    World w(static_cast<GameId>(game));
    const EntryDialogTexts& texts = entryDialogTexts(w.profile.id);
    EnterResultsDialog* d = w.dialog;
    QCOMPARE(d->objectName(), QStringLiteral("frmEnterResults"));
    QCOMPARE(d->windowTitle(), qs(texts.caption));
    QVERIFY(!d->isModal());
    QVERIFY(d->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!d->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(d->findChild<QLabel*>("Label1")->text(), qs(texts.clickDateLabel));
    QCOMPARE(d->findChild<QLabel*>("Label2")->text(), qs(texts.header));
    QCOMPARE(d->findChild<QLabel*>("Label7")->text(), QStringLiteral("Drawing Date: "));
    QCOMPARE(d->dateLabel()->text(), qs(texts.dateShownAtOpening));
    QCOMPARE(d->boxCount(), drawingBoxCount(w.profile));
    const QStringList labelNames = dialogDesign(w.profile.id).entryBoxLabelNames;
    for (int i = 0; i < d->boxCount(); ++i) {
      QCOMPARE(d->box(i)->objectName(), QStringLiteral("Text%1").arg(i + 1));
      QCOMPARE(d->box(i)->text(), QStringLiteral("?"));
      QCOMPARE(d->box(i)->maxLength(), w.profile.isLotto() ? 2 : 1);
      QCOMPARE(d->findChild<QLabel*>(labelNames[i])->text(),
               qs(texts.boxLabels[static_cast<std::size_t>(i)]));
    }
    // The calendar already shows today as selected, yet that does not count as a choice: the
    // button stays disabled until a date is clicked and accepted.
    QVERIFY(!d->updateButton()->isEnabled());
    QCOMPARE(d->updateButton()->text(), QStringLiteral("Enter Results"));
    QCOMPARE(d->updateButton()->toolTip(), qs(texts.updateTooltip));
    QCOMPARE(d->cancelButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(w.focusName(), QStringLiteral("quitform"));
    QCOMPARE(d->calendar()->selectedDate(), toQDate(kToday));
    // The instance options exist for digit games and are null for lotto games, so they have to be
    // tested before use. Neither is checked at opening, which forces the user to choose.
    QCOMPARE(d->middayOption() != nullptr, w.profile.isDigit());
    if (d->middayOption()) {
      QVERIFY(!d->middayOption()->isChecked());
      QVERIFY(!d->eveningOption()->isChecked());
      QCOMPARE(d->middayOption()->text(), qs(texts.middayOption));
      QCOMPARE(d->eveningOption()->text(), QStringLiteral("Evening"));
    }
    auto* picture = d->findChild<HomePagePicture*>(dialogDesign(w.profile.id).entryPictureName);
    QVERIFY(picture);
    QCOMPARE(picture->toolTip(), qs(texts.pictureTooltip));
    QCOMPARE(picture->isClickable(), texts.pictureOpensHomePage);
  }

  void dateClick_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("message");  // empty: accepted
    const QString future = kFutureDateMessage;
    const QString zentara = qs(entryDialogTexts(GameId::Zentarix).notDrawingDayMessage);
    const QString vrLotto = qs(entryDialogTexts(GameId::Hexavix).notDrawingDayMessage);
    const auto Z = static_cast<int>(GameId::Zentarix), H = static_cast<int>(GameId::Hexavix),
               P = static_cast<int>(GameId::Pentavix), T3 = static_cast<int>(GameId::Ternavix),
               T4 = static_cast<int>(GameId::Tetravix);
    const QDate tomorrow(2024, 6, 15), today(2024, 6, 14), wednesday(2024, 6, 12), tuesday(2024, 6, 11),
        saturday(2024, 6, 8);
    // 6/15 is a Saturday, which is no drawing day for Zentarix, so this date is wrong in two ways.
    // Expecting the future message fixes the order: the future check comes before the drawing day
    // check.
    QTest::newRow("zentarix tomorrow") << Z << tomorrow << future;
    QTest::newRow("zentarix today, a Friday") << Z << today << QString();
    QTest::newRow("zentarix Tuesday") << Z << tuesday << QString();
    QTest::newRow("zentarix Wednesday") << Z << wednesday << zentara;
    // A Saturday is a drawing day for Hexavix, so here the refusal can come from the future check
    // alone; the Saturday of the week before, 6/8, is accepted below.
    QTest::newRow("hexavix tomorrow, a Saturday") << H << tomorrow << future;
    QTest::newRow("hexavix today, a Friday") << H << today << vrLotto;
    QTest::newRow("hexavix Wednesday") << H << wednesday << QString();
    QTest::newRow("hexavix Saturday") << H << saturday << QString();
    QTest::newRow("pentavix tomorrow") << P << tomorrow << future;
    QTest::newRow("pentavix today") << P << today << QString();
    QTest::newRow("ternavix tomorrow") << T3 << tomorrow << future;
    QTest::newRow("ternavix Saturday") << T3 << saturday << QString();
    QTest::newRow("tetravix next year") << T4 << QDate(2025, 1, 1) << future;
    QTest::newRow("tetravix Wednesday") << T4 << wednesday << QString();
  }
  void dateClick() {
    QFETCH(int, game);
    QFETCH(QDate, date);
    QFETCH(QString, message);
    World w(static_cast<GameId>(game));
    w.clickDate(fromQDate(date));
    if (message.isEmpty()) {
      QVERIFY(w.host.prompts().shown.empty());
      QVERIFY(w.dialog->updateButton()->isEnabled());
      QCOMPARE(w.dialog->dateLabel()->text(), qs(dateText(fromQDate(date))));
      QCOMPARE(w.focusName(), QStringLiteral("Text1"));
      // Accepting a date puts the focus in Text1 and empties it; the other boxes keep their
      // question marks until they are entered.
      QCOMPARE(w.dialog->box(0)->text(), QString());
      QCOMPARE(w.dialog->box(1)->text(), QStringLiteral("?"));
    } else {
      QCOMPARE(w.host.prompts().texts(), QStringList{message});
      QCOMPARE(w.host.prompts().shown[0].title, qs(w.profile.appTitle));
      QCOMPARE(w.host.prompts().shown[0].isQuestion, false);
      QVERIFY(!w.dialog->updateButton()->isEnabled());
      QCOMPARE(w.focusName(), QStringLiteral("quitform"));
      QCOMPARE(w.dialog->box(0)->text(), QStringLiteral("?"));
    }
  }

  // A rejected click after an accepted one disables Enter Results until the
  // next accepted click; pressing it meanwhile writes nothing.
  void rejectedDateAfterAcceptedOne() {
    World w(GameId::Zentarix);
    w.clickDate(makeDate(2024, 6, 11));
    QVERIFY(w.dialog->updateButton()->isEnabled());
    w.type(goodNumbers(GameId::Zentarix));
    w.clickDate(makeDate(2024, 6, 12));
    QVERIFY(!w.dialog->updateButton()->isEnabled());
    QVERIFY(!w.dialog->acceptedDate());
    // The handler is called directly because a disabled button ignores mouse clicks. It must
    // itself refuse to write without an accepted date, although the boxes hold valid numbers; the
    // one row left is the seed.
    w.dialog->UpdateDBClick();
    QCOMPARE(w.host.storedRows().size(), std::size_t{1});
    // The calendar keeps showing the rejected date.
    QCOMPARE(w.dialog->calendar()->selectedDate(), QDate(2024, 6, 12));
    w.clickDate(makeDate(2024, 6, 7));
    QVERIFY(w.dialog->updateButton()->isEnabled());
    QCOMPARE(w.dialog->dateLabel()->text(), QStringLiteral("6/7/2024"));
  }

  // The drawing is stored under the accepted date, even when the calendar
  // was moved by the keyboard since.
  void storesTheAcceptedDate() {
    World w(GameId::Zentarix);
    w.clickDate(makeDate(2024, 6, 11));
    w.type(goodNumbers(GameId::Zentarix));
    // setSelectedDate moves the selection without emitting clicked, so the dialog gets no new
    // choice. 6/12 is a Wednesday, which Zentarix would refuse, so reading the calendar at the
    // press would give a wrong date.
    w.dialog->calendar()->setSelectedDate(QDate(2024, 6, 12));  // arrow keys, no click
    w.press();
    const auto rows = w.host.storedRows();
    QCOMPARE(rows.size(), std::size_t{2});
    QCOMPARE(dateText(rows.back().gameDate), std::string("6/11/2024"));
  }

  void enterOnTheCalendarPicksTheDate() {
    World w(GameId::Pentavix);
    // Keyboard focus needs an active window, so the test waits for it before setting the focus.
    QVERIFY(QTest::qWaitForWindowActive(w.dialog));
    w.dialog->calendar()->setSelectedDate(QDate(2024, 6, 10));
    w.dialog->calendar()->setFocus();
    // The calendar hands its focus to an inner view, and the key has to be sent there. Return
    // makes the calendar emit activated rather than clicked, so this covers a different signal
    // from clickDate.
    QWidget* view = w.dialog->calendar()->focusWidget();
    QVERIFY(view);
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(w.dialog->updateButton()->isEnabled());
    QCOMPARE(w.dialog->dateLabel()->text(), QStringLiteral("6/10/2024"));
  }

  void boxKeys_data() { addAllPrograms(); }
  void boxKeys() {
    QFETCH(int, game);
    World w(static_cast<GameId>(game));
    EnterResultsDialog* d = w.dialog;
    QVERIFY(QTest::qWaitForWindowActive(d));
    const int last = d->boxCount() - 1;

    // Before a date is accepted, Enter in the last box does nothing.
    d->box(last)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d->box(last), Qt::Key_Return);
    QCOMPARE(w.focusName(), QStringLiteral("Text%1").arg(last + 1));

    w.clickDate(firstDate(w.profile.id));
    QVERIFY(d->updateButton()->isEnabled());
    QCOMPARE(w.focusName(), QStringLiteral("Text1"));

    // The character limit is the only limit while typing.
    QTest::keyClicks(d->box(0), QStringLiteral("1x9"));
    // Two characters fit for lotto games and one for digit games, so "1x9" is cut to "1x" or "1".
    // The letter gets through, as the number is judged when Enter Results is pressed.
    QCOMPARE(d->box(0)->text(), w.profile.isLotto() ? QStringLiteral("1x") : QStringLiteral("1"));
    // Enter moves on and empties the next box.
    QTest::keyClick(d->box(0), Qt::Key_Return);
    QCOMPARE(w.focusName(), QStringLiteral("Text2"));
    QCOMPARE(d->box(1)->text(), QString());
    QTest::keyClicks(d->box(1), QStringLiteral("4"));
    // Tab moves on and empties the next box too.
    QTest::keyClick(d->box(1), Qt::Key_Tab);
    QCOMPARE(w.focusName(), QStringLiteral("Text3"));
    QCOMPARE(d->box(2)->text(), QString());
    // Coming back by Shift+Tab empties Text2, but not Text1's focus.
    QTest::keyClick(d->box(2), Qt::Key_Backtab);
    QCOMPARE(w.focusName(), QStringLiteral("Text2"));
    QCOMPARE(d->box(1)->text(), QString());
    QTest::keyClicks(d->box(1), QStringLiteral("5"));
    QTest::keyClick(d->box(1), Qt::Key_Backtab);
    QCOMPARE(w.focusName(), QStringLiteral("Text1"));
    // Text1 still holds its text although the focus came back to it by key. Text2 was emptied by
    // the same movement a few steps earlier, so the first box is the exception.
    QVERIFY(!d->box(0)->text().isEmpty());
    // A click empties any box, Text1 included.
    QTest::mouseClick(d->box(0), Qt::LeftButton);
    QCOMPARE(d->box(0)->text(), QString());
    // The focus coming back with the window (after a message box) keeps the text.
    d->box(1)->setFocus(Qt::ActiveWindowFocusReason);
    // Were the text emptied here, closing a message box would wipe a number the user had typed and
    // the error could not be corrected in place.
    QCOMPARE(d->box(1)->text(), QStringLiteral("5"));
    // Enter in the last box moves to Enter Results once it is enabled ...
    d->box(last)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d->box(last), Qt::Key_Return);
    QCOMPARE(w.focusName(), QStringLiteral("UpdateDB"));
    // ... where Enter presses it: the checks run (Text1 is empty).
    QTest::keyClick(d->updateButton(), Qt::Key_Return);
    QCOMPARE(w.host.prompts().texts().size(), 1);
    // In a digit game no instance has been chosen either, yet the one message is about the first
    // box: the range check comes before the instance check and stops at the first fault.
    QCOMPARE(w.lastMessage(), qs(entryDialogTexts(w.profile.id).rangeMessages[0]));
    QCOMPARE(w.focusName(), QStringLiteral("Text1"));
    // No Enter reaches the dialog's default button from a box.
    w.host.prompts().clear();
    // Text1 is empty, so if this Enter reached the button the range message would appear again.
    // The prompts were cleared so that even one message shows up.
    QTest::keyClick(d->box(0), Qt::Key_Return);
    QVERIFY(w.host.prompts().shown.empty());
  }

  void checks_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const auto Z = static_cast<int>(GameId::Zentarix), H = static_cast<int>(GameId::Hexavix),
               P = static_cast<int>(GameId::Pentavix), T3 = static_cast<int>(GameId::Ternavix),
               T4 = static_cast<int>(GameId::Tetravix);
    const QString dup = kDuplicateNumberMessage, digits = kDigitRangeMessage, choose = kChooseInstanceMessage;
    // Messages are compared character by character, including the two spaces after "Ball # 3:"
    // against the single one after "Ball # 5:". 53 is just above the top of the range.
    QTest::newRow("zentarix 53 in Text3") << Z << QStringList{"5", "12", "53", "34", "45", "1"} << ""
                                          << "Ball # 3:  Only Numbers from 1 - 52 are allowed!"
                                          << "Text3";
    QTest::newRow("zentarix Text5") << Z << QStringList{"5", "12", "23", "34", "?", "1"} << ""
                                    << "Ball # 5: Only Numbers from 1 - 52 are allowed!"
                                    << "Text5";
    QTest::newRow("zentarix extra ball") << Z << QStringList{"5", "12", "23", "34", "45", ""} << ""
                                         << "Zentara Ball: Only Zentara Ball Numbers from 1 - 52 are allowed!"
                                         << "Text6";
    // Duplicates are found by value and not by text, so "07" equals "7". The fault belongs to no
    // single box, and the focus therefore stays on the button.
    QTest::newRow("zentarix 07 repeats 7")
        << Z << QStringList{"7", "12", "23", "34", "07", "1"} << "" << dup << "UpdateDB";
    QTest::newRow("hexavix 60") << H << QStringList{"1", "2", "3", "4", "5", "6", "60"} << ""
                                << "Only Numbers from 1 - 59 are allowed!"
                                << "Text7";
    // The seventh Hexavix number may not repeat one of the first six, unlike the Zentarix extra
    // ball, which goodNumbers lets repeat the second ball.
    QTest::newRow("hexavix bonus repeats")
        << H << QStringList{"1", "2", "3", "4", "5", "6", "3"} << "" << dup << "UpdateDB";
    QTest::newRow("pentavix 40") << P << QStringList{"1", "2", "3", "40", "5"} << ""
                                 << "Ball 4 Error: Only Numbers from 1 - 39 are allowed!"
                                 << "Text4";
    QTest::newRow("pentavix duplicate")
        << P << QStringList{"1", "2", "3", "2", "5"} << "" << dup << "UpdateDB";
    QTest::newRow("ternavix ? in Text2") << T3 << QStringList{"1", "?", "3"} << "MidDay" << digits << "Text2";
    QTest::newRow("ternavix no instance") << T3 << QStringList{"1", "2", "3"} << "" << choose << "UpdateDB";
    QTest::newRow("tetravix ? in Text2")
        << T4 << QStringList{"1", "?", "3", "4"} << "Evening" << digits << "Text2";
    QTest::newRow("tetravix no instance")
        << T4 << QStringList{"0", "7", "3", "4"} << "" << choose << "UpdateDB";
  }
  void checks() {
    QFETCH(int, game);
    QFETCH(QStringList, boxes);
    QFETCH(QString, instance);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    World w(static_cast<GameId>(game));
    w.clickDate(firstDate(w.profile.id));
    w.type(boxes);
    w.choose(instance);
    w.press();
    // Comparing the whole list also proves that one press gives one message and that no
    // confirmation follows it.
    QCOMPARE(w.host.prompts().texts(), QStringList{message});
    QCOMPARE(w.host.prompts().shown[0].icon, PromptIcon::None);
    QCOMPARE(w.focusName(), focus);
    // Nothing written, nothing marked; the boxes keep their texts.
    QCOMPARE(w.host.storedRows().size(), std::size_t{1});
    QVERIFY(!w.host.historyStale);
    QVERIFY(!w.host.historyButton()->isEnabled());
    QCOMPARE(w.boxTexts(), boxes);
    QVERIFY(w.dialog->updateButton()->isEnabled());
  }

  void appendAndContinue_data() { addAllPrograms(); }
  void appendAndContinue() {
    QFETCH(int, game);
    World w(static_cast<GameId>(game));
    const GameProfile& p = w.profile;
    const std::vector<DrawRecord> before = w.host.storedRows();
    // A drawing day of every game.
    const Date first = firstDate(p.id);
    w.clickDate(first);
    const QStringList numbers = goodNumbers(p.id);
    w.type(numbers);
    w.choose("MidDay");
    // The answers are used in order: Yes to the first confirmation keeps the dialog open for
    // another drawing, No to the second closes it.
    w.host.prompts().answers = {true, false};
    w.press();

    // Stored, with the backup holding the history as before the append.
    std::vector<DrawRecord> rows = w.host.storedRows();
    QCOMPARE(rows.size(), before.size() + 1);
    std::vector<std::string> texts;
    for (const QString& t : numbers) texts.push_back(t.toStdString());
    // The expected row is built by checkEntry from the same texts, so this test is about storing
    // the record unchanged, not about the rules that make it. The ok check comes first because a
    // refused entry has no record to compare.
    const EntryVerdict expected = checkEntry(p, texts, InstanceChoice::MidDay, first);
    QVERIFY(expected.ok);
    QCOMPARE(rows.back(), expected.record);
    if (!p.backupFile.empty()) {
      TempFolder copy;
      // The backup is copied into a folder of its own under the database's name, so that a second
      // host can open it like any history and read its rows. Profiles without a backup file must
      // leave no .bak at all.
      fs::copy_file(w.folder.path() / p.backupFile, copy.path() / p.databaseFile);
      TestHost backup(p, copy.path());
      QCOMPARE(backup.storedRows(), before);
    } else {
      QVERIFY(!anyBackupIn(w.folder.path()));
    }
    // The main window is told, and its History button is enabled.
    QVERIFY(w.host.historyStale);
    QCOMPARE(w.host.pastYearStale, p.id == GameId::Tetravix);
    QVERIFY(w.host.historyButton()->isEnabled());
    // The confirmation, then Yes: ready for the next drawing of the same date.
    QCOMPARE(w.host.prompts().shown.size(), std::size_t{1});
    QVERIFY(w.host.prompts().shown[0].isQuestion);
    QCOMPARE(w.lastMessage(), qs(confirmationText(p, texts, InstanceChoice::MidDay, first)));
    // After Yes the boxes look as they do after a date click: Text1 empty, the rest question
    // marks. The date, and in digit games the instance, stay as they were.
    QStringList next(w.dialog->boxCount(), QStringLiteral("?"));
    next[0] = QString();
    QCOMPARE(w.boxTexts(), next);
    QCOMPARE(w.focusName(), QStringLiteral("Text1"));
    QCOMPARE(w.dialog->dateLabel()->text(), qs(dateText(first)));
    QVERIFY(w.dialog->updateButton()->isEnabled());
    if (p.isDigit()) QVERIFY(w.dialog->middayOption()->isChecked());

    // A second drawing: the digit games' evening drawing of the same date,
    // the lotto games' next drawing day. No closes the dialog.
    Date second = first;
    if (p.isDigit()) {
      w.choose("Evening");
    } else {
      second = secondDate(p.id);
      w.clickDate(second);
    }
    QStringList others = numbers;
    // The new first number must not repeat another ball: 9 is absent from all three lotto sets.
    // Every box is typed again because Yes has reset them.
    others[0] = p.isLotto() ? QStringLiteral("9") : QStringLiteral("8");
    w.type(others);
    w.press();
    const std::vector<DrawRecord> afterSecond = w.host.storedRows();
    QCOMPARE(afterSecond.size(), before.size() + 2);
    QCOMPARE(afterSecond.back().gameDate, second);
    if (p.isDigit()) QCOMPARE(afterSecond.back().instance, std::string("Evening"));
    if (!p.backupFile.empty()) {
      TempFolder copy;
      fs::copy_file(w.folder.path() / p.backupFile, copy.path() / p.databaseFile);
      TestHost backup(p, copy.path());
      // The backup now holds the seed and the first drawing, so each append replaces the backup
      // with the history as it stood just before that append.
      QCOMPARE(backup.storedRows(), rows);
    }
    // The dialog may go away only when the event loop runs, so the check is repeated until the
    // QPointer turns null.
    QTRY_VERIFY(!w.dialog);  // closed and deleted
  }

  void storedDateIsRefused_data() { addAllPrograms(); }
  void storedDateIsRefused() {
    QFETCH(int, game);
    World w(static_cast<GameId>(game));
    const GameProfile& p = w.profile;
    const DrawRecord stored = w.host.storedRows().front();
    // The numbers typed next differ from the stored ones, so the refusal rests on the date, and in
    // digit games on the instance too: appendAndContinue stores an Evening drawing beside a MidDay
    // one.
    w.clickDate(stored.gameDate);
    w.type(goodNumbers(p.id));
    w.choose("MidDay");
    w.press();
    QCOMPARE(w.host.prompts().texts(), QStringList{qs(alreadyStoredMessage(p, stored).text)});
    QVERIFY(w.lastMessage().contains(qs(drawingText(p, stored))));
    QCOMPARE(w.host.prompts().shown[0].icon, PromptIcon::Exclamation);
    QCOMPARE(w.host.storedRows().size(), std::size_t{1});
    QVERIFY(!w.host.historyStale);
    // No backup exists after a refusal, so the check for a stored drawing must run before the
    // backup is made. Otherwise a refused entry would replace the user's last backup.
    QVERIFY(!anyBackupIn(w.folder.path()));
    QCOMPARE(w.boxTexts(), goodNumbers(p.id));
    QVERIFY(w.dialog->isVisible());
  }

  void storeFailures_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("named");  // the file the message names
    QTest::newRow("zentarix backup blocked") << static_cast<int>(GameId::Zentarix) << "backup"
                                             << "VR-Zentara.bak";
    QTest::newRow("hexavix backup blocked") << static_cast<int>(GameId::Hexavix) << "backup"
                                            << "vrlotto.bak";
    QTest::newRow("pentavix file missing") << static_cast<int>(GameId::Pentavix) << "missing"
                                           << "VRPENTARA.mdb";
    QTest::newRow("ternavix file damaged") << static_cast<int>(GameId::Ternavix) << "damaged"
                                           << "VRP3-combined.mdb";
    QTest::newRow("tetravix file locked") << static_cast<int>(GameId::Tetravix) << "locked"
                                          << "VRP4.mdb";
  }
  void storeFailures() {
    QFETCH(int, game);
    QFETCH(QString, fault);
    QFETCH(QString, named);
    World w(static_cast<GameId>(game));
    const GameProfile& p = w.profile;
    const fs::path database = w.folder.path() / p.databaseFile;
    const fs::path parked = w.folder.path() / "parked";
    const std::vector<DrawRecord> before = w.host.storedRows();
    std::unique_ptr<ForeignConnection> other;
    // A folder with something in it stands where the backup file should go, so the backup can
    // neither be written nor simply replace it. The database itself is intact, which shows that a
    // failed backup stops the append.
    if (fault == "backup") fs::create_directories(w.folder.path() / p.backupFile / "keep");
    if (fault == "missing") fs::rename(database, parked);
    if (fault == "damaged") {
      // The good file is kept aside before the stream truncates the original, so it can be put
      // back later.
      fs::copy_file(database, parked);
      std::ofstream(database, std::ios::binary) << "damaged beyond use";
    }
    if (fault == "locked") {
      // The second connection holds an exclusive lock and must stay alive through the press; the
      // pointer is declared outside this block for that reason.
      other = std::make_unique<ForeignConnection>(database);
      QVERIFY(other->exec("BEGIN EXCLUSIVE"));
    }
    const Date date = firstDate(p.id);
    w.clickDate(date);
    w.type(goodNumbers(p.id));
    w.choose("Evening");
    w.press();
    QCOMPARE(w.host.prompts().shown.size(), std::size_t{1});
    QVERIFY2(w.lastMessage().contains(named), qPrintable(w.lastMessage()));
    QVERIFY(w.lastMessage().contains(QStringLiteral("Nothing was added")));
    QCOMPARE(w.host.prompts().shown[0].icon, PromptIcon::Critical);
    // The dialog as it was, nothing marked.
    QCOMPARE(w.boxTexts(), goodNumbers(p.id));
    QVERIFY(w.dialog->updateButton()->isEnabled());
    QCOMPARE(w.dialog->dateLabel()->text(), qs(dateText(date)));
    QVERIFY(!w.host.historyStale);

    // The fault mended, the same press stores the drawing.
    if (other) {
      // The lock is released before storedRows reads the file again; otherwise that read could be
      // blocked as well.
      other->exec("ROLLBACK");
      other.reset();
    }
    if (fault == "backup") fs::remove_all(w.folder.path() / p.backupFile);
    // For the damaged case the rename replaces the broken file that is still in place; for the
    // missing one it fills the gap. The rows read afterwards must equal those from before the
    // fault, so the failed press left no trace.
    if (fault == "missing" || fault == "damaged") fs::rename(parked, database);
    QCOMPARE(w.host.storedRows(), before);
    w.host.prompts().answers = {false};
    // Nothing is typed or clicked again: the second press works from the date, numbers and
    // instance the dialog kept after the failure. The count of two is the seed plus this drawing.
    w.press();
    QCOMPARE(w.host.storedRows().size(), std::size_t{2});
    QVERIFY(w.host.historyStale);
  }

  void oneInstanceFreshEachTime() {
    World w(GameId::Tetravix);
    EnterResultsDialog* first = w.dialog;
    w.clickDate(makeDate(2024, 6, 10));
    w.type({"1", "2", "3", "4"});
    w.choose("Evening");
    // Asking for the dialog while it is open returns the same one with its typed numbers, rather
    // than a second copy or a reset.
    QCOMPARE(showEnterResults(w.host), first);
    QCOMPARE(w.host.findChildren<EnterResultsDialog*>().size(), 1);
    QCOMPARE(w.dialog->box(0)->text(), QStringLiteral("1"));
    // Cancel closes without writing; the next opening starts afresh.
    QTest::mouseClick(first->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!w.dialog);
    QCOMPARE(w.host.storedRows().size(), std::size_t{1});
    // The old dialog must be gone before this call, or the same instance would come back with its
    // old numbers; the wait above makes sure of that.
    EnterResultsDialog* second = showEnterResults(w.host);
    QCOMPARE(second->box(0)->text(), QStringLiteral("?"));
    QVERIFY(!second->updateButton()->isEnabled());
    QVERIFY(!second->eveningOption()->isChecked());
    QCOMPARE(second->dateLabel()->text(), QStringLiteral("Click date above"));
    // It closes with the main window.
    QPointer<EnterResultsDialog> watch(second);
    w.host.close();
    // Either outcome will do, a hidden dialog or a deleted one. The QPointer is tested first
    // because a plain pointer could dangle after deletion.
    QTRY_VERIFY(!watch || !watch->isVisible());
  }

  void homePagePicture() {
    for (GameId id : {GameId::Zentarix, GameId::Pentavix, GameId::Tetravix}) {
      World w(id);
      auto* picture = w.dialog->findChild<HomePagePicture*>(dialogDesign(id).entryPictureName);
      QVERIFY(picture);
      QTest::mouseClick(picture, Qt::LeftButton);
      // The click is made for each game, and the opener must have recorded one address where the
      // profile's texts say the picture opens the home page, and none otherwise.
      QCOMPARE(w.host.urls().opened.size(), std::size_t(entryDialogTexts(id).pictureOpensHomePage ? 1 : 0));
    }
  }

  // Pictures of each program's dialog with a drawing typed in, for looking at
  // (saved when QUINOVA_SHOTS names a folder); each must fit a small screen.
  void pictures_data() { addAllPrograms(); }
  void pictures() {
    QFETCH(int, game);
    World w(static_cast<GameId>(game));
    // Grabbed before the first date click, so that the size at opening can be compared with the
    // size after use; the two must be equal.
    const QPixmap opening = w.dialog->grab();
    w.clickDate(firstDate(w.profile.id));
    w.type(goodNumbers(w.profile.id));
    w.choose("MidDay");
    checkPictures(opening, w.dialog->grab(), "enter_" + qs(w.profile.programName));
  }
};

}  // namespace quinova::testing

// Supplies the main function, with the QApplication that widgets need. The moc file included after
// it is required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(quinova::testing::EnterResultsTest)
#include "enter_results_uitest.moc"
