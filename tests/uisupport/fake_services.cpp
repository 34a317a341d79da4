/*
 * Records the prompts and sounds a window asks for and answers its questions from queues the test
 * fills beforehand. FakeServices builds the bundle, keeps raw pointers to four of the fakes and
 * gives the ownership away through take, so the test can still script and inspect them while the
 * window runs.
 */
#include "uisupport/fake_services.h"

#include <QTimer>

namespace quinova::testing {

void FakePrompts::message(QWidget*, const QString& text, const QString& title, PromptIcon icon) {
  shown.push_back({text, title, icon, false});
}

bool FakePrompts::question(QWidget*, const QString& text, const QString& title, PromptIcon icon) {
  shown.push_back({text, title, icon, true});
  if (answers.empty()) return true;
  // Answers are used up in order: {false, true} gives No, then Yes, then the default Yes for later
  // questions.
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

std::optional<QString> FakePrompts::input(QWidget*, const QString& prompt, const QString&, const QString&) {
  inputPrompts << prompt;
  std::optional<QString> answer;
  if (!inputs.empty()) {
    answer = std::move(inputs.front());
    inputs.pop_front();
  }
  return answer;
}

QStringList FakePrompts::texts() const {
  QStringList all;
  for (const ShownMessage& m : shown) all << m.text;
  return all;
}

void FakeSound::play(const QString& fileName, std::function<void()> done) {
  played << fileName;
  // Like the real player: the end is reported from the event loop, never
  // from inside the call.
  QTimer::singleShot(0, [done = std::move(done)] { done(); });
}

FakeServices::FakeServices(std::uint64_t seed) : services(std::make_unique<Services>()) {
  auto p = std::make_unique<FakePrompts>();
  auto c = std::make_unique<FakeClock>();
  auto s = std::make_unique<FakeSound>();
  auto u = std::make_unique<FakeUrlOpener>();
  // Read before the moves below, which leave p, c, s and u null.
  prompts = p.get();
  clock = c.get();
  sound = s.get();
  urls = u.get();
  services->prompts = std::move(p);
  services->clock = std::move(c);
  services->sound = std::move(s);
  services->urls = std::move(u);
  services->pace = std::make_unique<FakePace>();
  services->random.reseed(seed);
}

std::unique_ptr<Services> FakeServices::take() {
  // Leaves services null, so a fake has to be swapped, or the random source reseeded, before this
  // call.
  return std::move(services);
}

}  // namespace quinova::testing
