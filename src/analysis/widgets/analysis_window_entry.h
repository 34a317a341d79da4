#pragma once
// The Analysis menu's "Frequency and Fairness..." entry (mnuAFrequency): it
// opens the program's AnalysisWindow, or brings it to the front when it is
// open already.

namespace quinova {

class ProgramMainWindow;
class AnalysisWindow;

void addFrequencyAnalysisEntry(ProgramMainWindow& window);

// The window the entry opens, counted and shown; nullptr when the history
// could not be read (the user has been told why).
AnalysisWindow* openFrequencyAnalysis(ProgramMainWindow& window);

}  // namespace quinova
