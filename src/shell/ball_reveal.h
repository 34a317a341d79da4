#pragma once
// The ball-by-ball reveal of the pick displays, for every main window: the
// window puts a ball on the screen, the ball sound plays to its end, then
// (when the step asks for it) the reveal pace's pause follows, and the next
// ball comes. Each step is started from the event loop by the sound's end
// or by a timer: nothing waits in a nested event loop, so no click can run
// inside a step, and the window stays live between the steps for whatever
// it has left enabled.
//
//   reveal_ = std::make_unique<BallReveal>(*services_, "ballpop.wav");
//   reveal_->start(pauses, [this](std::size_t i) { showBall(i); }, [this] { pickDone(); });
//   ...
//   reveal_->cancel();  // the window closes: no call back any more

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "shell/services.h"

class QTimer;

namespace quinova {

class BallReveal : public QObject {
  Q_OBJECT

 public:
  // `services` (sound, clock, pace) must outlive the reveal.
  BallReveal(Services& services, QString soundFile, QObject* parent = nullptr);
  ~BallReveal() override;

  // Reveals pauseAfter.size() balls: showBall(i) puts ball i on the screen,
  // then its sound plays, then the pause when pauseAfter[i] is set; done()
  // runs once after the last ball's sound (and pause). False, with nothing
  // started, while another reveal is under way or when there is no ball.
  bool start(std::vector<bool> pauseAfter, std::function<void(std::size_t)> showBall,
             std::function<void()> done);
  bool running() const { return running_; }
  // On: after a ball with no pause, the next ball (or done()) follows at
  // once inside the sound's end report, so a reveal without a closing
  // pause is over as soon as its last sound has ended. Off by default: the
  // next step then starts from a zero timer.
  void setNextAtSoundEnd(bool on) { nextAtSoundEnd_ = on; }
  // Ends the reveal under way; neither callback runs again.
  void cancel();

 private:
  void showCurrent();
  void soundEnded(std::uint64_t run);
  void waitEnded();
  void next();

  Services& services_;
  QString soundFile_;
  QTimer* wait_;
  std::vector<bool> pauseAfter_;
  std::function<void(std::size_t)> showBall_;
  std::function<void()> done_;
  std::size_t current_ = 0;
  bool running_ = false;
  bool nextAtSoundEnd_ = false;
  // Tells the sound end of this reveal from a late one of a cancelled reveal.
  std::uint64_t run_ = 0;
  std::chrono::steady_clock::time_point waitStart_;
  std::chrono::milliseconds waitFor_{0};
};

}  // namespace quinova
