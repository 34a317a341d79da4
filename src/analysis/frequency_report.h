#pragma once
// The analysis on paper and in a spreadsheet: a printed report with one
// section per group (the fairness sentence, then a row per number), and the
// same rows as CSV.

#include <string>
#include <vector>

#include "analysis/frequency_tally.h"
#include "core/game_profile.h"
#include "core/report_layout.h"

namespace quinova {

// Long sentences broken at blanks into printed lines of at most `width`
// characters, the later ones indented.
void addWrappedText(ReportSection& section, const std::string& text, std::size_t width = 90);

// "Frequency and Fairness" for the program's game, over `span`.
Report frequencyReport(const GameProfile& profile, const FrequencyTallies& tallies, const DrawingSpan& span);

// The heading row of the CSV tables.
std::vector<std::string> frequencyCsvHeader();
// One row per number of every group: the group, the number, its count, what
// chance alone expects, the band, last date (M/D/YYYY, empty when not drawn),
// the gaps and their chance.
std::vector<std::vector<std::string>> frequencyCsvRows(const FrequencyTallies& tallies);

// Rows as CSV text, fields quoted where needed, lines ended by CRLF.
std::string csvText(const std::vector<std::vector<std::string>>& rows);

}  // namespace quinova
