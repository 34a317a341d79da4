#include "shell/simulator_controls.h"

namespace quinova {

void applySimulatorButtons(const SimulatorButtons& buttons, QPushButton* start, QPushButton* stop,
                           QPushButton* resume, bool withFocus) {
  start->setText(QString::fromStdString(buttons.startCaption));
  const std::pair<QPushButton*, bool> states[] = {
      {start, buttons.startEnabled}, {stop, buttons.stopEnabled}, {resume, buttons.continueEnabled}};
  for (const auto& [control, on] : states)
    if (on) control->setEnabled(true);
  for (const auto& [control, on] : states)
    if (!on) control->setEnabled(false);
  if (!withFocus) return;
  switch (buttons.focus) {
    case SimulatorFocus::Start:
      start->setFocus();
      break;
    case SimulatorFocus::Stop:
      stop->setFocus();
      break;
    case SimulatorFocus::Continue:
      resume->setFocus();
      break;
    case SimulatorFocus::Unchanged:
      break;
  }
}

void PickControlsLock::lock(const PickControls& controls, const Finder& find) {
  controls_ = controls;
  remembered_.clear();
  for (const std::string& name : controls_.restoreAtEnd) {
    const QPushButton* b = find(name);
    remembered_.emplace_back(name, b && b->isEnabled());
  }
  for (const std::string& name : controls_.disableAtStart)
    if (QPushButton* b = find(name)) b->setEnabled(false);
  locked_ = true;
}

void PickControlsLock::release(const Finder& find, bool restoreRemembered) {
  if (!locked_) return;
  locked_ = false;
  for (const std::string& name : controls_.enableAtEnd)
    if (QPushButton* b = find(name)) b->setEnabled(true);
  if (restoreRemembered) {
    for (const auto& [name, wasEnabled] : remembered_)
      if (QPushButton* b = find(name); b && wasEnabled) b->setEnabled(true);
  }
  if (QPushButton* focus = find(controls_.focusAtEnd)) focus->setFocus();
}

}  // namespace quinova
