#pragma once
// Long work (reading a large file, writing many drawings) on a thread of its
// own while the window stays responsive: the window looks at its progress
// on a timer and gets the result back on its own thread.

#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

#include "core/store_status.h"

namespace quinova {

class BackgroundTask final : public QObject {
  Q_OBJECT
 public:
  using Progress = std::function<void(std::int64_t done, std::int64_t total)>;
  using Work = std::function<StoreStatus(const Progress& progress)>;

  explicit BackgroundTask(QObject* parent = nullptr);
  ~BackgroundTask() override;  // waits for the work to end

  // Starts `work`; `done` runs on the calling thread once it has ended.
  // False, with nothing started, while a work is running or when the system
  // refuses a thread for it.
  [[nodiscard]] bool start(Work work, std::function<void(const StoreStatus&)> done);
  // Waits for a running work to end without calling its `done`: for owners
  // whose data the work reads, before they let go of it.
  void wait();
  bool running() const { return running_; }

 signals:
  void progressed(qint64 done, qint64 total);

 private:
  void poll();

  QTimer timer_;
  std::thread thread_;
  std::atomic<std::int64_t> done_{0};
  std::atomic<std::int64_t> total_{0};
  std::atomic<bool> finished_{false};
  bool running_ = false;
  StoreStatus result_;
  std::function<void(const StoreStatus&)> whenDone_;
};

}  // namespace quinova
