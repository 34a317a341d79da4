#pragma once
// How well a ticket matched one drawing, as a single score (higher is
// better), the prize tiers built on it, and what a fair drawing expects of
// each tier.
//
// Lotto: score = 2 x main numbers matched + 1 when the extra ball counts
// (zentarix: the Zentara Ball equals the ticket's; hexavix: the bonus is one
// of the ticket's numbers). Digit games with k digits: k + 2 straight (exact
// order), k + 1 box (same digits in another order), else the digits that
// stand in their place (0..k).

#include <string>
#include <vector>

#include "analysis/ticket_parse.h"
#include "core/game_profile.h"

namespace quinova {

// Highest score the game gives.
int maxTicketScore(const GameProfile& profile);

// Tier names in prize order: "5 + ZB", "5", ..., "ZB only"; "6", "5 + Bonus",
// ...; "Straight", "Box".
std::vector<std::string> ticketTierNames(const GameProfile& profile);

// For each score 0..maxTicketScore, the tiers it counts towards (a straight
// hit is also a box hit: box means same digits in any order).
std::vector<std::vector<int>> tiersOfScore(const GameProfile& profile);

// The order in which matches rank, best last: for each score its rank
// 0..maxTicketScore. A score that wins a prize ranks above every score that
// wins none (zentarix: "1 + ZB" above "2 numbers", "ZB only" above "1
// number"); prize scores rank by their best tier, then by the score.
std::vector<int> prizeRankOfScore(const GameProfile& profile);

// What the score means, in words: "4 + ZB", "5 + Bonus", "3 numbers",
// "Straight", "Box", "2 digits in place", "No match".
std::string scoreText(const GameProfile& profile, int score);

// Chance per drawing of each tier for this ticket, from the hypergeometric
// distribution of the main numbers matched (the ticket's numbers as the
// marked balls of the drum) and the extra ball's own chance.
std::vector<double> tierProbabilities(const GameProfile& profile, const Ticket& ticket);

}  // namespace quinova
