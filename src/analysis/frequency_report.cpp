#include "analysis/frequency_report.h"

#include <csv.h>

#include <cstdio>

#include "analysis/fairness_test.h"
#include "analysis/gaps_table.h"

namespace quinova {

namespace {

std::string fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

std::string lastDateText(Date date) {
  return date == kZeroDate ? std::string() : dateText(date);
}

std::string csvField(const std::string& field) {
  // csv_write quotes the whole field and doubles the quotes inside it.
  std::string out(field.size() * 2 + 2, '\0');
  out.resize(csv_write(out.data(), out.size(), field.data(), field.size()));
  return out;
}

}  // namespace

Report frequencyReport(const GameProfile& profile, const FrequencyTallies& tallies, const DrawingSpan& span) {
  Report report;
  report.documentName = profile.appTitle + " Frequency and Fairness";
  report.fileBaseName = profile.programName + "-frequency";
  report.pageHeading = reportHeading(profile, tallies.firstDate, tallies.lastDate);
  for (const NumberGroup& group : tallies.groups) {
    const FairnessResult fairness = testFairness(group);
    ReportSection& section = report.addSection();
    section.add().text(profile.appTitle + " - Frequency and Fairness - " + group.title);
    section.add().text("Span: " + spanText(span) + ", " + std::to_string(group.drawings) + " drawings" +
                       (tallies.drawings > 0
                            ? " (" + dateText(tallies.firstDate) + " to " + dateText(tallies.lastDate) + ")"
                            : std::string()));
    section.add().text("Expected by chance alone: " + fixed(fairness.band.expected, 1) +
                       " times each, band " + fixed(fairness.band.low, 1) + " to " +
                       fixed(fairness.band.high, 1));
    section.add().text("Fairness: " + fairness.sentence);
    section.addEmpty();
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
        .text("Longest");
    for (const GapRow& row : gapRows(group)) {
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
          .text(fixed(row.expectedGap, 1))
          .tab(53)
          .text(chanceText(row.chance))
          .tab(64)
          .number(row.longestGap);
    }
  }
  return report;
}

std::vector<std::string> frequencyCsvHeader() {
  return {"Group",      "Number",      "Times drawn",  "Expected",           "Band low",   "Band high",
          "Last drawn", "Current gap", "Expected gap", "Chance of this gap", "Longest gap"};
}

std::vector<std::vector<std::string>> frequencyCsvRows(const FrequencyTallies& tallies) {
  std::vector<std::vector<std::string>> rows;
  rows.push_back(frequencyCsvHeader());
  for (const NumberGroup& group : tallies.groups) {
    const ChanceBand band = chanceBand(group.drawings, group.perDrawing, group.poolSize);
    for (const GapRow& row : gapRows(group))
      rows.push_back({group.title, row.label, std::to_string(row.count), fixed(band.expected, 2),
                      fixed(band.low, 2), fixed(band.high, 2), lastDateText(row.lastDate),
                      std::to_string(row.currentGap), fixed(row.expectedGap, 2), fixed(row.chance, 6),
                      std::to_string(row.longestGap)});
  }
  return rows;
}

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
