#pragma once
// What the lotto and digit main-window tests share: a window of one program
// over a history in a fresh folder, with fake services, and the pieces the
// simulation tests drive it with. Each family's harness adds its own history
// and its own controls.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "support/temp_folder.h"
#include "uisupport/fake_report_printer.h"
#include "uisupport/fake_services.h"

namespace quinova::testing {

// How long a simulation run may take to show its count or its results.
constexpr int kRunTimeoutMs = 60'000;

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
  // Ends each sound as it starts while `busy` holds; false when that takes
  // longer than `timeoutMs`.
  bool releaseWhile(const std::function<bool()>& busy, int timeoutMs = 10'000) {
    QElapsedTimer timer;
    timer.start();
    while (busy()) {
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

// Notes the order in which windows get their close event.
class CloseRecorder : public QObject {
 public:
  QStringList order;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) order << watched->objectName();
    return false;
  }
};

// One thread keeps a short run's counts small and the test light on a shared
// machine.
template <class Options>
Options oneThreadOptions(std::int64_t cap) {
  Options options;
  options.cap = cap;
  options.threads = 1;
  return options;
}

// A main window of type `Window` (whose simulator takes `Options`) over the
// history in `folder`. The history is the deriving harness's to write.
template <class Window, class Options>
struct MainWindowHarness {
  explicit MainWindowHarness(GameId game) : profile(profileFor(game)) {}

  // Stores `history` as the program's history file.
  void writeRows(std::vector<DrawRecord> history) {
    rows = std::move(history);
    writeHistory(profile, folder.path(), rows);
  }

  HeldSound* holdSound() {
    auto sound = std::make_unique<HeldSound>();
    HeldSound* raw = sound.get();
    fakes.services->sound = std::move(sound);
    return raw;
  }
  void setPace(int ms) { fakes.services->pace = std::make_unique<FixedPace>(ms); }
  // After open(): the window prints to a recording fake.
  FakeReportPrinter* usePrinterFake() {
    auto printer = std::make_unique<FakeReportPrinter>();
    FakeReportPrinter* raw = printer.get();
    window->setReportPrinter(std::move(printer));
    return raw;
  }

  // Built, not shown.
  Window& create() {
    window = std::make_unique<Window>(profile, fakes.take(), folder.path());
    window->setProgramEnding([this] { ++ended; });
    return *window;
  }
  // Built, shown and exposed.
  Window& open() {
    create();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    return *window;
  }
  // Opened with the simulator's options, the history shown.
  Window& openLoaded(const Options& options = {}) {
    open();
    window->setSimulatorOptions(options);
    button("History")->click();
    return *window;
  }

  QPushButton* button(const char* name) const { return window->button(QString::fromLatin1(name)); }
  bool enabled(const char* name) const { return button(name)->isEnabled(); }
  QLabel* label(const QString& name) const { return window->template findChild<QLabel*>(name); }
  QString labelText(const QString& name) const { return label(name)->text(); }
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

  // Waits until the run shows a count of at least `atLeast`.
  bool waitForCount(qint64 atLeast) const {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kRunTimeoutMs) {
      if (shownCount() >= atLeast) return true;
      QTest::qWait(10);
    }
    return false;
  }
  // Does `press` and waits for the simulation's results.
  bool waitForResults(const std::function<void()>& press) {
    QSignalSpy shown(window.get(), &Window::simulationResultsShown);
    press();
    return shown.count() > 0 || shown.wait(kRunTimeoutMs);
  }
  // Presses Stop and waits for the results.
  bool stopAndWait() {
    return waitForResults([this] { button("Quit")->click(); });
  }

  const GameProfile& profile;
  TempFolder folder;
  std::vector<DrawRecord> rows;
  FakeServices fakes;
  std::unique_ptr<Window> window;
  int ended = 0;
};

// Start, Stop, Continue and History as a simulation leaves them.
struct ButtonStates {
  bool start, stop, resume, history;
};

template <class Harness>
void checkButtons(const Harness& h, const ButtonStates& want, const char* when) {
  const QByteArray where = QByteArray(when) + " (" + QTest::currentDataTag() + ")";
  QVERIFY2(h.enabled("Command1") == want.start, where + ": Start");
  QVERIFY2(h.enabled("Quit") == want.stop, where + ": Stop");
  QVERIFY2(h.enabled("Continue") == want.resume, where + ": Continue");
  QVERIFY2(h.enabled("History") == want.history, where + ": History");
}

}  // namespace quinova::testing

Q_DECLARE_METATYPE(quinova::GameId)
