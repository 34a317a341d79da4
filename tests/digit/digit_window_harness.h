#pragma once
// A digit main window over a small history with fake services, for the
// simulator, Quick Pick and wiring tests. Pieces of the fake services can be
// swapped before open() (a sound that waits to be released, a real pause).

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>

#include "digit/widgets/digit_main_window.h"
#include "support/temp_folder.h"
#include "uisupport/fake_services.h"

namespace quinova::testing {

// The fake clock's today.
inline const Date kHarnessToday = makeDate(2026, 12, 15);

// A few drawings: straight numbers drawn before and after the simulator's
// and the Quick Pick's "Never" limits, the newest yesterday evening.
inline std::vector<DrawRecord> smallDigitHistory(const GameProfile& p) {
  const bool four = p.ballCount == 4;
  const auto digits = [four](std::vector<int> d) {
    if (!four) d.erase(d.begin());
    return d;
  };
  return {
      digitRow(makeDate(1999, 4, 11), digits({1, 1, 1, 1}), false),
      digitRow(makeDate(1999, 4, 12), digits({2, 2, 2, 2}), true),
      digitRow(makeDate(2020, 3, 3), digits({0, 0, 7, 0}), false),
      digitRow(makeDate(2024, 6, 1), digits({0, 0, 7, 0}), true),
      digitRow(makeDate(2026, 12, 14), digits({9, 8, 7, 6}), true),
  };
}

// A sound that ends only when the test says so.
class HeldSound final : public SoundPlayer {
 public:
  void play(const QString& fileName, std::function<void()> done) override {
    played << fileName;
    pending.push_back(std::move(done));
  }
  // Ends the oldest sound still playing.
  void release() {
    QVERIFY(!pending.empty());
    auto done = std::move(pending.front());
    pending.pop_front();
    done();
  }
  // Ends each sound as it starts until the window's reveal is over.
  bool releaseUntilRevealed(const DigitMainWindow& window, int timeoutMs = 10'000) {
    QElapsedTimer timer;
    timer.start();
    while (window.quickPickRunning()) {
      if (timer.elapsed() > timeoutMs) return false;
      if (pending.empty())
        QTest::qWait(1);
      else
        release();
    }
    return true;
  }
  QStringList played;
  std::deque<std::function<void()>> pending;
};

class FixedPace final : public RevealPace {
 public:
  explicit FixedPace(int ms) : ms_(ms) {}
  int pauseMs() const override { return ms_; }

 private:
  int ms_;
};

struct DigitWindowHarness {
  explicit DigitWindowHarness(GameId game) : profile(profileFor(game)) {
    rows = smallDigitHistory(profile);
    writeHistory(profile, folder.path(), rows);
  }

  HeldSound* holdSound() {
    auto sound = std::make_unique<HeldSound>();
    HeldSound* raw = sound.get();
    fakes.services->sound = std::move(sound);
    return raw;
  }
  void setPace(int ms) { fakes.services->pace = std::make_unique<FixedPace>(ms); }

  DigitMainWindow& open() {
    window = std::make_unique<DigitMainWindow>(profile, fakes.take(), folder.path());
    window->setProgramEnding([this] { ++ended; });
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    return *window;
  }
  // Opened, with the history shown.
  DigitMainWindow& openLoaded(const DigitSimulator::Options& options = {}) {
    open();
    window->setSimulatorOptions(options);
    button("History")->click();
    return *window;
  }

  bool four() const { return profile.ballCount == 4; }
  const char* fourthButton() const { return four() ? "Pastyear" : "Overdue"; }
  const char* entryButton() const { return four() ? "EnterResults" : "Command3"; }
  QPushButton* button(const char* name) const { return window->button(QString::fromLatin1(name)); }
  bool enabled(const char* name) const { return button(name)->isEnabled(); }
  QLabel* label(const char* name) const { return window->findChild<QLabel*>(QString::fromLatin1(name)); }
  QString labelText(const char* name) const { return label(name)->text(); }
  QString games() const { return labelText("Games"); }
  // The count Games shows as "Simulations: 1,234,000"; -1 for another text.
  qint64 shownCount() const {
    const QString prefix = QStringLiteral("Simulations: ");
    const QString g = games();
    if (!g.startsWith(prefix)) return -1;
    QString digits = g.mid(prefix.size());
    digits.remove(QLatin1Char(','));
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    return ok ? n : -1;
  }
  QWidget* focused() const { return QApplication::focusWidget(); }

  const GameProfile& profile;
  TempFolder folder;
  std::vector<DrawRecord> rows;
  FakeServices fakes;
  std::unique_ptr<DigitMainWindow> window;
  int ended = 0;
};

inline void addDigitPrograms() {
  QTest::addColumn<GameId>("game");
  QTest::newRow("tetravix") << GameId::Tetravix;
  QTest::newRow("ternavix") << GameId::Ternavix;
}

}  // namespace quinova::testing

Q_DECLARE_METATYPE(quinova::GameId)
