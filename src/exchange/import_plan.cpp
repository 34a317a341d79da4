/*
 * Works out what importing a results file would change, and reports on it, without writing to the
 * history. read() streams the records, checks the layout against the first one and spreads what
 * readRow() yields over drawings_, the counters and refusals_, then sorts drawings_ by key.
 * dateSpan() gives the period for which stored drawings are needed, and classify() merges those
 * with drawings_, leaving in it just the new ones and completing report_. classify() therefore
 * needs a successful read() before it and uses up its result. The text functions format a report
 * and change nothing.
 */
#include "exchange/import_plan.h"

#include <algorithm>
#include <map>

#include "core/path_text.h"
#include "exchange/csv_reader.h"
#include "exchange/row_reading.h"
#include "rules/entry_rules.h"

namespace quinova {

namespace fs = std::filesystem;

namespace {

const std::string kDash = "\xE2\x80\x93";
const std::string kLongDash = "\xE2\x80\x94";

// Only 1 takes the singular, so zero reads "0 rows".
std::string count(std::int64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string drawingLine(const GameProfile& profile, const DrawRecord& record) {
  std::string text = isoDateText(record.gameDate) + " ";
  if (profile.isDigit()) text += record.instance + " ";
  return text + drawingText(profile, record);
}

// Equal keys fall back to the line, so the first of a run of repeated drawings is the earliest row
// of the file, and that is the one classify() keeps.
bool lessByKey(const CompactDrawing& a, const CompactDrawing& b) {
  return a.key() != b.key() ? a.key() < b.key() : a.line < b.line;
}

}  // namespace

// Counts lines rather than rows, because rows stops growing at kKeptRowTexts while lines takes
// every refusal.
std::int64_t ImportReport::refusedRows() const {
  std::int64_t n = 0;
  for (const RefusalGroup& g : groups) n += static_cast<std::int64_t>(g.lines.size());
  return n;
}

// Needs the lines in ascending order, since a run is found by comparing neighbours. classify()
// sorts each group's lines before the report is complete.
std::string lineRanges(const std::vector<std::int64_t>& lines) {
  if (lines.empty()) return {};
  if (lines.size() == 1) return "line " + std::to_string(lines.front());
  std::string text = "lines ";
  int ranges = 0;
  for (std::size_t i = 0; i < lines.size();) {
    std::size_t j = i;
    while (j + 1 < lines.size() && lines[j + 1] <= lines[j] + 1) ++j;
    if (ranges == 12) {
      text += ", \xE2\x80\xA6 (" + std::to_string(lines.size() - i) + " more)";
      break;
    }
    text += (ranges ? ", " : "") + std::to_string(lines[i]);
    if (j > i) text += kDash + std::to_string(lines[j]);
    ++ranges;
    i = j + 1;
  }
  return text;
}

// The rows read, the drawings to add and the refusals are always mentioned, even at zero; the
// other counts get a line only when there is something to tell.
std::vector<std::string> reportSummary(const ImportReport& report, bool written) {
  std::vector<std::string> lines;
  lines.push_back(count(report.rowsRead, "row", "rows") + " read from " + report.file + ".");
  lines.push_back(count(report.toAdd, "drawing", "drawings") + (written ? " added." : " would be added."));
  if (report.alreadyThere)
    lines.push_back(count(report.alreadyThere, "drawing is", "drawings are") + " already in the history.");
  if (report.repeatedInFile)
    lines.push_back(count(report.repeatedInFile, "row repeats", "rows repeat") +
                    " a drawing given earlier in the file.");
  if (report.outsideDates)
    lines.push_back(count(report.outsideDates, "row is", "rows are") + " outside the chosen dates.");
  if (report.noNumbers)
    lines.push_back(count(report.noNumbers, "row holds", "rows hold") +
                    " a date but no numbers: no drawing was read from " +
                    (report.noNumbers == 1 ? "it." : "them."));
  const std::int64_t refused = report.refusedRows();
  lines.push_back(refused ? count(refused, "row", "rows") + " refused:" : std::string("No row refused."));
  for (const RefusalGroup& g : report.groups) {
    std::string line = "  " + count(static_cast<std::int64_t>(g.lines.size()), "row", "rows") + ": " +
                       g.reason + " " + kLongDash + " " + lineRanges(g.lines);
    // Only this drawing of those rows was refused: say so, with the one read.
    if (g.otherRead > 0)
      line += " (only this drawing; the other drawing of " +
              (g.otherRead == static_cast<std::int64_t>(g.lines.size()) ? std::string("each of these rows")
                                                                        : count(g.otherRead, "row", "rows")) +
              " was read and counted above)";
    lines.push_back(line);
  }
  if (report.rulesChange) lines.push_back(rulesChangeText(*report.rulesChange));
  return lines;
}

// Puts the layout first, then the summary, then the refused rows group by group. A group with 50
// lines and 20 kept texts lists those 20 and ends with "(30 more, without their text)".
std::string reportText(const ImportReport& report, bool written) {
  std::string text;
  if (!report.layout.empty()) text += "Columns read:\n";
  for (const std::string& line : report.layout) text += "  " + line + "\n";
  for (const std::string& line : reportSummary(report, written)) text += line + "\n";
  for (const RefusalGroup& g : report.groups) {
    text += "\n" + g.reason + ":\n";
    for (const RefusedRow& row : g.rows)
      text += "  line " + std::to_string(row.line) + ": " + row.text +
              (row.otherRead.empty() ? std::string() : "  (its " + row.otherRead + " drawing was read)") +
              "\n";
    if (g.rows.size() < g.lines.size())
      text += "  (" + std::to_string(g.lines.size() - g.rows.size()) + " more, without their text)\n";
  }
  return text;
}

// Leaves error untouched on success, so the empty result is what tells a caller to look at it.
std::vector<std::vector<std::string>> readFirstRecords(const fs::path& file, std::size_t count,
                                                       std::string& error) {
  std::vector<std::vector<std::string>> records;
  CsvReader reader;
  if (!reader.open(file)) {
    error = reader.error();
    return {};
  }
  CsvRecord record;
  while (records.size() < count && reader.next(record)) records.push_back(std::move(record.fields));
  // next() also returns false at the normal end of the file, so only the reader's error tells a
  // failure apart. Records read before the failure are dropped rather than shown as a partial
  // preview.
  if (!reader.error().empty()) {
    error = reader.error();
    return {};
  }
  if (records.empty()) error = "The file " + quoted(file) + " is empty: it holds no rows.";
  if (records.size() == 1 && looksLikeHeader(records.front())) {
    error = "The file " + quoted(file) + " holds a header but no rows of drawings.";
    records.clear();
  }
  return records;
}

// Groups by the exact reason text, so two refusals share a group only when their wording is
// identical. The search is linear over the reasons, and new groups are appended in order of first
// use.
void ImportPlan::refuse(const std::string& reason, std::int64_t line, const std::string& text,
                        const std::string& otherRead) {
  auto it = std::find_if(refusals_.begin(), refusals_.end(),
                         [&](const RefusalGroup& g) { return g.reason == reason; });
  if (it == refusals_.end()) {
    refusals_.push_back({reason, {}, {}});
    // push_back may have moved the groups in memory, so the iterator is taken anew.
    it = refusals_.end() - 1;
  }
  it->lines.push_back(line);
  if (!otherRead.empty()) ++it->otherRead;
  // The cap is shared by all groups, not granted to each. Past it the line number is still
  // recorded above, so the counts stay exact.
  if (keptTexts_ < kKeptRowTexts) {
    it->rows.push_back({line, text, otherRead});
    ++keptTexts_;
  }
}

bool ImportPlan::read(const GameProfile& profile, const fs::path& file, const ImportLayout& layout,
                      Date today, const Progress& progress, std::string& error) {
  // Only the address is kept: the profile must outlive the plan, as classify() and profile() go on
  // using it.
  profile_ = &profile;
  report_ = ImportReport{};
  report_.file = file.string();
  drawings_.clear();
  refusals_.clear();
  keptTexts_ = 0;

  CsvReader reader;
  if (!reader.open(file)) {
    error = reader.error();
    return false;
  }
  CsvRecord record;
  std::vector<std::string> header;
  bool first = true;
  bool anyRow = false;
  std::vector<RowDrawing> drawings;
  std::int64_t sinceProgress = 0;
  while (reader.next(record)) {
    if (first) {
      first = false;
      const int width = static_cast<int>(record.fields.size());
      // The layout is checked once, against the width of the first record, before any row is read
      // with it.
      if (auto problem = layoutProblem(profile, layout, width)) {
        CsvRecord more;
        // A header with nothing after it is reported as such, in place of the layout problem,
        // which the lack of data rows may well explain.
        if (layout.hasHeader && !reader.next(more) && reader.error().empty()) {
          error = "The file " + quoted(file) + " holds a header but no rows of drawings.";
          return false;
        }
        error = "The file " + quoted(file) + " cannot be read as results of " + profile.appTitle + ": " +
                *problem + ".";
        return false;
      }
      header = record.fields;
      report_.layout = describeLayout(profile, layout, header);
      if (layout.hasHeader) continue;
    }
    anyRow = true;
    ++report_.rowsRead;
    drawings.clear();
    readRow(profile, layout, record.fields, today, drawings);
    // A row with both drawings of a day may give one and have the other refused.
    std::string read;
    // A pass of its own, so that a refusal knows of the drawing read from the same row even when
    // the refusal comes first in the list.
    for (const RowDrawing& d : drawings)
      if (d.kind == RowDrawing::Kind::Drawing && drawings.size() > 1)
        read = isEveningInstance(d.record.instance) ? "evening" : "midday";
    for (const RowDrawing& d : drawings) {
      switch (d.kind) {
        case RowDrawing::Kind::OutsideDates:
          ++report_.outsideDates;
          break;
        case RowDrawing::Kind::NoNumbers:
          ++report_.noNumbers;
          break;
        case RowDrawing::Kind::Refused:
          refuse(d.reason, record.line, record.text, read);
          // These days are also gathered apart from the refusals, for findRulesChange() to weigh
          // against the days of the rows that fit.
          if (d.outsideRange)
            outsideDays_.push_back(static_cast<std::int32_t>(d.record.gameDate.time_since_epoch().count()));
          break;
        case RowDrawing::Kind::Drawing: {
          CompactDrawing c = compactDrawing(profile, d.record);
          c.line = static_cast<std::uint32_t>(record.line);
          drawings_.push_back(c);
          break;
        }
      }
    }
    // Progress is passed on once every 4096 data rows, in bytes, and once more at the end so that
    // it finishes at the full size.
    if (progress && ++sinceProgress == 4096) {
      sinceProgress = 0;
      progress(reader.bytesRead(), reader.fileSize());
    }
  }
  // The loop ends alike on failure and at the end of the file. On failure drawings_ holds an
  // unsorted part of the file, so the plan must not be used after a false return.
  if (!reader.error().empty()) {
    error = reader.error();
    return false;
  }
  if (first) {
    error = "The file " + quoted(file) + " is empty: it holds no rows.";
    return false;
  }
  if (!anyRow) {
    error = "The file " + quoted(file) + " holds a header but no rows of drawings.";
    return false;
  }
  if (progress) progress(reader.fileSize(), reader.fileSize());
  // dateSpan() takes the first and last element as the span, and classify() walks equal keys as
  // runs, so both depend on this order.
  std::sort(drawings_.begin(), drawings_.end(), lessByKey);
  // Collected now, while drawings_ still holds every row that fits, repeats included; classify()
  // later removes some of them.
  std::vector<std::int32_t> insideDays;
  insideDays.reserve(drawings_.size());
  for (const CompactDrawing& d : drawings_) insideDays.push_back(d.day);
  report_.rulesChange = findRulesChange(std::move(insideDays), outsideDays_);
  return true;
}

// Takes both lists by value because it sorts them. The change that runs to the end of the file is
// tried first and wins if both directions would qualify.
std::optional<RulesChange> findRulesChange(std::vector<std::int32_t> inside,
                                           std::vector<std::int32_t> outside) {
  // A few stray typing errors are no change of rules: a change leaves many
  // odd rows, and many good ones on the other side.
  constexpr std::size_t kFewRows = 10;
  constexpr double kShare = 0.3;
  if (outside.size() < kFewRows || inside.size() < kFewRows) return std::nullopt;
  std::sort(inside.begin(), inside.end());
  std::sort(outside.begin(), outside.end());
  const auto outsideCount = static_cast<std::int64_t>(outside.size());
  // Gives the rows on the odd side and whether enough of them are odd. With 30 outside and 60
  // inside there, 30 of 90 passes the required 27; with 20 outside, 20 of 80 misses 24.
  const auto share = [&](std::size_t insideThere) {
    const auto there = static_cast<std::int64_t>(insideThere) + outsideCount;
    return std::pair(there, static_cast<double>(outsideCount) >= kShare * static_cast<double>(there));
  };
  // From a day on: every row before it fits.
  const std::int32_t firstOut = outside.front();
  // Counts the good rows strictly before the first odd day. Good rows on that very day belong to
  // the odd side, matching the "from that date" of the report.
  const auto before =
      static_cast<std::size_t>(std::lower_bound(inside.begin(), inside.end(), firstOut) - inside.begin());
  if (before >= kFewRows) {
    const auto [there, enough] = share(inside.size() - before);
    if (enough) return RulesChange{Date{std::chrono::days{firstOut}}, true, outsideCount, there};
  }
  // Up to a day: every row after it fits.
  const std::int32_t lastOut = outside.back();
  // The mirror case: good rows strictly after the last odd day, with those on that day counted on
  // the odd side.
  const auto after =
      static_cast<std::size_t>(inside.end() - std::upper_bound(inside.begin(), inside.end(), lastOut));
  if (after >= kFewRows) {
    const auto [there, enough] = share(inside.size() - after);
    if (enough) return RulesChange{Date{std::chrono::days{lastOut}}, false, outsideCount, there};
  }
  return std::nullopt;
}

// The suggested limit lies one day beyond the odd rows, on the good side: odd rows from 10 March
// on give a limit to 9 March, odd rows up to 10 March a limit from 11 March.
std::string rulesChangeText(const RulesChange& change) {
  using std::chrono::days;
  const std::string share = " (" + std::to_string(change.outside) + " of the " +
                            std::to_string(change.rowsThere) + " rows " +
                            (change.fromThenOn ? "from" : "up to") + " that date)";
  if (change.fromThenOn)
    return "Numbers outside the game's range appear only from " + dateText(change.at) + " on" + share +
           ": the game's rules seem to change at that date. To import the drawings before it, set the date "
           "limit to " +
           dateText(change.at - days{1}) + " (quinova-history: --to " + isoDateText(change.at - days{1}) +
           ").";
  return "Numbers outside the game's range appear only up to " + dateText(change.at) + share +
         ": the game's rules seem to change after that date. To import the drawings after it, set the date "
         "limit from " +
         dateText(change.at + days{1}) + " (quinova-history: --from " + isoDateText(change.at + days{1}) +
         ").";
}

// Call it before classify(), which leaves only the drawings to add and so may narrow the span or
// empty it.
std::optional<std::pair<Date, Date>> ImportPlan::dateSpan() const {
  if (drawings_.empty()) return std::nullopt;
  return std::pair{Date{std::chrono::days{drawings_.front().day}},
                   Date{std::chrono::days{drawings_.back().day}}};
}

void ImportPlan::classify(std::vector<CompactDrawing> stored) {
  std::sort(stored.begin(), stored.end(), lessByKey);
  // The refusals of the reading stay for the next comparison; this one adds
  // its own to a copy.
  std::vector<RefusalGroup> readingRefusals = refusals_;
  // Saved with the refusals, so that the texts added by this comparison count towards the cap here
  // but not in the next one.
  const std::size_t readingTexts = keptTexts_;
  report_.toAdd = report_.alreadyThere = report_.repeatedInFile = 0;

  const GameProfile& profile = *profile_;
  const std::string storedOther = "another drawing is stored for that date";
  const std::string fileOther = "another row of the file gives other numbers for that drawing";
  // The drawings to add are moved to the front as they are found.
  std::vector<CompactDrawing>& read = drawings_;
  // Never passes i, since a run of one or more rows adds at most one drawing. Writing at this
  // place therefore cannot overwrite a row still to be compared.
  std::size_t added = 0;
  // Moves forward only: both lists ascend by key, so one walk through each is enough.
  std::size_t s = 0;
  for (std::size_t i = 0; i < read.size();) {
    std::size_t j = i;
    while (j < read.size() && read[j].key() == read[i].key()) ++j;
    const std::int64_t key = read[i].key();
    while (s < stored.size() && stored[s].key() < key) ++s;
    if (s < stored.size() && stored[s].key() == key) {
      const DrawRecord held = expandDrawing(profile, stored[s]);
      // Each row of the run is judged on its own against the stored drawing, so one may count as
      // already there while another is refused. Repeats of a stored drawing are not counted in
      // repeatedInFile.
      for (std::size_t k = i; k < j; ++k) {
        if (read[k].numbers == stored[s].numbers) {
          ++report_.alreadyThere;
        } else {
          refuse(storedOther, read[k].line,
                 drawingLine(profile, expandDrawing(profile, read[k])) +
                     " (stored: " + drawingText(profile, held) + ")");
        }
      }
    } else {
      const bool same = std::all_of(read.begin() + static_cast<std::ptrdiff_t>(i),
                                    read.begin() + static_cast<std::ptrdiff_t>(j),
                                    [&](const CompactDrawing& d) { return d.numbers == read[i].numbers; });
      // Three identical rows give one drawing to add and two repeats. If one of the three differs,
      // all three are refused, as nothing tells which is right.
      if (same) {
        read[added++] = read[i];
        report_.repeatedInFile += static_cast<std::int64_t>(j - i - 1);
      } else {
        for (std::size_t k = i; k < j; ++k)
          refuse(fileOther, read[k].line, drawingLine(profile, expandDrawing(profile, read[k])));
      }
    }
    i = j;
  }
  read.resize(added);
  read.shrink_to_fit();
  report_.toAdd = static_cast<std::int64_t>(added);
  // The report takes the combined refusals, and refusals_ goes back to those of the reading alone.
  report_.groups = std::move(refusals_);
  refusals_ = std::move(readingRefusals);
  keptTexts_ = readingTexts;
  // The comparison refuses in key order, which need not be the order of the file. Lines must
  // ascend for lineRanges(), and for the sort below, which takes the front line as the group's
  // first; no group is without one, as refuse() adds a line to each it creates.
  for (RefusalGroup& g : report_.groups) {
    std::sort(g.lines.begin(), g.lines.end());
    std::sort(g.rows.begin(), g.rows.end(),
              [](const RefusedRow& a, const RefusedRow& b) { return a.line < b.line; });
  }
  std::stable_sort(
      report_.groups.begin(), report_.groups.end(),
      [](const RefusalGroup& a, const RefusalGroup& b) { return a.lines.front() < b.lines.front(); });
}

}  // namespace quinova
