/*
 * Turns the counted patterns into sentences, a printed report and CSV rows, the last two setting
 * observed figures beside those of a fair drawing. All three outputs walk the same patterns and
 * add the pairs when hasPairs is set; the verdicts come from testPattern() and summarisePairs().
 * The tallies are only read and must be complete beforehand.
 */
#include "analysis/pattern_report.h"

#include <cstdio>

#include "analysis/fairness_test.h"
#include "analysis/frequency_report.h"
#include "analysis/pattern_test.h"
#include "core/number_format.h"

namespace quinova {

namespace {

std::string percent(double share) {
  return fixedText(share * 100.0, 1) + "%";
}

std::string pairText(const PairRow& row) {
  return std::to_string(row.first) + " and " + std::to_string(row.second);
}

}  // namespace

// Keeps the stored order of the patterns, with the pairs last. The pairs give their verdictText
// here, where the report prints their sentence.
std::vector<std::string> patternSentences(const PatternTallies& patterns) {
  std::vector<std::string> lines;
  for (const PatternTally& p : patterns.patterns) lines.push_back(p.title + ": " + testPattern(p).sentence);
  if (patterns.hasPairs)
    lines.push_back("Pairs drawn together: " + summarisePairs(patterns.pairs).verdictText);
  return lines;
}

// The first section holds the patterns; the second, present only with pairs, holds the pair lists.
// The tests are run anew from the tallies, so patternSentences() need not be called before.
Report patternsReport(const GameProfile& profile, const FrequencyTallies& tallies, const DrawingSpan& span) {
  const PatternTallies& patterns = tallies.patterns;
  Report report;
  report.documentName = profile.appTitle + " Patterns";
  report.fileBaseName = profile.programName + "-patterns";
  ReportSection& section = report.addSection();
  section.add().text(profile.appTitle + " - Patterns");
  // The dates are printed only when something was counted, since without drawings they are still
  // kZeroDate.
  section.add().text("Span: " + spanText(span) + ", " + std::to_string(tallies.drawings) + " drawings" +
                     (tallies.drawings > 0
                          ? " (" + dateText(tallies.firstDate) + " to " + dateText(tallies.lastDate) + ")"
                          : std::string()));
  const std::string caution = cautionText(span, patternTestCount(patterns));
  if (!caution.empty()) addWrappedText(section, caution);
  for (const PatternTally& p : patterns.patterns) {
    const PatternTest test = testPattern(p);
    section.addEmpty();
    section.add().text(p.title + " (" + p.note + ")");
    addWrappedText(section, "  " + test.sentence);
    section.add()
        .text(p.cellTitle)
        .tab(34)
        .text("Observed")
        .tab(46)
        .text("Fair")
        .tab(58)
        .text("Share")
        .tab(68)
        .text("Fair share");
    for (const PatternCell& cell : p.cells) {
      // Without observations the share is 0 rather than a division by zero. With 30 of 120 it
      // prints as 25.0%.
      const double share = p.observations > 0 ? double(cell.observed) / double(p.observations) : 0.0;
      section.add()
          .text(cell.label)
          .tab(33)
          .number(cell.observed)
          .tab(46)
          .text(fixedText(p.expected(cell), 1))
          .tab(58)
          .text(percent(share))
          .tab(68)
          .text(percent(cell.chance));
    }
  }
  if (patterns.hasPairs) {
    const PairSummary pairs = summarisePairs(patterns.pairs);
    ReportSection& pairSection = report.addSection();
    pairSection.add().text(profile.appTitle + " - Patterns - Pairs drawn together");
    pairSection.add().text("Each of the " + std::to_string(pairs.pairs) + " pairs is expected together " +
                           fixedText(pairs.expected, 1) + " times in " + std::to_string(tallies.drawings) +
                           " drawings");
    addWrappedText(pairSection, pairs.sentence);
    pairSection.addEmpty();
    pairSection.add()
        .text("Most often")
        .tab(24)
        .text("Together")
        .tab(40)
        .text("Least often")
        .tab(64)
        .text("Together");
    // One index prints the two lists side by side, so `least` must hold at least as many rows as
    // `most`.
    for (std::size_t i = 0; i < pairs.most.size(); ++i)
      pairSection.add()
          .text(pairText(pairs.most[i]))
          .tab(23)
          .number(pairs.most[i].count)
          .tab(40)
          .text(pairText(pairs.least[i]))
          .tab(63)
          .number(pairs.least[i].count);
  }
  return report;
}

// The heading row comes first, then patterns and pairs in the same six columns. Figures carry more
// decimals than in print: a fair share of 0.0001 is 0.0% in the report but 0.00010000 here.
std::vector<std::vector<std::string>> patternsCsvRows(const PatternTallies& patterns) {
  std::vector<std::vector<std::string>> rows;
  rows.push_back({"Pattern", "Cell", "Observed", "Expected", "Share", "Fair share"});
  for (const PatternTally& p : patterns.patterns)
    for (const PatternCell& cell : p.cells)
      rows.push_back({p.title, cell.label, std::to_string(cell.observed), fixedText(p.expected(cell), 3),
                      fixedText(p.observations > 0 ? double(cell.observed) / double(p.observations) : 0.0, 6),
                      fixedText(cell.chance, 8)});
  if (patterns.hasPairs) {
    const PairTally& t = patterns.pairs;
    const double share = t.pairChance();
    // Just the cells with a < b are read, so a pair appears once: a pool of 39 gives 39 * 38 / 2 =
    // 741 rows. Both are offsets; with low 1, a = 0 and b = 4 print as "1 and 5".
    for (int a = 0; a < t.poolSize; ++a)
      for (int b = a + 1; b < t.poolSize; ++b) {
        const std::int64_t count = t.counts[std::size_t(a * t.poolSize + b)];
        rows.push_back(
            {"Pairs drawn together", std::to_string(t.low + a) + " and " + std::to_string(t.low + b),
             std::to_string(count), fixedText(t.expected(), 3),
             fixedText(t.drawings > 0 ? double(count) / double(t.drawings) : 0.0, 6), fixedText(share, 8)});
      }
  }
  return rows;
}

}  // namespace quinova
