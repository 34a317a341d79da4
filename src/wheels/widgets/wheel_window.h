#pragma once
// Analysis > "Make a Wheel...": the player's pool (typed, or taken from the
// pick on screen or the most drawn / most overdue numbers), key numbers, the
// guarantee "t if m" and a time limit; Make searches on worker threads while
// a timer shows the progress, and the result is a proved wheel with its
// lower bound, proof line and coverage table, ready for the ticket checker,
// the printer or a CSV file.
//
// The engine (wheels/*.h) plans, searches, checks and writes every text; the
// window only reads controls and shows results. It exists at most once per
// main window.

#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "wheels/wheel_output.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QDoubleSpinBox;
class QTableWidget;
class QListWidget;
class QTimer;

namespace quinova {

class ProgramMainWindow;

class WheelWindow : public QWidget {
  Q_OBJECT
 public:
  explicit WheelWindow(ProgramMainWindow& main);
  ~WheelWindow() override;

  void make();
  void stop();
  bool running() const { return worker_.joinable(); }
  // The wheel on screen, if any.
  const std::optional<wheels::WheelSheet>& sheet() const { return sheet_; }

  void poolFromPicks();
  void poolFromHistory(wheels::PoolSource source);
  void checkTickets();
  void printWheel();
  void saveCsv();

 signals:
  // After a search's result is on screen (or its failure told).
  void finished();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void poll();
  void showSheet();
  void setRunning(bool running);
  int extraBall() const;
  QString title() const;

  ProgramMainWindow& main_;
  wheels::WheelTable table_;
  QLineEdit* pool_;
  QLineEdit* keys_;
  QSpinBox* poolCount_;
  QSpinBox* t_;
  QSpinBox* m_;
  QSpinBox* ticketLimit_;
  QDoubleSpinBox* seconds_;
  QSpinBox* extraBall_ = nullptr;
  QPushButton* make_;
  QPushButton* stop_;
  QPushButton* check_;
  QPushButton* print_;
  QPushButton* save_;
  QLabel* progress_;
  QLabel* size_;
  QLabel* bound_;
  QLabel* proof_;
  QListWidget* tickets_;
  QTableWidget* coverage_;
  QLabel* fullWheel_;
  QTimer* timer_;

  std::thread worker_;
  std::atomic<bool> done_{false};
  wheels::SearchControl control_;
  wheels::WheelPlan plan_;
  wheels::WheelSheet pending_;
  std::optional<wheels::WheelSheet> sheet_;
};

// Analysis > "Make a Wheel..." on the lotto programs' main windows.
void installWheelMaker(ProgramMainWindow& window);

}  // namespace quinova
