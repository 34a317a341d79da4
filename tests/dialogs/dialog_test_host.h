#pragma once
// A stand-in main window for the dialog tests: it owns fake services with a
// fixed clock, a History button and the stale flags, as a main window does.

#include <QCalendarWidget>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "dialogs/widgets/dialog_parts.h"
#include "dialogs/widgets/dialog_windows.h"
#include "store/history_store.h"
#include "support/temp_folder.h"
#include "uisupport/fake_services.h"

namespace quinova::testing {

// The host's today.
inline const Date kHostToday = makeDate(2024, 6, 14);  // a Friday

class TestHost : public QWidget, public DialogHost {
 public:
  TestHost(const GameProfile& profile, std::filesystem::path folder)
      : profile_(profile), folder_(std::move(folder)), services_(fakes_.take()) {
    fakes_.clock->todayDate = kHostToday;
    setObjectName(QStringLiteral("MainWindow"));
    history_ =
        new QPushButton(profile.isLotto() ? QStringLiteral("Load History") : QStringLiteral("History"), this);
    history_->setObjectName(QStringLiteral("History"));
    // Disabled, as it is while the history on show is up to date.
    history_->setEnabled(false);
    resize(300, 200);
  }

  const GameProfile& profile() const override { return profile_; }
  Services& services() override { return *services_; }
  std::filesystem::path historyFolder() const override { return folder_; }
  QWidget* hostWindow() override { return this; }
  void markHistoryStale() override {
    historyStale = true;
    if (profile_.id == GameId::Tetravix) pastYearStale = true;
    history_->setEnabled(true);
  }

  FakePrompts& prompts() const { return *fakes_.prompts; }
  FakeClock& clock() const { return *fakes_.clock; }
  FakeUrlOpener& urls() const { return *fakes_.urls; }
  QPushButton* historyButton() const { return history_; }

  // Every stored row, oldest first as stored.
  std::vector<DrawRecord> storedRows() const {
    HistoryStore store(profile_, folder_);
    std::vector<DrawRecord> rows;
    if (!store.openReadView()) return rows;
    for (store.requery(); !store.atEnd(); store.moveNext()) rows.push_back(store.current());
    return rows;
  }

  bool historyStale = false;
  bool pastYearStale = false;

 private:
  const GameProfile& profile_;
  std::filesystem::path folder_;
  FakeServices fakes_;
  std::unique_ptr<Services> services_;
  QPushButton* history_ = nullptr;
};

// A test's world: a history folder, a host window and its dialog of type
// `Dialog`, which the deriving world opens once the history is written.
template <class Dialog>
struct DialogWorld {
  explicit DialogWorld(GameId id) : profile(profileFor(id)), host(profile, folder.path()) {}

  void clickDate(Date date) {
    const QDate q = toQDate(date);
    dialog->calendar()->setSelectedDate(q);
    emit dialog->calendar()->clicked(q);
  }
  QStringList boxTexts() const {
    QStringList texts;
    for (int i = 0; i < dialog->boxCount(); ++i) texts << dialog->box(i)->text();
    return texts;
  }
  QString focusName() const {
    return dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
  }

  TempFolder folder;
  const GameProfile& profile;
  TestHost host;
  QPointer<Dialog> dialog;
};

// A dialog's picture at opening and after use: one fixed size that fits a
// small screen. Both are saved as <name>_opening.png and <name>.png when
// QUINOVA_SHOTS names a folder, for looking at.
inline void checkPictures(const QPixmap& opening, const QPixmap& shot, const QString& name) {
  QVERIFY(shot.width() <= 800 && shot.height() <= 600);
  QCOMPARE(opening.size(), shot.size());  // fixed size
  QVERIFY(shot.width() >= 400 && shot.height() >= 200);
  const QString folder = qEnvironmentVariable("QUINOVA_SHOTS");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    QVERIFY(shot.save(folder + "/" + name + ".png"));
    QVERIFY(opening.save(folder + "/" + name + "_opening.png"));
  }
}

// One row per program, by its program name.
inline void addAllPrograms() {
  QTest::addColumn<int>("game");
  for (const GameProfile& p : allProfiles()) QTest::newRow(p.programName.c_str()) << static_cast<int>(p.id);
}

}  // namespace quinova::testing
