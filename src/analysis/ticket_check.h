#pragma once
// Checks tickets against every past drawing (or those of a date range): per
// ticket, how many drawings hit each prize tier beside what a fair drawing
// expects for that many drawings, the best match ever with its date, and the
// drawings with the top matches.
//
// The history is read once through a DrawingCursor into compact per-drawing
// values (a bit mask of the numbers, the extra ball as a bit; the straight
// number, its sorted-digit key and its digits in nibbles), and every ticket
// is scored against them with a few bit operations: a thousand tickets
// against a hundred thousand drawings take a fraction of a second.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/ticket_parse.h"
#include "core/date.h"
#include "core/draw_record.h"
#include "core/drawing_cursor.h"
#include "core/game_profile.h"
#include "core/store_status.h"

namespace quinova {

// Both ends included; an open end takes every drawing on that side.
struct TicketDateRange {
  std::optional<Date> from;
  std::optional<Date> to;
  bool contains(Date date) const { return (!from || date >= *from) && (!to || date <= *to); }
};

struct TicketMatch {
  DrawRecord drawing;
  int score = 0;
  std::string matchText;  // "4 + ZB", "Box", ...
};

struct TicketResult {
  Ticket ticket;
  std::vector<std::int64_t> tierCounts;  // in ticketTierNames order
  std::vector<double> expected;          // for the drawings checked
  // The best match ever by prize tier (prizeRankOfScore: a prize tier above
  // any match that wins none), the most recent drawing among equals; none
  // without drawings.
  std::optional<TicketMatch> best;
  // Best tier first, most recent first among equals; only drawings that
  // matched something (digit games: straight or box hits).
  std::vector<TicketMatch> topMatches;
};

struct TicketCheckReport {
  std::vector<std::string> tierNames;
  std::vector<TicketResult> results;  // one per ticket, in the tickets' order
  std::int64_t drawingsChecked = 0;
  // Rows whose stored numbers lie outside the game's range are left out.
  std::int64_t drawingsSkipped = 0;
  Date firstDate = kZeroDate;
  Date lastDate = kZeroDate;
  StoreStatus status = StoreStatus::success();  // a failed walk of the cursor
};

inline constexpr std::size_t kTopMatchesPerTicket = 20;

TicketCheckReport checkTickets(const GameProfile& profile, const std::vector<Ticket>& tickets,
                               DrawingCursor& history, const TicketDateRange& range = {},
                               std::size_t topMatches = kTopMatchesPerTicket);

}  // namespace quinova
