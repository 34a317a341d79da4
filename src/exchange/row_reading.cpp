/*
 * Turns one record of a results file into checked drawings, or into refusals that say why. readRow
 * takes the steps in a fixed order: blank row, date, chosen date range, drawing day, then the
 * numbers of a lotto or a digit game. Numbers that could be read go through checked, which hands
 * them to checkEntry and words its verdict as a refusal where needed. rowCells is a separate path
 * that reads the same columns as plain text, so a row without a drawing can still be shown.
 */
#include "exchange/row_reading.h"

#include "rules/entry_rules.h"

namespace quinova {

namespace {

const std::string kDash = "\xE2\x80\x93";  // en dash, as in 1–52

// A negative column means the layout has none, and a row shorter than the layout reads as empty,
// so callers need no bounds check of their own. The view points into fields, which must outlive
// it.
std::string_view cellAt(const std::vector<std::string>& fields, int column) {
  if (column < 0 || static_cast<std::size_t>(column) >= fields.size()) return {};
  return trimmed(fields[static_cast<std::size_t>(column)]);
}

RowDrawing refused(std::string reason) {
  return {RowDrawing::Kind::Refused, {}, std::move(reason)};
}

// Why a cell that gave no number was refused: a minus sign is named, since
// dropping it would store a different drawing.
std::string unreadable(std::string_view cell, std::string reason) {
  return holdsMinusSign(cell) ? std::string("a number has a minus sign") : std::move(reason);
}

// The main numbers (and the extra ball where the game has one) of a lotto row.
std::optional<std::vector<int>> lottoNumbers(const GameProfile& profile, const ImportLayout& layout,
                                             const std::vector<std::string>& fields, std::string& reason) {
  std::vector<int> numbers;
  // The list column wins over the single number columns when a layout has both.
  if (layout.listColumn >= 0) {
    const std::string_view cell = cellAt(fields, layout.listColumn);
    auto list = readNumberList(cell);
    if (!list) {
      reason = unreadable(cell, "the numbers cannot be read");
      return std::nullopt;
    }
    numbers = *list;
  } else {
    for (int c : layout.numberColumns) {
      const std::string_view cell = cellAt(fields, c);
      auto n = readNumber(cell);
      if (!n) {
        reason = cell.empty() ? "a number is missing" : unreadable(cell, "a number cannot be read");
        return std::nullopt;
      }
      numbers.push_back(*n);
    }
  }
  // The extra ball has to end up last, since checked tells it from the main numbers by position
  // alone. With 5 balls and an extra ball, needed is 6: given an extra column, the row must first
  // yield exactly 5 numbers and the sixth is appended; without one, all 6 must already be there.
  const int main = profile.ballCount;
  const bool extra = profile.extraBall != ExtraBall::None;
  const int needed = main + (extra ? 1 : 0);
  if (extra && layout.extraColumn >= 0) {
    // Counted before the extra ball is appended, so the message speaks of the main numbers only.
    if (static_cast<int>(numbers.size()) != main) {
      reason = std::to_string(main) + " numbers are needed, the row holds " + std::to_string(numbers.size());
      return std::nullopt;
    }
    const std::string_view cell = cellAt(fields, layout.extraColumn);
    auto n = readNumber(cell);
    if (!n) {
      reason = cell.empty() ? "the " + profile.extraBallLabel + " is missing"
                            : unreadable(cell, "the " + profile.extraBallLabel + " cannot be read");
      return std::nullopt;
    }
    numbers.push_back(*n);
  } else if (static_cast<int>(numbers.size()) != needed) {
    // A list may carry the extra ball as its last number.
    reason = std::to_string(needed) + " numbers are needed, the row holds " + std::to_string(numbers.size());
    return std::nullopt;
  }
  return numbers;
}

// Range, distinct numbers and the drawing of the day, by the entry rules.
RowDrawing checked(const GameProfile& profile, const std::vector<int>& values, InstanceChoice instance,
                   Date date) {
  std::vector<std::string> boxes;
  boxes.reserve(values.size());
  // checkEntry takes the texts of entry boxes, so the numbers are written back as text, one box
  // each and in the same order. That lets focusBox index boxes below.
  for (int v : values) boxes.push_back(std::to_string(v));
  const EntryVerdict verdict = checkEntry(profile, boxes, instance, date);
  if (verdict.ok) return {RowDrawing::Kind::Drawing, verdict.record, {}};
  // A box at fault is reported as a range error. Boxes count from 0, so with a ballCount of 5 the
  // boxes 0 to 4 use lowNumber and highNumber, and box 5 is the extra ball with its own limits and
  // its label in front.
  if (verdict.focusBox >= 0) {
    const int box = verdict.focusBox;
    const bool extraBox = box >= profile.ballCount;
    const int low = extraBox ? profile.extraLow : profile.lowNumber;
    const int high = extraBox ? profile.extraHigh : profile.highNumber;
    RowDrawing row = refused((extraBox ? profile.extraBallLabel + " " : std::string()) +
                             boxes[static_cast<std::size_t>(box)] + " is outside " + std::to_string(low) +
                             kDash + std::to_string(high));
    row.outsideRange = true;
    // The rest of the record stays empty; the date is filled in so that a row outside the range
    // can be placed in time.
    row.record.gameDate = date;
    return row;
  }
  // With no box at fault, the game type decides the wording: a repeated number for lotto, the
  // drawing of the day for digit games.
  if (profile.isLotto()) return refused("the same number appears twice");
  return refused("the drawing (midday or evening) cannot be read");
}

}  // namespace

RowCells rowCells(const GameProfile& profile, const ImportLayout& layout,
                  const std::vector<std::string>& fields) {
  RowCells cells;
  cells.date = std::string(cellAt(fields, layout.dateColumn));
  // A blank cell of a mapped column shows as "-" so the places stay visible, while a column the
  // layout lacks adds nothing.
  const auto add = [&](int column) {
    const std::string_view cell = cellAt(fields, column);
    if (column < 0) return;
    cells.numbers += (cells.numbers.empty() ? "" : " ") + std::string(cell.empty() ? "-" : cell);
  };
  // Takes the same branch as readRow, where the midday and evening columns also come before the
  // others. A midday cell of 123 with a blank evening cell gives "123 / -".
  if (profile.isDigit() && (layout.middayColumn >= 0 || layout.eveningColumn >= 0)) {
    cells.drawing = "Midday / Evening";
    add(layout.middayColumn);
    cells.numbers += " /";
    add(layout.eveningColumn);
    return cells;
  }
  if (layout.drawingColumn >= 0) cells.drawing = std::string(cellAt(fields, layout.drawingColumn));
  if (layout.listColumn >= 0) {
    add(layout.listColumn);
  } else {
    for (int c : layout.numberColumns) add(c);
  }
  if (profile.extraBall != ExtraBall::None && layout.extraColumn >= 0) {
    cells.numbers += " " + profile.extraBallLabel;
    add(layout.extraColumn);
  }
  return cells;
}

void readRow(const GameProfile& profile, const ImportLayout& layout, const std::vector<std::string>& fields,
             Date today, std::vector<RowDrawing>& out) {
  // A row whose cells are all blank after trimming appends nothing, not even a refusal.
  bool anything = false;
  for (const std::string& f : fields) anything = anything || !trimmed(f).empty();
  if (!anything) return;

  const std::string_view dateCell = cellAt(fields, layout.dateColumn);
  const std::optional<Date> date = readDate(dateCell, layout.dateForm);
  if (!date) {
    out.push_back(refused(dateCell.empty() ? "the date is missing" : "the date cannot be read"));
    return;
  }
  // Both limits are inclusive. The test comes before checkEntryDate, so a row outside the chosen
  // dates is set aside as such and not refused for its weekday.
  if ((layout.from && *date < *layout.from) || (layout.to && *date > *layout.to)) {
    out.push_back({RowDrawing::Kind::OutsideDates, {}, {}});
    return;
  }
  const DateVerdict dateVerdict = checkEntryDate(profile, *date, today);
  if (!dateVerdict.accepted) {
    // A date after today is named first, even if its weekday is wrong too.
    out.push_back(refused(*date > today
                              ? std::string("the date is after today")
                              : weekdayName(*date) + " is not a drawing day of " + profile.appTitle));
    return;
  }

  if (profile.isLotto()) {
    std::string reason;
    auto numbers = lottoNumbers(profile, layout, fields, reason);
    // Every path on which lottoNumbers gives no numbers has set reason.
    out.push_back(numbers ? checked(profile, *numbers, InstanceChoice::None, *date) : refused(reason));
    return;
  }

  // Shared by the digit layouts. An unreadable number is reported before a midday drawing on a day
  // without one; only then do the entry rules see the digits.
  const auto digitDrawing = [&](std::optional<std::vector<int>> digits, std::string_view cellText,
                                DrawingOfDay which) -> RowDrawing {
    if (!digits)
      return refused(cellText.empty() ? std::string("the number is missing")
                                      : unreadable(cellText, "not a " + std::to_string(profile.ballCount) +
                                                                 "-digit number"));
    if (which == DrawingOfDay::Midday && !hasMiddayDrawing(profile, *date))
      return refused("there is no midday drawing on " + weekdayName(*date));
    return checked(profile, *digits,
                   which == DrawingOfDay::Midday ? InstanceChoice::MidDay : InstanceChoice::Evening, *date);
  };

  if (layout.middayColumn >= 0 || layout.eveningColumn >= 0) {
    // Both drawings of a day in one row; a blank cell is a drawing not held.
    // A refusal names its drawing, since the other one may still be read.
    bool any = false;
    // Midday goes first, so a row with both cells filled appends two results in that order, each
    // judged by itself.
    for (auto [column, which] : {std::pair{layout.middayColumn, DrawingOfDay::Midday},
                                 std::pair{layout.eveningColumn, DrawingOfDay::Evening}}) {
      const std::string_view cell = cellAt(fields, column);
      if (column < 0 || cell.empty()) continue;
      any = true;
      RowDrawing d = digitDrawing(readStraight(cell, profile.ballCount), cell, which);
      if (d.kind == RowDrawing::Kind::Refused)
        d.reason = (which == DrawingOfDay::Midday ? "midday drawing: " : "evening drawing: ") + d.reason;
      out.push_back(std::move(d));
    }
    // Reached only when both cells are blank or unmapped; a refused cell has already counted as
    // something.
    if (!any) out.push_back({RowDrawing::Kind::NoNumbers, {}, {}});
    return;
  }

  std::optional<DrawingOfDay> which = layout.fixedDrawing;
  // A drawing column replaces the fixed drawing. If its cell cannot be read, the row is refused;
  // there is no falling back to the fixed choice.
  if (layout.drawingColumn >= 0) {
    const std::string_view cell = cellAt(fields, layout.drawingColumn);
    which = readDrawingOfDay(cell);
    if (!which) {
      out.push_back(refused("the drawing (midday or evening) cannot be read"));
      return;
    }
  }
  if (!which) {
    out.push_back(refused("the drawing (midday or evening) cannot be read"));
    return;
  }
  if (layout.listColumn >= 0) {
    const std::string_view cell = cellAt(fields, layout.listColumn);
    out.push_back(digitDrawing(readStraight(cell, profile.ballCount), cell, *which));
    return;
  }
  std::vector<int> digits;
  for (int c : layout.numberColumns) {
    auto n = readNumber(cellAt(fields, c));
    if (!n) {
      const std::string_view cell = cellAt(fields, c);
      out.push_back(
          refused(cell.empty() ? "a digit is missing" : unreadable(cell, "a digit cannot be read")));
      return;
    }
    digits.push_back(*n);
  }
  if (static_cast<int>(digits.size()) != profile.ballCount) {
    out.push_back(refused("not a " + std::to_string(profile.ballCount) + "-digit number"));
    return;
  }
  // Each column must hold a single digit. A cell of 12 can be read as a number but is refused here
  // as outside 0–9.
  for (int d : digits)
    if (d > 9) {
      out.push_back(refused(std::to_string(d) + " is outside 0" + kDash + "9"));
      return;
    }
  // The digits are present here, so the cell text is not looked at; it only serves refusals of
  // missing digits.
  out.push_back(digitDrawing(digits, "x", *which));
}

}  // namespace quinova
