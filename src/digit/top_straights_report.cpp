/*
 * Builds the printed report of winning straight numbers from statistics that are already ranked,
 * without sorting anything itself. TopStraightWinnersReport takes its headings and page choice
 * from layoutFor, writes the top section from the high end of the ranking downwards, and for
 * Ternavix adds a second section from the overdue list. Both sections start with addHead, and
 * their rows use the shared data columns rather than the heading columns.
 */
#include "digit/top_straights_report.h"

#include <algorithm>
#include <string>

namespace quinova {

namespace {

struct TopStraightsLayout {
  const char* firstHeading;
  int headingColumn2;
  int headingColumn3;
  bool neverWonPage;
};

// Any profile other than Ternavix takes the plain layout. neverWonPage also decides the document
// and file names, not just the extra page.
TopStraightsLayout layoutFor(const GameProfile& profile) {
  if (profile.id == GameId::Ternavix) return {"Straight Number", 30, 50, true};
  return {"Number", 20, 40, false};
}

// Title, two empty lines, heading, rule, one empty line.
void addHead(ReportSection& section, const TopStraightsLayout& layout, const std::string& title) {
  const std::string heading = layout.firstHeading;
  section.add().text(title);
  section.addEmpty(2);
  section.add()
      .text(heading)
      .tab(layout.headingColumn2)
      .text("Times Picked")
      .tab(layout.headingColumn3)
      .text("Last Date Picked");
  // The first rule is as long as its heading; 12 and 16 are the lengths of "Times Picked" and
  // "Last Date Picked".
  section.add()
      .text(std::string(heading.size(), '_'))
      .tab(layout.headingColumn2)
      .text(std::string(12, '_'))
      .tab(layout.headingColumn3)
      .text(std::string(16, '_'));
  section.addEmpty();
}

}  // namespace

Date neverWonLimit() {
  return makeDate(1999, 4, 1);
}

Report TopStraightWinnersReport(const GameProfile& profile, const DigitStatistics& stats,
                                const std::vector<OverdueEntry>& overdueList) {
  const TopStraightsLayout layout = layoutFor(profile);
  Report report;
  report.documentName =
      profile.appTitle + (layout.neverWonPage ? " Winning Number Summary" : " Top 50 Straight Winners");
  report.fileBaseName =
      profile.programName + (layout.neverWonPage ? "-winning-number-summary" : "-top-50-straight-winners");
  report.pageHeading = reportHeading(profile, stats.firstGameDate, stats.lastGameDate);

  ReportSection& top = report.addSection();
  addHead(top, layout, "Top 50 Straight Winning Numbers");
  // The most drawn numbers sit in the last slots; slots that hold no number
  // (count 0, at the low end) end the list early.
  int shown = 0;
  // With 1000 slots the rows come from slots 999 down to 950. Slot 0 is not read, and an empty
  // ranking starts at -1, so the loop does not run.
  for (int slot = static_cast<int>(stats.straightRanking.size()) - 1; slot >= 1 && shown < kTopStraightsShown;
       --slot, ++shown) {
    const RankEntry& entry = stats.straightRanking[static_cast<std::size_t>(slot)];
    if (entry.count <= 0 || entry.text.empty()) break;
    const int number = entry.number;
    // A number outside the statistics table keeps its row but gets no date.
    const bool known = number >= 0 && number < static_cast<int>(stats.straightStats.size());
    const Date last = known ? stats.straightStats[static_cast<std::size_t>(number)].lastDrawn : kZeroDate;
    top.add()
        .text(entry.text)
        .tab(kTopStraightsDataColumn2)
        .number(entry.count)
        .tab(kTopStraightsDataColumn3)
        .text(last == kZeroDate ? std::string() : dateText(last));
  }

  if (layout.neverWonPage) {
    ReportSection& never = report.addSection();
    addHead(never, layout,
            std::string("Straight Combinations that have never won in ") + "Mid-Day" + " or Evening");
    // The limit counts slots looked at, not rows written: skipped entries use it up too, and a
    // shorter list ends the page sooner.
    const std::size_t checked = std::min<std::size_t>(kNeverWonSlotsChecked, overdueList.size());
    for (std::size_t i = 0; i < checked; ++i) {
      const OverdueEntry& entry = overdueList[i];
      // The zero date lies before the limit: never drawn counts as before.
      if (entry.lastDrawn >= neverWonLimit()) continue;
      never.add()
          .text(entry.text)
          .tab(kTopStraightsDataColumn2)
          .number(entry.count)
          .tab(kTopStraightsDataColumn3)
          .text("Never Picked");
    }
  }
  return report;
}

}  // namespace quinova
