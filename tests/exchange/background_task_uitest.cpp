// The import's worker thread: progress and the result come back on the
// window's thread, a second start waits its turn, and an owner going away
// waits for the work.

#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "exchange/widgets/background_task.h"

using namespace quinova;
using namespace std::chrono_literals;

class BackgroundTaskTest : public QObject {
  Q_OBJECT

 private slots:
  void progressAndResultComeBackOnTheCallingThread() {
    BackgroundTask task;
    QSignalSpy progressed(&task, &BackgroundTask::progressed);
    std::atomic<bool> release{false};
    std::optional<StoreStatus> result;
    Qt::HANDLE doneOn = nullptr;
    QVERIFY(task.start(
        [&](const BackgroundTask::Progress& progress) {
          progress(3, 10);
          while (!release) std::this_thread::sleep_for(1ms);
          progress(10, 10);
          return StoreStatus::failure(StoreErrorKind::Io, "disk gone");
        },
        [&](const StoreStatus& status) {
          result = status;
          doneOn = QThread::currentThreadId();
        }));
    QVERIFY(task.running());
    // One work at a time: a second start is refused while the first runs.
    QVERIFY(!task.start([](const BackgroundTask::Progress&) { return StoreStatus{}; }, {}));
    QTRY_VERIFY(!progressed.isEmpty() && progressed.last().at(0).toLongLong() == 3);
    QCOMPARE(progressed.last().at(1).toLongLong(), qint64{10});
    QVERIFY(!result);
    release = true;
    QTRY_VERIFY(result.has_value());
    QVERIFY(!task.running());
    QCOMPARE(result->message, std::string("disk gone"));
    QCOMPARE(doneOn, QThread::currentThreadId());
    QCOMPARE(progressed.last().at(0).toLongLong(), qint64{10});
  }

  void destroyingTheTaskWaitsForTheWork() {
    // The work reads what its owner holds: it must have ended when the task goes.
    std::atomic<bool> ended{false};
    bool doneCalled = false;
    {
      BackgroundTask task;
      QVERIFY(task.start(
          [&](const BackgroundTask::Progress&) {
            std::this_thread::sleep_for(200ms);
            ended = true;
            return StoreStatus{};
          },
          [&](const StoreStatus&) { doneCalled = true; }));
    }
    QVERIFY(ended);
    QVERIFY(!doneCalled);
  }
};

QTEST_MAIN(BackgroundTaskTest)
#include "background_task_uitest.moc"
