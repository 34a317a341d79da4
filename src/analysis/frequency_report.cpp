/*
 * Lays out the frequency and fairness results of the tallied groups, as a printable report and as
 * CSV. frequencyReport makes one section per group, with the verdict sentences first and a table
 * of its numbers below. frequencyCsvRows puts all groups into one table under a single header, and
 * csvText turns such rows into the text of a file. Both outputs take their lines from gapRows and
 * their band from the same chance calculation, so they agree apart from the number of decimals.
 */
#include "analysis/frequency_report.h"

#include <csv.h>

#include <algorithm>
#include <cstdio>

#include "analysis/fairness_test.h"
#include "analysis/gaps_table.h"
#include "core/number_format.h"

namespace quinova {

namespace {

// A number not drawn in the span leaves its CSV cell empty, where the report prints "never".
std::string lastDateText(Date date) {
  return date == kZeroDate ? std::string() : dateText(date);
}

// The buffer fits the worst case, a field made only of quotes: each is doubled and two more
// enclose the field. csv_write returns the length it needed, and the resize cuts the rest: a"b
// takes 6 of 8 characters.
std::string csvField(const std::string& field) {
  // csv_write quotes the whole field and doubles the quotes inside it.
  std::string out(field.size() * 2 + 2, '\0');
  out.resize(csv_write(out.data(), out.size(), field.data(), field.size()));
  return out;
}

}  // namespace

// Breaks at spaces and indents continuation lines two deeper than the first. Example with width
// 10: "  aa bbb ccc" gives "  aa bbb", since adding "ccc" would make 12, and then "    ccc". Empty
// or blank text adds no line.
void addWrappedText(ReportSection& section, const std::string& text, std::size_t width) {
  const std::size_t indent = std::min(text.find_first_not_of(' '), text.size());
  std::string line = text.substr(0, indent);
  bool lineHasWord = false;
  std::size_t at = indent;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    // Without the lineHasWord check, a first word wider than the line would send out an empty line
    // before it. Such a word is never split and runs past the width.
    if (lineHasWord && line.size() + 1 + word.size() > width) {
      section.add().text(line);
      line = std::string(indent + 2, ' ') + word;
    } else {
      line += (lineHasWord ? " " : "") + word;
    }
    lineHasWord = true;
    at = end + 1;
  }
  if (lineHasWord) section.add().text(line);
}

Report frequencyReport(const GameProfile& profile, const FrequencyTallies& tallies, const DrawingSpan& span) {
  Report report;
  report.documentName = profile.appTitle + " Frequency and Fairness";
  report.fileBaseName = profile.programName + "-frequency";
  report.pageHeading = reportHeading(profile, tallies.firstDate, tallies.lastDate);
  for (const NumberGroup& group : tallies.groups) {
    // Both this verdict and the band printed below come from the one result, so the inside, above
    // and below marks in the table match the band in the heading.
    const FairnessResult fairness = testFairness(group);
    ReportSection& section = report.addSection();
    section.add().text(profile.appTitle + " - Frequency and Fairness - " + group.title);
    // The dates are left out when nothing was drawn, as there is no first or last drawing to name.
    section.add().text("Span: " + spanText(span) + ", " + std::to_string(group.drawings) + " drawings" +
                       (tallies.drawings > 0
                            ? " (" + dateText(tallies.firstDate) + " to " + dateText(tallies.lastDate) + ")"
                            : std::string()));
    section.add().text("Expected by chance alone: " + fixedText(fairness.band.expected, 1) +
                       " times each, band " + fixedText(fairness.band.low, 1) + " to " +
                       fixedText(fairness.band.high, 1));
    addWrappedText(section, "Fairness: " + fairness.sentence);
    const LargestCountResult largest = testLargestCount(group);
    if (largest.tested) addWrappedText(section, "One number: " + largest.sentence);
    const LongestGap longest = longestCurrentGap(group);
    if (longest.gap > 0) addWrappedText(section, "Gaps: " + longest.sentence);
    // Every group gets its own section and its own test, so the number of groups is the number of
    // tests the reader sees at once.
    const std::string caution = cautionText(span, int(tallies.groups.size()));
    if (!caution.empty()) addWrappedText(section, caution);
    section.addEmpty();
    // The headings and the rows below set their tab stops separately; a column moved in one must
    // be moved in the other.
    section.add()
        .text("Number")
        .tab(9)
        .text("Drawn")
        .tab(17)
        .text("Band")
        .tab(23)
        .text("Last drawn")
        .tab(35)
        .text("Gap")
        .tab(43)
        .text("Expected")
        .tab(53)
        .text("Chance")
        .tab(65)
        .text("Longest")
        .tab(74)
        .text("Group");
    for (const GapRow& row : gapRows(group)) {
      // A count outside the band and not above its high end must be below its low end, so two
      // comparisons settle the three words.
      const bool inside = fairness.band.contains(row.count);
      section.add()
          .text(row.label)
          .tab(8)
          .number(row.count)
          .tab(17)
          .text(inside ? "inside" : (double(row.count) > fairness.band.high ? "above" : "below"))
          .tab(23)
          .text(row.lastDate == kZeroDate ? "never" : dateText(row.lastDate))
          .tab(34)
          .number(row.currentGap)
          .tab(43)
          .text(fixedText(row.expectedGap, 1))
          .tab(53)
          .text(chanceText(row.chance))
          .tab(64)
          .number(row.longestGap)
          .tab(74)
          .text(chanceText(row.groupChance));
    }
  }
  return report;
}

// The order must match the row built in frequencyCsvRows, value for value; nothing checks that the
// two agree.
std::vector<std::string> frequencyCsvHeader() {
  return {"Group",        "Number",
          "Times drawn",  "Expected",
          "Band low",     "Band high",
          "Last drawn",   "Current gap",
          "Expected gap", "Chance of this gap",
          "Longest gap",  "Group chance of this gap"};
}

// The header is always the first row, even without groups. Chances keep six decimals here because
// a spreadsheet may calculate with them, while counts and gaps that are expected values keep two.
std::vector<std::vector<std::string>> frequencyCsvRows(const FrequencyTallies& tallies) {
  std::vector<std::vector<std::string>> rows;
  rows.push_back(frequencyCsvHeader());
  for (const NumberGroup& group : tallies.groups) {
    const ChanceBand band = chanceBand(group.drawings, group.perDrawing, group.poolSize);
    for (const GapRow& row : gapRows(group))
      rows.push_back({group.title, row.label, std::to_string(row.count), fixedText(band.expected, 2),
                      fixedText(band.low, 2), fixedText(band.high, 2), lastDateText(row.lastDate),
                      std::to_string(row.currentGap), fixedText(row.expectedGap, 2), fixedText(row.chance, 6),
                      std::to_string(row.longestGap), fixedText(row.groupChance, 6)});
  }
  return rows;
}

// Commas go only between fields, and every row, the last included, ends with CR LF, the line end
// RFC 4180 gives for CSV.
std::string csvText(const std::vector<std::vector<std::string>>& rows) {
  std::string text;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += ',';
      text += csvField(row[i]);
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace quinova
