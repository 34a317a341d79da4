/*
 * Formats a finished TicketCheckReport and the parser's problems as texts for display, without
 * counting or ranking anything itself. The table is built row by row from the report's results,
 * and its columns line up because tier names, counts and expectations share one order.
 */
#include "analysis/ticket_view.h"

#include <cmath>
#include <cstdio>

#include "rules/entry_rules.h"

namespace quinova {

std::string expectedText(double expected) {
  // Written as a negated comparison so that NaN also ends here and does not reach log10.
  if (!(expected > 0)) return "0";
  if (expected >= 99.5) return countText(static_cast<std::int64_t>(std::llround(expected)));
  // Two significant digits, never in exponent form.
  const int magnitude = static_cast<int>(std::floor(std::log10(expected)));
  // 0.41 has magnitude -1 and gets 2 decimals; 0.000019 has magnitude -5 and gets 6; 12 has
  // magnitude 1 and gets none.
  const int decimals = std::max(0, 1 - magnitude);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, expected);
  return buffer;
}

TicketTableView ticketTableView(const GameProfile& profile, const TicketCheckReport& report) {
  (void)profile;
  TicketTableView view;
  view.headers.push_back("Ticket");
  for (const std::string& tier : report.tierNames) view.headers.push_back(tier);
  view.headers.push_back("Best Match");
  view.headers.push_back("Best Date");
  for (const TicketResult& result : report.results) {
    std::vector<std::string> row{result.ticket.text};
    // expected is read with the index of tierCounts, so it must be at least as long.
    for (std::size_t t = 0; t < result.tierCounts.size(); ++t)
      row.push_back(countText(result.tierCounts[t]) + "  (" + expectedText(result.expected[t]) + ")");
    row.push_back(result.best ? result.best->matchText : "-");
    row.push_back(result.best ? dateText(result.best->drawing.gameDate) : "-");
    view.rows.push_back(std::move(row));
  }
  return view;
}

std::vector<TopMatchRow> topMatchRows(const GameProfile& profile, const TicketResult& result) {
  std::vector<TopMatchRow> rows;
  // Keeps the order of topMatches. The instance is filled for digit games and left blank for
  // lotto.
  for (const TicketMatch& m : result.topMatches)
    rows.push_back({dateText(m.drawing.gameDate), drawingText(profile, m.drawing),
                    profile.isDigit() ? m.drawing.instance : std::string(), m.matchText});
  return rows;
}

std::string ticketSummaryText(const TicketCheckReport& report) {
  const std::size_t n = report.results.size();
  std::string text = countText(static_cast<std::int64_t>(n)) + (n == 1 ? " ticket" : " tickets") +
                     " checked against " + countText(report.drawingsChecked) +
                     (report.drawingsChecked == 1 ? " drawing" : " drawings");
  // Without any drawings the two dates are still kZeroDate, so the span is left out.
  if (report.drawingsChecked > 0)
    text += " from " + dateText(report.firstDate) + " to " + dateText(report.lastDate);
  text += ".";
  if (!report.results.empty() && report.drawingsChecked > 0)
    text += " Best matches rank by prize tier, best tier first.";
  if (report.drawingsSkipped > 0)
    text += " " + countText(report.drawingsSkipped) + " stored drawing" +
            (report.drawingsSkipped == 1 ? "" : "s") + " with numbers outside the game's range left out.";
  return text;
}

// The heading counts refused entries, not lines: two bad numbers on one digit line make two.
std::string ticketProblemsText(const std::vector<TicketProblem>& problems) {
  if (problems.empty()) return {};
  std::string text = problems.size() == 1 ? std::string("1 ticket was not checked:")
                                          : countText(static_cast<std::int64_t>(problems.size())) +
                                                " tickets were not checked:";
  for (const TicketProblem& p : problems) text += "\n" + p.message();
  return text;
}

}  // namespace quinova
