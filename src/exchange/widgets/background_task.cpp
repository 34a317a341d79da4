/*
 * Runs one piece of work at a time on its own thread and reports back by polling. The worker only
 * writes the counters, the result and the finished flag; a 40 ms timer on the owner's thread reads
 * them, emits progress and calls the completion function. That function therefore may touch
 * widgets.
 */
#include "exchange/widgets/background_task.h"

#include <system_error>

namespace quinova {

BackgroundTask::BackgroundTask(QObject* parent) : QObject(parent) {
  timer_.setInterval(40);
  connect(&timer_, &QTimer::timeout, this, &BackgroundTask::poll);
}

BackgroundTask::~BackgroundTask() {
  wait();
}

bool BackgroundTask::start(Work work, std::function<void(const StoreStatus&)> done) {
  if (running_) return false;
  finished_ = false;
  done_ = 0;
  total_ = 0;
  try {
    thread_ = std::thread([this, work = std::move(work)] {
      result_ = work([this](std::int64_t d, std::int64_t t) {
        done_ = d;
        total_ = t;
      });
      // Set after result_ is stored, so poll finds the result complete once it sees the flag.
      finished_ = true;
    });
  } catch (const std::system_error&) {
    // No room for another thread: the work has not begun and nothing changed.
    return false;
  }
  running_ = true;
  whenDone_ = std::move(done);
  timer_.start();
  return true;
}

void BackgroundTask::wait() {
  if (thread_.joinable()) thread_.join();
  timer_.stop();
}

void BackgroundTask::poll() {
  emit progressed(done_.load(), total_.load());
  if (!finished_) return;
  timer_.stop();
  thread_.join();
  running_ = false;
  // Moved out and called last, with running_ already false, so that the callback may start the
  // next work.
  auto done = std::move(whenDone_);
  if (done) done(result_);
}

}  // namespace quinova
