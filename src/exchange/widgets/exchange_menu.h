#pragma once
// The History menu's "Import from CSV..." (mnuImportCsv) and "Export to
// CSV..." (mnuExportCsv) entries of a program's main window.

namespace quinova {

class ProgramMainWindow;

void installExchangeMenu(ProgramMainWindow& window);

}  // namespace quinova
