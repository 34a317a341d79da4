#pragma once
// The entries of the History and Analysis menus, which every program's main
// window gets after its designed menus: each feature that lives there adds
// its own entries here.

namespace quinova {

class ProgramMainWindow;

void addFeatureMenus(ProgramMainWindow& window);

}  // namespace quinova
