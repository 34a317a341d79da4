/*
 * Builds the control names and captions, with a null list button selecting the lotto set.
 */
#include "shell/simulator_controls.h"

namespace quinova {

SimulatorDesign simulatorDesign(const char* listButton) {
  const bool lotto = listButton == nullptr;
  // name() indexes by position, so absent controls need their nullptr.
  return {{"Command1", "Quit", "Continue", "History", "QuickPick", lotto ? "SuperPick" : nullptr,
           lotto ? "Overdue" : nullptr, lotto ? nullptr : "CheckEntry", listButton},
          "Start",
          "Re-Start",
          "You've reached the maximum number of simulations!"};
}

}  // namespace quinova
