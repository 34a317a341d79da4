#pragma once
// The simulator's three buttons (Start / Re-Start, Stop, Continue) and the
// controls a pick locks, as every main window applies them.

#include <QPushButton>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/simulation_runner.h"

namespace quinova {

// Writes the caption and enabled states of a simulator state into the three
// buttons, enabling before disabling so that the focus never lands on a
// button about to go off; with `withFocus`, the state's focus follows.
void applySimulatorButtons(const SimulatorButtons& buttons, QPushButton* start, QPushButton* stop,
                           QPushButton* resume, bool withFocus);

// A pick's hold on the window's buttons: lock() notes the states to restore,
// then disables the pick's list in order; release() enables the pick's
// end list and gives back each remembered button that was enabled.
class PickControlsLock {
 public:
  using Finder = std::function<QPushButton*(const std::string& name)>;

  void lock(const PickControls& controls, const Finder& find);
  // restoreRemembered false: the remembered states no longer hold (the
  // caller sets those buttons itself).
  void release(const Finder& find, bool restoreRemembered = true);
  bool locked() const { return locked_; }

 private:
  PickControls controls_;
  std::vector<std::pair<std::string, bool>> remembered_;
  bool locked_ = false;
};

}  // namespace quinova
