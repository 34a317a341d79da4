#pragma once
// The patterns on paper and in a spreadsheet: every pattern's sentence and
// its cells, observed beside what a fair drawing gives; the pairs drawn
// together most and least often.

#include <string>
#include <vector>

#include "analysis/frequency_tally.h"
#include "core/game_profile.h"
#include "core/report_layout.h"

namespace quinova {

// "Patterns" for the program's game, over `span`.
Report patternsReport(const GameProfile& profile, const FrequencyTallies& tallies, const DrawingSpan& span);

// One line per pattern, the pattern's title first:
// "Sum of the numbers: consistent with a fair drawing, p = 0.41 (9 cells)".
std::vector<std::string> patternSentences(const PatternTallies& patterns);

// The heading row, then a row per cell of every pattern and per pair.
std::vector<std::vector<std::string>> patternsCsvRows(const PatternTallies& patterns);

}  // namespace quinova
