#include "shell/play_wave_file.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>

namespace quinova {

namespace {
// Far longer than the ball sound; only a player that never reports the end
// waits this long.
constexpr int kLongestWaitMs = 3000;

struct Wait {
  bool ended = false;
  QEventLoop* loop = nullptr;
};
}  // namespace

void PlayWaveFile(SoundPlayer& player, const QString& fileName) {
  auto wait = std::make_shared<Wait>();
  player.play(fileName, [wait] {
    wait->ended = true;
    if (wait->loop) wait->loop->quit();
  });
  if (wait->ended) return;
  QEventLoop loop;
  wait->loop = &loop;
  QTimer::singleShot(kLongestWaitMs, &loop, &QEventLoop::quit);
  loop.exec();
  wait->loop = nullptr;
}

}  // namespace quinova
