#pragma once
// The texts of the ticket checker's window, computed from a check's report:
// the results table (one row per ticket, every tier's count beside what
// chance expects, the best drawing ever), the list of top-match drawings of
// a ticket, the summary line and the refusals of bad tickets.

#include <string>
#include <vector>

#include "analysis/ticket_check.h"
#include "analysis/ticket_parse.h"
#include "core/game_profile.h"
#include "core/number_format.h"

namespace quinova {

struct TicketTableView {
  std::vector<std::string> headers;  // Ticket, one per tier, Best Match, Best Date
  std::vector<std::vector<std::string>> rows;
};

struct TopMatchRow {
  std::string date;      // M/D/YYYY
  std::string drawing;   // as the history shows it: 5-12-23-34-45 ZB-12, 0070
  std::string instance;  // digit games: MidDay / Evening
  std::string match;     // "4 + ZB", "Box"
};

// An expected count with two significant digits ("0.41", "0.000019", "12",
// "1,234").
std::string expectedText(double expected);

TicketTableView ticketTableView(const GameProfile& profile, const TicketCheckReport& report);
std::vector<TopMatchRow> topMatchRows(const GameProfile& profile, const TicketResult& result);

// "3 tickets checked against 2,345 drawings from 1/2/1996 to 12/1/2026."
std::string ticketSummaryText(const TicketCheckReport& report);
// One line per refused ticket, headed by how many there were; empty when none.
std::string ticketProblemsText(const std::vector<TicketProblem>& problems);

}  // namespace quinova
