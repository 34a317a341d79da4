#pragma once
// A lotto main window over a synthetic history with fake services, for the
// simulator, pick and wiring tests. Pieces of the fake services can be
// swapped before open() (a sound that ends when the test says so, a real
// pause).

#include <QPushButton>
#include <QtTest>

#include "core/synthetic_history.h"
#include "lotto/widgets/lotto_main_window.h"
#include "shell/window_support.h"
#include "store/sample_history_file.h"
#include "uisupport/window_harness.h"

namespace quinova::testing {

// The three cells of a list's row.
inline QStringList listRow(const ReportListView* list, int r) {
  return {list->cellText(r, 0), list->cellText(r, 1), list->cellText(r, 2)};
}

using LottoHarnessBase = MainWindowHarness<LottoMainWindow, LottoSimulator::Options>;

struct LottoWindowHarness : LottoHarnessBase {
  explicit LottoWindowHarness(GameId game) : LottoHarnessBase(game) {
    std::int64_t count = 0;
    const StoreStatus written = writeSyntheticHistory(profile, folder.path(), makeDate(2024, 1, 1),
                                                      makeDate(2024, 6, 30), 11, 0, &count);
    if (!written) qFatal("cannot write the test history: %s", written.message.c_str());
    historyCount = count;
  }

  // Ends each sound as it starts until the window's pick is over.
  bool releaseUntilShown(HeldSound& sound) const {
    return sound.releaseWhile([this] { return window->pickRunning(); });
  }

  QString ball(int i) const { return labelText(QStringLiteral("Label1_%1").arg(i)); }
  int ballCount() const { return static_cast<int>(window->design().ballLefts.size()); }
  static QStringList rowOf(const ReportListView* list, int r) { return listRow(list, r); }

  std::int64_t historyCount = 0;
};

inline void addLottoPrograms() {
  QTest::addColumn<GameId>("game");
  QTest::newRow("zentarix") << GameId::Zentarix;
  QTest::newRow("hexavix") << GameId::Hexavix;
  QTest::newRow("pentavix") << GameId::Pentavix;
}

}  // namespace quinova::testing
