#pragma once
// The windows' outside world behind small interfaces: message boxes and input
// boxes, the clock, the random source, the ball sound, the browser and the
// reveal pace. Real programs use makeDesktopServices(); window tests replace
// each piece with a fake that answers at once and records what it was asked.

#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/date.h"
#include "core/random_source.h"

class QWidget;

namespace quinova {

enum class PromptIcon { None, Information, Exclamation, Critical, Question };

class Prompts {
 public:
  virtual ~Prompts() = default;
  // A message with an OK button.
  virtual void message(QWidget* parent, const QString& text, const QString& title,
                       PromptIcon icon = PromptIcon::None) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool question(QWidget* parent, const QString& text, const QString& title,
                        PromptIcon icon = PromptIcon::Question) = 0;
  // An input box; nothing when cancelled.
  virtual std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                                       const QString& defaultText = {}) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Date today() const = 0;
  // Monotonic time, for measuring pauses.
  virtual std::chrono::steady_clock::time_point now() const = 0;
};

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Plays the wave file and calls done when it has ended, or at once when it
  // cannot be played. Never blocks, never shows a message.
  virtual void play(const QString& fileName, std::function<void()> done) = 0;
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when nothing could open the address.
  virtual bool open(const QUrl& url) = 0;
};

class RevealPace {
 public:
  virtual ~RevealPace() = default;
  // The pause between revealed balls, in milliseconds (500 for real).
  virtual int pauseMs() const = 0;
};

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // A file to read or to write; nothing when cancelled. `filter` as Qt's
  // file dialogs take it ("CSV files (*.csv);;All files (*)").
  virtual std::optional<QString> openFile(QWidget* parent, const QString& caption, const QString& filter) = 0;
  virtual std::optional<QString> saveFile(QWidget* parent, const QString& caption, const QString& suggested,
                                          const QString& filter) = 0;
};

// Everything a window takes from outside, owned together.
struct Services {
  std::unique_ptr<Prompts> prompts;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<SoundPlayer> sound;
  std::unique_ptr<UrlOpener> urls;
  std::unique_ptr<RevealPace> pace;
  RandomSource random;
  // Null: the desktop's file dialogs.
  std::unique_ptr<FileChooser> files;
};

// The real pieces: message boxes, the system clock, Qt Multimedia, the
// desktop's browser, half-second pauses, a generator seeded from the clock.
std::unique_ptr<Services> makeDesktopServices();

}  // namespace quinova
