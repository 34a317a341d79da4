#pragma once
// File > "Print Winning Number Summary" of zentarix, hexavix and pentavix.

#include "lotto/lotto_statistics.h"
#include "shell/report_actions.h"

namespace quinova {

// The question, then on Yes the summary of the last computed history.
bool printLottoSummary(QWidget* parent, Prompts& prompts, ReportPrinter& printer, const GameProfile& profile,
                       const LottoStatistics& stats);

}  // namespace quinova
