/*
 * Turns the history statistics into a printable report. WinningSummaryReport sets the names and
 * the page heading, then walks the game's section plans from lottoTexts, and addSection writes
 * each plan as a ruled table. The ranking decides the order and the counts, while the tally,
 * indexed by the ball's number, supplies the date.
 */
#include "lotto/summary_report.h"

#include <vector>

#include "lotto/lotto_texts.h"
#include "lotto/lotto_views.h"

namespace quinova {

namespace {

// The two vectors must belong to the same kind of ball: entry.number from the ranking is used as
// the index into the tally. An empty ranking gives n = -1, so only the title and the headers are
// written.
void addSection(Report& report, const GameProfile& profile, const LottoSummarySection& plan,
                const std::vector<NumberCount>& ranking, const std::vector<NumberTally>& tally) {
  ReportSection& section = report.addSection();
  section.add().text(plan.title);
  section.addEmpty();
  const std::string header = plan.firstHeader;
  section.add()
      .text(header)
      .tab(kSummaryHeaderColumn2)
      .text("Times Picked")
      .tab(kSummaryHeaderColumn3)
      .text("Last Date Picked");
  // The first rule is as long as its header, which varies by plan; 12 and 16 are the lengths of
  // the two fixed headers.
  section.add()
      .text(std::string(header.size(), '_'))
      .tab(kSummaryHeaderColumn2)
      .text(std::string(12, '_'))
      .tab(kSummaryHeaderColumn3)
      .text(std::string(16, '_'));
  section.addEmpty();

  // Rankings hold entries 1..N; slot 0 is unused.
  const int n = static_cast<int>(ranking.size()) - 1;
  for (int k = 1; k <= n; ++k) {
    // The ranking ascends by count, so most drawn first means reading it backwards: with n = 52, k
    // = 1 reads entry 52 and k = 52 reads entry 1.
    const int i = plan.mostDrawnFirst ? n + 1 - k : k;
    const NumberCount& entry = ranking[static_cast<std::size_t>(i)];
    // The date beside a number is always that number's own last date.
    const bool known = entry.number >= 1 && entry.number < static_cast<int>(tally.size());
    const std::string date =
        known ? LastDrawnText(profile, tally[static_cast<std::size_t>(entry.number)].lastDrawn)
              : std::string();
    section.add()
        .number(entry.number)
        .tab(kSummaryDataColumn2)
        .number(entry.timesDrawn)
        .tab(kSummaryDataColumn3)
        .text(date);
  }
}

}  // namespace

Report WinningSummaryReport(const GameProfile& profile, const LottoStatistics& stats) {
  Report report;
  report.documentName = profile.appTitle + " Winning Number Summary";
  report.fileBaseName = profile.programName + "-winning-number-summary";
  report.pageHeading = reportHeading(profile, stats.firstGameDate, stats.lastGameDate);
  for (const LottoSummarySection& plan : lottoTexts(profile).summarySections) {
    if (plan.extraBall)
      addSection(report, profile, plan, stats.extraRanking, stats.extraTally);
    else
      addSection(report, profile, plan, stats.mainRanking, stats.mainTally);
  }
  return report;
}

}  // namespace quinova
