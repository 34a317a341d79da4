#pragma once

namespace quinova {

class ProgramMainWindow;

// History > Browse Drawings... (mnuHBrowse) and History > Restore Backup...
// (mnuHRestore).
void addBrowseMenuEntries(ProgramMainWindow& window);

}  // namespace quinova
