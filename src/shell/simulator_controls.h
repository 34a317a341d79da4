#pragma once
// How a window design names the controls the simulator controller acts on,
// and the simulator's captions and message.

#include <array>

#include "core/simulation_controller.h"

namespace quinova {

struct SimulatorDesign {
  // The objectName of each SimControl, in SimControl order; nullptr where
  // the program has no such control.
  std::array<const char*, kSimControlCount> names;
  const char* startCaption;    // before the first run
  const char* restartCaption;  // once a run has begun
  const char* capMessage;      // the run reached its cap

  const char* name(SimControl control) const { return names[static_cast<std::size_t>(control)]; }
};

// The simulator's part of both families' designs: the same button names,
// captions and message in all five programs; `listButton` is the digit
// programs' fourth button (nullptr in the lotto programs, which have
// SuperPick and Overdue instead).
SimulatorDesign simulatorDesign(const char* listButton);

}  // namespace quinova
