#pragma once
// A lotto main window over a synthetic history with fake services, for the
// simulator, pick and wiring tests. Pieces of the fake services can be
// swapped before open() (a sound that ends when the test says so, a real
// pause).

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>

#include "core/synthetic_history.h"
#include "lotto/widgets/lotto_main_window.h"
#include "shell/window_support.h"
#include "support/temp_folder.h"
#include "uisupport/fake_services.h"

namespace quinova::testing {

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
  // Ends each sound as it starts until the window's pick is over.
  bool releaseUntilShown(const LottoMainWindow& window, int timeoutMs = 10'000) {
    QElapsedTimer timer;
    timer.start();
    while (window.pickRunning()) {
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

struct LottoWindowHarness {
  explicit LottoWindowHarness(GameId game) : profile(profileFor(game)) {
    std::int64_t count = 0;
    const StoreStatus written = writeSyntheticHistory(profile, folder.path(), makeDate(2024, 1, 1),
                                                      makeDate(2024, 6, 30), 11, 0, &count);
    if (!written) qFatal("cannot write the test history: %s", written.message.c_str());
    historyCount = count;
  }

  HeldSound* holdSound() {
    auto sound = std::make_unique<HeldSound>();
    HeldSound* raw = sound.get();
    fakes.services->sound = std::move(sound);
    return raw;
  }
  void setPace(int ms) { fakes.services->pace = std::make_unique<FixedPace>(ms); }

  LottoMainWindow& open() {
    window = std::make_unique<LottoMainWindow>(profile, fakes.take(), folder.path());
    window->setProgramEnding([this] { ++ended; });
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    return *window;
  }
  // Opened with the simulator's options, the history shown.
  LottoMainWindow& openLoaded(const LottoSimulator::Options& options = {}) {
    open();
    window->setSimulatorOptions(options);
    button("History")->click();
    return *window;
  }

  QPushButton* button(const char* name) const { return window->button(QString::fromLatin1(name)); }
  bool enabled(const char* name) const { return button(name)->isEnabled(); }
  QLabel* label(const QString& name) const { return window->findChild<QLabel*>(name); }
  QString labelText(const QString& name) const { return label(name)->text(); }
  QString ball(int i) const { return labelText(QStringLiteral("Label1_%1").arg(i)); }
  QString games() const { return labelText(QStringLiteral("Games")); }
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
  int ballCount() const { return static_cast<int>(window->design().ballLefts.size()); }
  static QStringList rowOf(const ReportListView* list, int r) {
    return {list->cellText(r, 0), list->cellText(r, 1), list->cellText(r, 2)};
  }

  const GameProfile& profile;
  TempFolder folder;
  std::int64_t historyCount = 0;
  FakeServices fakes;
  std::unique_ptr<LottoMainWindow> window;
  int ended = 0;
};

inline void addLottoPrograms() {
  QTest::addColumn<GameId>("game");
  QTest::newRow("zentarix") << GameId::Zentarix;
  QTest::newRow("hexavix") << GameId::Hexavix;
  QTest::newRow("pentavix") << GameId::Pentavix;
}

}  // namespace quinova::testing

Q_DECLARE_METATYPE(quinova::GameId)
