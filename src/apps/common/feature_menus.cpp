#include "apps/common/feature_menus.h"

#include "browse/widgets/browse_menu.h"
#include "shell/program_main_window.h"

namespace quinova {

void addFeatureMenus(ProgramMainWindow& window) {
  // Each feature adds its entries to window.historyMenu() or
  // window.analysisMenu() here.
  addBrowseMenuEntries(window);
}

}  // namespace quinova
