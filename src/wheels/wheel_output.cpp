/*
 * Turns the draw history into a pool, and a finished wheel into lines for the ticket checker, a
 * CSV file and a printed report. Picking the pool is the one part that reads from the store, and
 * it hands the store's status back to the caller. The rest formats a plan and a result that were
 * computed beforehand. An extra ball of 0 means none was chosen, and then the lines, the CSV and
 * the report all leave it out.
 */
#include "wheels/wheel_output.h"

#include <algorithm>

#include "wheels/wheel_texts.h"

namespace quinova::wheels {

StoreStatus poolFromHistory(const GameProfile& profile, DrawingCursor& cursor, PoolSource source, int count,
                            Numbers& pool) {
  pool.clear();
  const int low = profile.lowNumber;
  const int span = profile.highNumber - low + 1;
  std::vector<std::int64_t> times(span, 0);
  std::vector<Date> last(span, kZeroDate);
  StoreStatus status = cursor.requery();
  if (!status.ok()) return status;
  for (; !cursor.atEnd(); cursor.moveNext()) {
    const DrawRecord& row = cursor.current();
    // The whole row is tested before any of it is counted, so a misfit adds nothing to the tallies
    // and `at` below stays within 0..span-1.
    bool fits = true;
    for (int c = 1; c <= profile.ballCount; ++c)
      fits = fits && row.ball(c) >= low && row.ball(c) <= profile.highNumber;
    if (!fits) continue;
    for (int c = 1; c <= profile.ballCount; ++c) {
      const int at = row.ball(c) - low;
      ++times[at];
      last[at] = std::max(last[at], row.gameDate);
    }
  }
  // Leaving the loop does not prove that the history was read to its end. Without this check a
  // broken walk would rank the numbers by partial counts. The pool is still empty at this point.
  status = cursor.walkStatus();
  if (!status.ok()) return status;
  Numbers order(span);
  for (int i = 0; i < span; ++i) order[i] = i;
  if (source == PoolSource::MostDrawn) {
    // The order starts ascending and the sort is stable, which is what gives ties to the lower
    // number. With low = 1 and times 4, 7, 7 the order becomes 1, 2, 0, so a count of 2 yields the
    // pool 2 3.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return times[a] > times[b]; });
  } else {
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return last[a] < last[b]; });
  }
  // A count above the span gives the whole range, a negative one an empty pool.
  order.resize(std::clamp(count, 0, span));
  for (int i : order) pool.push_back(i + low);
  std::sort(pool.begin(), pool.end());
  return StoreStatus::success();
}

std::string checkerLine(const GameProfile& profile, const Numbers& ticket, int extraBall) {
  std::string line = ticketText(ticket);
  if (profile.hasSeparateExtraBall() && extraBall != 0)
    line += " " + profile.extraBallLabel + " " + std::to_string(extraBall);
  return line;
}

std::string wheelCsv(const GameProfile& profile, const std::vector<Numbers>& tickets, int extraBall) {
  // Decided once, so that the heading and the rows have the same columns. With extra ball 7 a
  // first ticket 5 12 19 becomes "1,5,12,19,7".
  const bool extra = profile.hasSeparateExtraBall() && extraBall != 0;
  std::string out = "Ticket";
  for (int c = 1; c <= profile.ballCount; ++c) out += ",Number " + std::to_string(c);
  if (extra) out += "," + profile.extraBallLabel;
  out += "\n";
  for (std::size_t i = 0; i < tickets.size(); ++i) {
    out += std::to_string(i + 1) + "," + ticketText(tickets[i], ",");
    if (extra) out += "," + std::to_string(extraBall);
    out += "\n";
  }
  return out;
}

std::string fullWheelLine(const WheelPlan& plan) {
  // Keys shrink the count: 6 from 20 numbers makes 38,760 tickets, but with two keys only 4 of the
  // other 18 are free, which makes 3,060.
  return "A full wheel (every ticket of " + std::to_string(plan.ticketSize) + " from your " +
         std::to_string(plan.pool.size()) + " pool numbers" + (plan.keys.empty() ? "" : " holding the keys") +
         ") takes " + grouped(fullWheelSize(plan)) + " tickets.";
}

Report wheelReport(const GameProfile& profile, const WheelSheet& sheet) {
  Report report;
  report.documentName = profile.appTitle + " Wheel";
  report.fileBaseName = profile.programName + "-wheel";
  ReportSection& head = report.addSection();
  head.add().text(profile.appTitle + " Wheel: " + std::to_string(sheet.plan.t) + " if " +
                  std::to_string(sheet.plan.m));
  head.addEmpty();
  head.add().text("Pool: " + ticketText(sheet.plan.pool));
  if (!sheet.plan.keys.empty())
    head.add().text("Key numbers (on every ticket): " + ticketText(sheet.plan.keys));
  if (profile.hasSeparateExtraBall() && sheet.extraBall != 0)
    head.add().text(profile.extraBallLabel + " on every ticket: " + std::to_string(sheet.extraBall));
  head.add().text(sizeLine(sheet.result));
  head.add().text(boundLine(sheet.result));
  head.add().text(sheet.result.proved ? proofLine(sheet.plan, sheet.result)
                                      : uncoveredLine(sheet.plan, sheet.result));
  head.addEmpty();
  ReportSection& tickets = report.addSection();
  for (std::size_t i = 0; i < sheet.result.tickets.size(); ++i) {
    tickets.add()
        .number(static_cast<std::int64_t>(i + 1))
        .tab(8)
        .text(checkerLine(profile, sheet.result.tickets[i], sheet.extraBall));
  }
  // Without coverage rows the full wheel line is left out of the report as well.
  if (!sheet.coverage.empty()) {
    ReportSection& table = report.addSection();
    table.addEmpty();
    table.add()
        .text("Drawn from pool")
        .tab(20)
        .text("Least match")
        .tab(34)
        .text("Typical best")
        .tab(50)
        .text("Outcomes");
    for (const CoverageRow& row : sheet.coverage) {
      table.add()
          .number(row.drawn)
          .tab(20)
          .number(row.least)
          .tab(34)
          .number(row.typical)
          .tab(50)
          .text(grouped(row.outcomes));
    }
    table.add().text(fullWheelLine(sheet.plan));
  }
  return report;
}

}  // namespace quinova::wheels
