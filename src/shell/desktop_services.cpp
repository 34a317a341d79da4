/*
 * Puts the service interfaces on top of Qt and the system clocks, and bundles them in
 * makeDesktopServices(). Prompts block until they are answered, while play() returns at once and
 * reports the end through a callback. The sound's end, a load error and the time-out can each
 * trigger that callback; a shared flag lets just the first one through.
 */
#include <QAudioDevice>
#include <QDesktopServices>
#include <QDir>
#include <QInputDialog>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <ctime>

#include "shell/services.h"
#include "shell/shared_files.h"

namespace quinova {

namespace {

class MessageBoxPrompts final : public Prompts {
 public:
  void message(QWidget* parent, const QString& text, const QString& title, PromptIcon icon) override {
    QMessageBox box(toIcon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
  }
  bool question(QWidget* parent, const QString& text, const QString& title, PromptIcon icon) override {
    QMessageBox box(toIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
  }
  std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                               const QString& defaultText) override {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
    // Cancel gives no value, whereas OK on an empty field gives an empty string.
    if (!ok) return std::nullopt;
    return text;
  }

 private:
  static QMessageBox::Icon toIcon(PromptIcon icon) {
    switch (icon) {
      case PromptIcon::Information:
        return QMessageBox::Information;
      case PromptIcon::Exclamation:
        return QMessageBox::Warning;
      case PromptIcon::Critical:
        return QMessageBox::Critical;
      case PromptIcon::Question:
        return QMessageBox::Question;
      case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
  }
};

class SystemClock final : public Clock {
 public:
  Date today() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0: 125 and 2 become March 2025.
    return makeDate(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                    static_cast<unsigned>(local.tm_mday));
  }
  std::chrono::steady_clock::time_point now() const override { return std::chrono::steady_clock::now(); }
};

// Plays through Qt Multimedia. Where there is no audio output the sound is
// skipped at once; where the end is never reported, a time-out ends it.
class EffectSoundPlayer final : public SoundPlayer {
 public:
  void play(const QString& fileName, std::function<void()> done) override {
    const QString path = locateSharedFile(fileName);
    if (path.isEmpty() || QMediaDevices::audioOutputs().isEmpty()) {
      // Deferred to the event loop so that done() does not run inside play(): BallReveal may start
      // the next ball from it, and a row of silent balls would nest call in call.
      QTimer::singleShot(0, [done = std::move(done)] { done(); });
      return;
    }
    auto* effect = new QSoundEffect();
    effect->setSource(QUrl::fromLocalFile(path));
    // Shared because finish is copied into three connections; with a plain bool each copy would
    // have its own flag and done() could run again.
    auto finished = std::make_shared<bool>(false);
    auto finish = [effect, finished, done = std::move(done)]() {
      if (*finished) return;
      *finished = true;
      // Deleted later, since finish can be running inside one of the effect's own signals.
      effect->deleteLater();
      done();
    };
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect, finish] {
      if (!effect->isPlaying()) finish();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, finish] {
      if (effect->status() == QSoundEffect::Error)
        finish();
      else if (effect->status() == QSoundEffect::Ready)
        effect->play();
    });
    // Counted from the request, loading included, and shorter than PlayWaveFile's 3000 ms wait. A
    // sound still playing after 2 seconds is cut off. With effect as context, the timer dies with
    // it.
    QTimer::singleShot(2000, effect, finish);
    // A source that was ready before the connections were made sends no further change to Ready,
    // so it is started here.
    if (effect->status() == QSoundEffect::Ready) effect->play();
  }
};

class DesktopUrlOpener final : public UrlOpener {
 public:
  bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

class RealPace final : public RevealPace {
 public:
  int pauseMs() const override { return 500; }
};

}  // namespace

// BallReveal and openHomePage() use these pointers without a null check, so they must be filled
// before the bundle is handed out.
std::unique_ptr<Services> makeDesktopServices() {
  auto services = std::make_unique<Services>();
  services->prompts = std::make_unique<MessageBoxPrompts>();
  services->clock = std::make_unique<SystemClock>();
  services->sound = std::make_unique<EffectSoundPlayer>();
  services->urls = std::make_unique<DesktopUrlOpener>();
  services->pace = std::make_unique<RealPace>();
  services->random.reseed(RandomSource::clockSeed());
  return services;
}

}  // namespace quinova
