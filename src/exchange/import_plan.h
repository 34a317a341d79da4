#pragma once
// An import worked out before anything is written: the file read and every
// row checked, then compared with the drawings already stored. What comes out
// is the report the user reads and the drawings that would be added, in date
// order.
//
// Memory: the file is streamed; each drawing read is kept as 16 bytes (date,
// line, numbers and drawing of the day) so that rows repeated anywhere in the
// file and the stored history can be compared. Refused rows keep their text
// up to a cap; beyond it only their line numbers.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/compact_drawing.h"
#include "core/draw_record.h"
#include "core/game_profile.h"
#include "exchange/import_layout.h"

namespace quinova {

struct RefusedRow {
  std::int64_t line = 0;
  std::string text;  // the row as written; empty once the cap is reached
  // A row holding both drawings of a day: the other one, read from it
  // ("evening"), or empty.
  std::string otherRead;
};

struct RefusalGroup {
  std::string reason;
  std::vector<std::int64_t> lines;  // every refused line, ascending
  std::vector<RefusedRow> rows;     // with their text, up to the cap
  std::int64_t otherRead = 0;       // rows whose other drawing was read
};

// Rows outside the game's number range gathered at one end of the file, the
// rest all inside: the game's rules seem to have changed at `at`.
struct RulesChange {
  Date at{};                   // the first (or, for an early change, last) day of the odd rows
  bool fromThenOn = true;      // the odd rows come from `at` on; false: up to `at`
  std::int64_t outside = 0;    // rows outside the range on that side
  std::int64_t rowsThere = 0;  // every dated row on that side
};

// Looks for such a change among the dated rows of a file: `inside` the days
// of rows whose numbers fit, `outside` those of rows that did not. A change
// needs at least a few rows of each kind, every row on the other side of the
// date inside the range, and a good share of odd rows on its own side.
std::optional<RulesChange> findRulesChange(std::vector<std::int32_t> inside,
                                           std::vector<std::int32_t> outside);

// What the report says of such a change, with the date limit to set.
std::string rulesChangeText(const RulesChange& change);

struct ImportReport {
  std::string file;
  std::vector<std::string> layout;  // describeLayout()
  std::int64_t rowsRead = 0;        // data rows, the header not counted
  std::int64_t toAdd = 0;
  std::int64_t alreadyThere = 0;     // stored with the same numbers
  std::int64_t repeatedInFile = 0;   // the same drawing given again further on
  std::int64_t outsideDates = 0;     // skipped by the chosen from / to
  std::int64_t noNumbers = 0;        // dated rows whose number cells are all empty
  std::vector<RefusalGroup> groups;  // by first line
  std::optional<RulesChange> rulesChange;

  std::int64_t refusedRows() const;
};

// "lines 1976–2287", "line 12", "lines 3, 7–9, 12" (long lists shortened).
std::string lineRanges(const std::vector<std::int64_t>& lines);

// The report as text. `written`: the drawings were added, not just counted.
std::string reportText(const ImportReport& report, bool written);
// The counts and one line per group, without every refused row.
std::vector<std::string> reportSummary(const ImportReport& report, bool written);

// The first records of a file (the header among them), for the layout
// detection and the preview. Empty with `error` set when the file cannot be
// read; an empty file or one without rows is an error too.
std::vector<std::vector<std::string>> readFirstRecords(const std::filesystem::path& file, std::size_t count,
                                                       std::string& error);

class ImportPlan {
 public:
  using Progress = std::function<void(std::int64_t done, std::int64_t total)>;

  // Reads and checks the whole file. Returns false with `error` naming the
  // file when it cannot be read or the layout does not fit it.
  bool read(const GameProfile& profile, const std::filesystem::path& file, const ImportLayout& layout,
            Date today, const Progress& progress, std::string& error);

  // The span of dates read, for fetching the stored drawings to compare with.
  std::optional<std::pair<Date, Date>> dateSpan() const;

  // Compares with the stored drawings of that span (any order) and fills in
  // the report; the drawings to add are those neither stored nor in conflict.
  // Once per read: the drawings read become the drawings to add.
  void classify(std::vector<CompactDrawing> stored);

  const ImportReport& report() const { return report_; }
  // The drawings to add, in date order (midday before evening).
  const std::vector<CompactDrawing>& toAdd() const { return drawings_; }
  const GameProfile& profile() const { return *profile_; }

  // Refused rows whose text is kept.
  static constexpr std::size_t kKeptRowTexts = 20000;

 private:
  void refuse(const std::string& reason, std::int64_t line, const std::string& text,
              const std::string& otherRead = {});

  const GameProfile* profile_ = nullptr;
  ImportReport report_;
  // The drawings read, in key order; after classify() the ones to add.
  std::vector<CompactDrawing> drawings_;
  std::vector<RefusalGroup> refusals_;
  // Days of the rows refused for numbers outside the range.
  std::vector<std::int32_t> outsideDays_;
  std::size_t keptTexts_ = 0;
};

}  // namespace quinova
