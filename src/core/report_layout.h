#pragma once
// Printed reports as plain values. A report is a list of sections; each
// section starts on a page of its own and is a list of lines; a line is a run
// of items printed one after another: text, whole numbers and tab stops at
// character columns. The layout functions turn that into rows of text placed
// at columns, and rows into pages, so that what the printer puts on paper can
// be checked without a printer.
//
// Data flow: the report builders (lotto/summary_report.h,
// digit/top_straights_report.h) make a Report from the statistics;
// layoutReport() places its items; the printer in shell/report_printer.h
// draws the placed rows with a fixed-pitch font.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "core/game_profile.h"

namespace quinova {

struct ReportItem {
  enum class Kind { Text, Number, Tab };
  Kind kind = Kind::Text;
  std::string text;         // Kind::Text
  std::int64_t number = 0;  // Kind::Number
  int column = 1;           // Kind::Tab, counted from 1
  friend bool operator==(const ReportItem&, const ReportItem&) = default;
};

class ReportLine {
 public:
  // Text as it stands.
  ReportLine& text(std::string_view text);
  // A whole number with a blank in front (the sign's place) and one after.
  ReportLine& number(std::int64_t value);
  // Moves the print position to `column`; when the position is already past
  // it, printing goes on at that column of the next row.
  ReportLine& tab(int column);

  const std::vector<ReportItem>& items() const { return items_; }
  bool empty() const { return items_.empty(); }
  friend bool operator==(const ReportLine&, const ReportLine&) = default;

 private:
  std::vector<ReportItem> items_;
};

struct ReportSection {
  std::vector<ReportLine> lines;
  // Appends a line and returns it for filling.
  ReportLine& add();
  // Appends `count` empty lines.
  void addEmpty(int count = 1);
};

struct Report {
  // The print job's name, e.g. "Zentara Winning Number Summary".
  std::string documentName;
  // A file name without folder or extension, for saving as PDF.
  std::string fileBaseName;
  // Printed above every page, outside the report's own lines: the program
  // and the dates of the drawings counted (reportHeading). Page numbers go
  // below every page.
  std::string pageHeading;
  std::vector<ReportSection> sections;
  ReportSection& addSection();
};

// "zentarix - VR Zentara - drawings of 1/4/2022 to 12/30/2024" (the dates
// left out when the history is empty).
std::string reportHeading(const GameProfile& profile, Date first, Date last);

// A number as the report writes it: sign place, digits, one blank (" 12 ",
// "-3 ").
std::string reportNumberText(std::int64_t value);

// A piece of text at a column of a printed row.
struct PlacedText {
  int column = 1;
  std::string text;
  friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

// One row on paper. A report line gives one row, or more when a tab stop
// lies behind the print position.
struct PrintedRow {
  std::vector<PlacedText> pieces;
  // The row as characters, with blanks up to each piece's column; blanks at
  // the end print nothing and are left out.
  std::string text() const;
};

std::vector<PrintedRow> layoutLine(const ReportLine& line);

// The rows of each section.
std::vector<std::vector<PrintedRow>> layoutReport(const Report& report);

// The rows of each page: every section starts a page, and rows that do not
// fit on a page go on to the next, as a printer's page overflow does.
std::vector<std::vector<PrintedRow>> paginate(const Report& report, int rowsPerPage);

// The whole report as text rows, a "\f" row between sections: the form the
// layout tests compare.
std::vector<std::string> reportText(const Report& report);

}  // namespace quinova
