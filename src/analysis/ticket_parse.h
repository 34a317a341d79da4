#pragma once
// Reading the tickets a player pastes into the checker: one lotto ticket per
// line ("5 12 23 34 45 ZB 12", commas or spaces), or straight numbers with
// their leading zeros for the digit games (several per line allowed). Every
// ticket goes through the same range / distinct / count rules as the results
// entry; a bad one is kept with its reason so the good ones are still checked.

#include <string>
#include <string_view>
#include <vector>

#include "core/game_profile.h"

namespace quinova {

struct Ticket {
  int line = 0;              // 1-based line of the pasted text
  std::vector<int> numbers;  // lotto: main numbers as typed; digit games: the digits in order
  int extra = 0;             // zentarix's Zentara Ball, else 0
  std::string text;          // as the checker shows it: "5 12 23 34 45 ZB 12", "0070"
  friend bool operator==(const Ticket&, const Ticket&) = default;
};

struct TicketProblem {
  int line = 0;
  std::string input;   // the offending text as pasted
  std::string reason;  // why it was refused
  // "Line 3 (5 12 99 ...): reason"
  std::string message() const;
  friend bool operator==(const TicketProblem&, const TicketProblem&) = default;
};

struct ParsedTickets {
  std::vector<Ticket> tickets;
  std::vector<TicketProblem> problems;
};

// Blank lines are skipped.
ParsedTickets parseTickets(const GameProfile& profile, std::string_view text);

// The ticket as one line the parser reads back unchanged.
std::string ticketText(const GameProfile& profile, const std::vector<int>& numbers, int extra);

// The shape of a ticket, for hints: "5 12 23 34 45 ZB 12", "6 numbers of 1 - 59", "0070".
std::string ticketFormatHint(const GameProfile& profile);

}  // namespace quinova
