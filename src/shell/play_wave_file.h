#pragma once
// The ball sound of the pick displays, for all five programs.

#include <QString>

#include "shell/services.h"

namespace quinova {

// Plays the wave file to its end and returns then, or at once when it cannot
// be played (no file, no audio device). Window events keep being handled
// while it waits, so the window repaints and never freezes; a time-out ends
// the wait should the end never be reported. Nothing is ever shown.
void PlayWaveFile(SoundPlayer& player, const QString& fileName);

}  // namespace quinova
