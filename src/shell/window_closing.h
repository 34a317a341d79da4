#pragma once
// Ending a program: the main window's unload step closes every other window
// of the program, the most recently opened first. The order is learnt by
// watching windows being shown, from the creation of the application object
// on (trackWindowOrder() is called then by itself).

class QWidget;

namespace quinova {

// Starts noting the order in which windows are shown (once per program;
// later calls do nothing). Needs the application object.
void trackWindowOrder();

// Closes every window of the program except `keep`: the visible ones, newest
// first, then pentavix's hidden splash window. Menus and tooltips are left
// to close with their owners.
void closeOtherWindows(QWidget* keep);

}  // namespace quinova
