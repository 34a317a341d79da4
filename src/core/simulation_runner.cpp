#include "core/simulation_runner.h"

#include <algorithm>
#include <cstddef>
#include <system_error>

namespace quinova {

// Each worker's state sits on cache lines of its own, so that one worker's
// writes never slow another down.
struct alignas(64) SimulationRunner::Worker {
  RandomSource random;
  // Padded on both sides for the same reason; the workspace starts at kPad.
  static constexpr std::size_t kPad = 64;
  std::vector<std::byte> storage;
  alignas(64) std::atomic<std::int64_t> done{0};

  void* workspace() { return storage.data() + kPad; }
  const void* workspace() const { return storage.data() + kPad; }
};

void SimulationKernel::addTallies(const void* workspace, std::int64_t* sum) const {
  const auto* tallies = static_cast<const std::uint32_t*>(workspace);
  for (std::size_t i = 0; i < tallySize(); ++i) sum[i] += tallies[i];
}

SimulationRunner::SimulationRunner(std::unique_ptr<const SimulationKernel> kernel, const RandomSource& seed,
                                   Options options)
    : kernel_(std::move(kernel)), options_(options) {
  threadCount_ = options_.threads != 0 ? options_.threads : std::max(1u, std::thread::hardware_concurrency());
  if (options_.batch == 0) options_.batch = kSimulationBatch;
  RandomSource stream = seed;
  for (unsigned i = 0; i < threadCount_; ++i) {
    auto worker = std::make_unique<Worker>();
    stream.jump();
    worker->random = stream;
    worker->storage.assign(kernel_->workspaceBytes() + 2 * Worker::kPad, std::byte{0});
    workers_.push_back(std::move(worker));
  }
}

SimulationRunner::~SimulationRunner() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    updateHold();
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void SimulationRunner::updateHold() {
  hold_.store(!started_ || stopRequested_ || paused_ || quit_, std::memory_order_relaxed);
}

bool SimulationRunner::ensureThreads() {
  if (!threads_.empty()) return true;
  threads_.reserve(workers_.size());
  // The system may refuse a thread (no room for its stack, too many
  // threads). The run goes on with the threads it got; without any, it does
  // not start at all.
  for (auto& worker : workers_) {
    try {
      threads_.emplace_back([this, w = worker.get()] { workerLoop(*w); });
    } catch (const std::system_error&) {
      break;
    }
  }
  return !threads_.empty();
}

bool SimulationRunner::start() {
  if (!ensureThreads()) return false;
  {
    std::lock_guard lock(mutex_);
    started_ = true;
    stopRequested_ = false;
    updateHold();
  }
  wake_.notify_all();
  return true;
}

void SimulationRunner::requestStop() {
  std::lock_guard lock(mutex_);
  if (!started_) return;
  stopRequested_ = true;
  updateHold();
}

void SimulationRunner::pause() {
  std::lock_guard lock(mutex_);
  paused_ = true;
  updateHold();
}

void SimulationRunner::resume() {
  {
    std::lock_guard lock(mutex_);
    paused_ = false;
    updateHold();
  }
  wake_.notify_all();
}

bool SimulationRunner::allParked() const {
  return parked_.load(std::memory_order_acquire) == static_cast<unsigned>(threads_.size());
}

bool SimulationRunner::reset() {
  const RunnerPhase phase = status().phase;
  if (phase != RunnerPhase::Idle && phase != RunnerPhase::Stopped && phase != RunnerPhase::Capped)
    return false;
  std::lock_guard lock(mutex_);
  for (auto& worker : workers_) {
    std::fill(worker->storage.begin(), worker->storage.end(), std::byte{0});
    worker->done.store(0, std::memory_order_relaxed);
  }
  claimed_.store(0, std::memory_order_relaxed);
  started_ = false;
  stopRequested_ = false;
  updateHold();
  return true;
}

std::int64_t SimulationRunner::count() const {
  std::int64_t total = 0;
  for (const auto& worker : workers_) total += worker->done.load(std::memory_order_acquire);
  return total;
}

RunnerStatus SimulationRunner::status() const {
  RunnerStatus s;
  s.count = count();
  s.paused = paused_;
  if (!started_) {
    s.phase = RunnerPhase::Idle;
  } else if (s.count >= options_.cap && allParked()) {
    s.phase = RunnerPhase::Capped;
  } else if (stopRequested_) {
    s.phase = allParked() ? RunnerPhase::Stopped : RunnerPhase::Stopping;
  } else {
    s.phase = RunnerPhase::Running;
  }
  // Parked workers have published every drawing; read the count again so
  // that it cannot lag behind the phase.
  if (s.settled()) s.count = count();
  return s;
}

std::vector<std::int64_t> SimulationRunner::tallies() const {
  const RunnerStatus s = status();
  if (s.phase != RunnerPhase::Idle && !s.settled()) return {};
  std::vector<std::int64_t> sum(kernel_->tallySize(), 0);
  for (const auto& worker : workers_) kernel_->addTallies(worker->workspace(), sum.data());
  return sum;
}

bool SimulationRunner::waitUntilSettled(std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::unique_lock lock(mutex_);
  while (!status().settled()) {
    if (parkedChanged_.wait_until(lock, deadline) == std::cv_status::timeout) return status().settled();
  }
  return true;
}

bool SimulationRunner::waitUntilParked(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return parkedChanged_.wait_for(lock, timeout, [this] { return allParked(); });
}

void SimulationRunner::workerLoop(Worker& worker) {
  std::unique_lock lock(mutex_);
  for (;;) {
    parked_.fetch_add(1, std::memory_order_release);
    parkedChanged_.notify_all();
    wake_.wait(lock, [&] {
      return quit_ || (started_ && !stopRequested_ && !paused_ &&
                       claimed_.load(std::memory_order_relaxed) < options_.cap);
    });
    if (quit_) return;
    parked_.fetch_sub(1, std::memory_order_relaxed);
    lock.unlock();
    drawBatches(worker);
    lock.lock();
  }
}

void SimulationRunner::drawBatches(Worker& worker) {
  // Workers take many batches at a time from the shared budget: a digit batch
  // lasts well under a microsecond, and taking each one alone would have the
  // two cores fight over the budget's cache line. A worker told to park hands
  // back what it has not drawn, so the budget again equals the drawings done.
  constexpr std::int64_t kBatchesPerClaim = 64;
  void* workspace = worker.workspace();
  while (!hold_.load(std::memory_order_relaxed)) {
    std::int64_t first = claimed_.load(std::memory_order_relaxed);
    std::int64_t left = 0;
    do {
      left = std::min<std::int64_t>(std::int64_t{options_.batch} * kBatchesPerClaim, options_.cap - first);
      if (left <= 0) return;
    } while (!claimed_.compare_exchange_weak(first, first + left, std::memory_order_relaxed));
    while (left > 0) {
      if (hold_.load(std::memory_order_relaxed)) {
        claimed_.fetch_sub(left, std::memory_order_relaxed);
        return;
      }
      const auto n = static_cast<std::uint32_t>(std::min<std::int64_t>(options_.batch, left));
      kernel_->simulate(worker.random, n, workspace);
      worker.done.store(worker.done.load(std::memory_order_relaxed) + n, std::memory_order_release);
      left -= n;
    }
  }
}

SimulatorButtons simulatorButtons(SimulatorState state, bool startLiveWhileRunning) {
  switch (state) {
    case SimulatorState::NotReady:
      return {false, false, false, false, SimulatorFocus::Unchanged};
    case SimulatorState::Ready:
      return {false, true, false, false, SimulatorFocus::Unchanged};
    case SimulatorState::Running:
      return {true, startLiveWhileRunning, true, false, SimulatorFocus::Stop};
    case SimulatorState::Stopping:
      return {true, false, false, false, SimulatorFocus::Unchanged};
    case SimulatorState::Stopped:
      return {true, true, false, true, SimulatorFocus::Continue};
    case SimulatorState::Capped:
      return {true, true, false, false, SimulatorFocus::Start};
  }
  return {};
}

}  // namespace quinova
