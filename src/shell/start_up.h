#pragma once
// What a program does before its first window opens: settle in the user's
// data folder, and tell the desktop which program and icon it is.

#include <QString>

#include "core/game_profile.h"

namespace quinova {

// The folder where a program keeps its history when started from the
// desktop: $QUINOVA_DATA/<program> when that variable is set, otherwise
// <user data>/quinova/<program> (~/.local/share/quinova/zentarix).
QString dataFolderFor(const GameProfile& profile);

struct DataFolderChoice {
  QString folder;   // the working folder the program uses
  bool changed;     // the program moved there from where it was started
  QString problem;  // why the data folder could not be used; empty when fine
};

// A working folder that already holds the game's history is kept (a program
// started there on purpose). Otherwise, as when started from the desktop
// menu in the home folder, the program moves to its data folder, creating it,
// so that histories are not scattered over whatever folder it was started in.
DataFolderChoice prepareDataFolder(const GameProfile& profile);

// QUINOVA_PALETTE=dark: the Fusion style and a dark palette (to look at the
// windows as a dark desktop theme shows them); nothing otherwise.
void applyPaletteChoice();

// Names the program to the desktop (its .desktop entry and icon), and starts
// noting the window order for closing. Call once after the QApplication is made.
void prepareShell(const GameProfile& profile);

}  // namespace quinova
