#pragma once
// Fakes of the window services: scripted answers, recorded texts, a fixed
// date, instant sound and no pause.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <memory>
#include <optional>

#include "shell/services.h"

namespace quinova::testing {

struct ShownMessage {
  QString text;
  QString title;
  PromptIcon icon;
  bool isQuestion;
};

class FakePrompts final : public Prompts {
 public:
  void message(QWidget* parent, const QString& text, const QString& title, PromptIcon icon) override;
  bool question(QWidget* parent, const QString& text, const QString& title, PromptIcon icon) override;
  std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                               const QString& defaultText) override;

  // Answers for the next questions (Yes when none is queued).
  std::deque<bool> answers;
  // Answers for the next input boxes (cancel when none is queued).
  std::deque<std::optional<QString>> inputs;
  std::vector<ShownMessage> shown;
  QStringList inputPrompts;

  QStringList texts() const;
  void clear() {
    shown.clear();
    inputPrompts.clear();
  }
};

class FakeClock final : public Clock {
 public:
  Date today() const override { return todayDate; }
  std::chrono::steady_clock::time_point now() const override { return std::chrono::steady_clock::now(); }
  Date todayDate = makeDate(2026, 12, 15);
};

class FakeSound final : public SoundPlayer {
 public:
  void play(const QString& fileName, std::function<void()> done) override;
  QStringList played;
};

class FakeUrlOpener final : public UrlOpener {
 public:
  bool open(const QUrl& url) override {
    opened.push_back(url);
    return succeed;
  }
  std::vector<QUrl> opened;
  bool succeed = true;
};

class FakePace final : public RevealPace {
 public:
  int pauseMs() const override { return 0; }
};

// A Services bundle of fakes, with typed pointers to each fake.
struct FakeServices {
  FakeServices(std::uint64_t seed = 12345);
  std::unique_ptr<Services> take();  // hands the bundle to a window; pointers stay valid

  FakePrompts* prompts;
  FakeClock* clock;
  FakeSound* sound;
  FakeUrlOpener* urls;
  std::unique_ptr<Services> services;
};

}  // namespace quinova::testing
