#include "shell/ball_reveal.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace quinova {

BallReveal::BallReveal(Services& services, QString soundFile, QObject* parent)
    : QObject(parent), services_(services), soundFile_(std::move(soundFile)), wait_(new QTimer(this)) {
  setObjectName(QStringLiteral("ballReveal"));
  wait_->setSingleShot(true);
  wait_->setTimerType(Qt::PreciseTimer);
  connect(wait_, &QTimer::timeout, this, &BallReveal::waitEnded);
}

BallReveal::~BallReveal() = default;

bool BallReveal::start(std::vector<bool> pauseAfter, std::function<void(std::size_t)> showBall,
                       std::function<void()> done) {
  if (running_ || pauseAfter.empty()) return false;
  pauseAfter_ = std::move(pauseAfter);
  showBall_ = std::move(showBall);
  done_ = std::move(done);
  current_ = 0;
  running_ = true;
  ++run_;
  showCurrent();
  return true;
}

void BallReveal::cancel() {
  running_ = false;
  ++run_;
  wait_->stop();
  showBall_ = nullptr;
  done_ = nullptr;
}

void BallReveal::showCurrent() {
  showBall_(current_);
  // The player reports the end from the event loop; a reveal cancelled or
  // destroyed meanwhile ignores it.
  const QPointer<BallReveal> self(this);
  const std::uint64_t run = run_;
  services_.sound->play(soundFile_, [self, run] {
    if (self) self->soundEnded(run);
  });
}

void BallReveal::soundEnded(std::uint64_t run) {
  if (!running_ || run != run_) return;
  if (nextAtSoundEnd_ && !pauseAfter_[current_]) {
    next();
    return;
  }
  // Otherwise, even without a pause, the next step starts from a timer,
  // never from inside the player's report.
  waitFor_ = pauseAfter_[current_] ? std::chrono::milliseconds(std::max(services_.pace->pauseMs(), 0))
                                   : std::chrono::milliseconds(0);
  waitStart_ = services_.clock->now();
  wait_->start(static_cast<int>(waitFor_.count()));
}

void BallReveal::waitEnded() {
  if (!running_) return;
  // Measured on the clock: a timer may fire a little early.
  const auto elapsed = services_.clock->now() - waitStart_;
  if (elapsed < waitFor_) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(waitFor_ - elapsed);
    wait_->start(static_cast<int>(std::max<std::int64_t>(left.count(), 1)));
    return;
  }
  next();
}

void BallReveal::next() {
  ++current_;
  if (current_ < pauseAfter_.size()) {
    showCurrent();
    return;
  }
  running_ = false;
  std::function<void()> done = std::move(done_);
  showBall_ = nullptr;
  done_ = nullptr;
  if (done) done();
}

}  // namespace quinova
