#pragma once
// The print menu items of the main windows: the question first, then the
// report built from the statistics of the last computation (never from the
// simulator's or a pick's numbers) and handed to the printer. Each family's
// window library holds its own report's entry on top of this.

#include <functional>

#include "core/game_profile.h"
#include "core/report_layout.h"

class QWidget;

namespace quinova {

class Prompts;
class ReportPrinter;

// Both families ask the same question, with Yes and No and no icon.
inline constexpr char kPrintReportQuestion[] = "Do you want to print a Winning Number Summary?";

// Asks the question with the program's title; on Yes builds the report and
// prints it. Returns whether the answer was Yes; No changes nothing.
bool confirmAndPrint(QWidget* parent, Prompts& prompts, ReportPrinter& printer, const GameProfile& profile,
                     const std::function<Report()>& buildReport);

}  // namespace quinova
