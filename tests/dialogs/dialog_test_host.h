#pragma once
// A stand-in main window for the dialog tests: it owns fake services with a
// fixed clock, a History button and the stale flags, as a main window does.

#include <QPushButton>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "core/history_store.h"
#include "dialogs/widgets/dialog_host.h"
#include "support/temp_folder.h"
#include "uisupport/fake_services.h"

namespace quinova::testing {

class TestHost : public QWidget, public DialogHost {
 public:
  TestHost(const GameProfile& profile, std::filesystem::path folder)
      : profile_(profile), folder_(std::move(folder)), services_(fakes_.take()) {
    fakes_.clock->todayDate = makeDate(2024, 6, 14);  // a Friday
    setObjectName(QStringLiteral("MainWindow"));
    history_ =
        new QPushButton(profile.isLotto() ? QStringLiteral("Load History") : QStringLiteral("History"), this);
    history_->setObjectName(QStringLiteral("History"));
    // Disabled, as it is while the history on show is up to date.
    history_->setEnabled(false);
    resize(300, 200);
  }

  const GameProfile& profile() const override { return profile_; }
  Services& services() override { return *services_; }
  std::filesystem::path historyFolder() const override { return folder_; }
  QWidget* hostWindow() override { return this; }
  void markHistoryStale() override {
    historyStale = true;
    if (profile_.id == GameId::Tetravix) pastYearStale = true;
    history_->setEnabled(true);
  }

  FakePrompts& prompts() const { return *fakes_.prompts; }
  FakeClock& clock() const { return *fakes_.clock; }
  FakeUrlOpener& urls() const { return *fakes_.urls; }
  QPushButton* historyButton() const { return history_; }

  // Every stored row, oldest first as stored.
  std::vector<DrawRecord> storedRows() const {
    HistoryStore store(profile_, folder_);
    std::vector<DrawRecord> rows;
    if (!store.openReadView()) return rows;
    for (store.requery(); !store.atEnd(); store.moveNext()) rows.push_back(store.current());
    return rows;
  }

  bool historyStale = false;
  bool pastYearStale = false;

 private:
  const GameProfile& profile_;
  std::filesystem::path folder_;
  FakeServices fakes_;
  std::unique_ptr<Services> services_;
  QPushButton* history_ = nullptr;
};

}  // namespace quinova::testing
