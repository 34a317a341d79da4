#include "apps/common/feature_menus.h"

#include "analysis/widgets/analysis_window_entry.h"
#include "analysis/widgets/ticket_check_window.h"
#include "editing/widgets/browse_menu.h"
#include "exchange/widgets/exchange_menu.h"
#include "shell/program_main_window.h"
#include "wheels/widgets/wheel_window.h"

namespace quinova {

void addFeatureMenus(ProgramMainWindow& window) {
  // Each feature adds its entries to window.historyMenu() or
  // window.analysisMenu() here.
  installExchangeMenu(window);
  addBrowseMenuEntries(window);
  addFrequencyAnalysisEntry(window);
  installTicketChecker(window);
  installWheelMaker(window);
}

}  // namespace quinova
