/*
 * Collects report items and turns them into rows, pages or plain text. layoutLine does the placing
 * by carrying a print position across a line's items. layoutReport runs it over every section, and
 * both paginate and reportText start from that result, so page and text output agree on the rows.
 */
#include "core/report_layout.h"

#include <algorithm>

#include "core/number_format.h"

namespace quinova {

ReportLine& ReportLine::text(std::string_view text) {
  ReportItem item;
  item.kind = ReportItem::Kind::Text;
  item.text = std::string(text);
  items_.push_back(std::move(item));
  return *this;
}

ReportLine& ReportLine::number(std::int64_t value) {
  ReportItem item;
  item.kind = ReportItem::Kind::Number;
  item.number = value;
  items_.push_back(std::move(item));
  return *this;
}

ReportLine& ReportLine::tab(int column) {
  ReportItem item;
  item.kind = ReportItem::Kind::Tab;
  item.column = std::max(1, column);
  items_.push_back(std::move(item));
  return *this;
}

// The reference is good until the next line is added, when the vector may move its elements.
ReportLine& ReportSection::add() {
  return lines.emplace_back();
}

void ReportSection::addEmpty(int count) {
  for (int i = 0; i < count; ++i) lines.emplace_back();
}

ReportSection& Report::addSection() {
  return sections.emplace_back();
}

std::string reportNumberText(std::int64_t value) {
  const std::string digits = plainDigits(value);
  // plainDigits writes the minus itself; a positive number gets a blank in
  // its place so that the digits of every number start one column in.
  return (value < 0 ? digits : " " + digits) + " ";
}

std::string PrintedRow::text() const {
  std::string row;
  for (const PlacedText& piece : pieces) {
    const std::size_t start = static_cast<std::size_t>(piece.column - 1);
    // Columns count from 1, so a piece at column 6 starts at index 5; after "ab" three blanks are
    // added first.
    if (row.size() < start) row.resize(start, ' ');
    // Pieces never overlap: layoutLine only moves forward.
    row.replace(start, std::min(piece.text.size(), row.size() - start), piece.text);
  }
  // A row of blanks alone finds no end and becomes empty.
  const std::size_t end = row.find_last_not_of(' ');
  row.resize(end == std::string::npos ? 0 : end + 1);
  return row;
}

std::vector<PrintedRow> layoutLine(const ReportLine& line) {
  // Starting with one row makes an empty line print as a blank row.
  std::vector<PrintedRow> rows(1);
  int position = 1;  // the column the next character goes to
  auto put = [&](std::string text) {
    if (text.empty()) return;
    const int length = static_cast<int>(text.size());
    rows.back().pieces.push_back({position, std::move(text)});
    // The blanks around a number count too: 12 at column 1 takes four columns and leaves the
    // position at 5.
    position += length;
  };
  for (const ReportItem& item : line.items()) {
    switch (item.kind) {
      case ReportItem::Kind::Text:
        put(item.text);
        break;
      case ReportItem::Kind::Number:
        put(reportNumberText(item.number));
        break;
      case ReportItem::Kind::Tab:
        // At position 12, tab(5) opens a new row, while tab(12) stays on this one.
        if (position > item.column) rows.emplace_back();
        position = item.column;
        break;
    }
  }
  return rows;
}

std::vector<std::vector<PrintedRow>> layoutReport(const Report& report) {
  std::vector<std::vector<PrintedRow>> sections;
  sections.reserve(report.sections.size());
  for (const ReportSection& section : report.sections) {
    std::vector<PrintedRow>& rows = sections.emplace_back();
    for (const ReportLine& line : section.lines) {
      std::vector<PrintedRow> lineRows = layoutLine(line);
      rows.insert(rows.end(), std::make_move_iterator(lineRows.begin()),
                  std::make_move_iterator(lineRows.end()));
    }
  }
  return sections;
}

std::vector<std::vector<PrintedRow>> paginate(const Report& report, int rowsPerPage) {
  rowsPerPage = std::max(1, rowsPerPage);
  std::vector<std::vector<PrintedRow>> pages;
  for (std::vector<PrintedRow>& rows : layoutReport(report)) {
    // A section without lines still takes its page: the printer was told to
    // start one.
    pages.emplace_back();
    for (PrintedRow& row : rows) {
      // The new page opens only when a row needs it: with 50 rows a page, 120 rows make pages of
      // 50, 50 and 20, and exactly 50 leave no blank page behind.
      if (static_cast<int>(pages.back().size()) == rowsPerPage) pages.emplace_back();
      pages.back().push_back(std::move(row));
    }
  }
  return pages;
}

std::vector<std::string> reportText(const Report& report) {
  std::vector<std::string> text;
  bool first = true;
  for (const std::vector<PrintedRow>& rows : layoutReport(report)) {
    // The break goes before every section but the first, so a later section without rows shows
    // only as its break.
    if (!first) text.emplace_back("\f");
    first = false;
    for (const PrintedRow& row : rows) text.push_back(row.text());
  }
  return text;
}

std::string reportHeading(const GameProfile& profile, Date first, Date last) {
  std::string heading = profile.programName + " - " + profile.appTitle;
  // One missing date is enough to leave out both.
  if (first != kZeroDate && last != kZeroDate)
    heading += " - drawings of " + dateText(first) + " to " + dateText(last);
  return heading;
}

}  // namespace quinova
