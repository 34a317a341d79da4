#pragma once
// What the Make a Wheel window takes in and hands out, without Qt: a pool of
// the most drawn or most overdue numbers from the history, the tickets as the
// ticket checker reads them, the CSV file and the printed report.

#include <string>
#include <vector>

#include "core/drawing_cursor.h"
#include "core/game_profile.h"
#include "core/report_layout.h"
#include "core/store_status.h"
#include "wheels/wheel_maker.h"

namespace quinova::wheels {

enum class PoolSource { MostDrawn, MostOverdue };

// The `count` main numbers drawn most often (ties: the lower number first),
// or drawn longest ago (never drawn first; ties: the lower number first), in
// ascending order. Drawings holding numbers outside the game are skipped.
StoreStatus poolFromHistory(const GameProfile& profile, DrawingCursor& cursor, PoolSource source, int count,
                            Numbers& pool);

// "5 12 19 26 33" plus " ZB 7" for a game with a separate extra ball when
// `extraBall` is set (not 0).
std::string checkerLine(const GameProfile& profile, const Numbers& ticket, int extraBall);

// One row a ticket: Ticket,Number 1..k[,extra label].
std::string wheelCsv(const GameProfile& profile, const std::vector<Numbers>& tickets, int extraBall);

struct WheelSheet {
  WheelPlan plan;
  WheelResult result;
  std::vector<CoverageRow> coverage;
  int extraBall = 0;
};
Report wheelReport(const GameProfile& profile, const WheelSheet& sheet);
// "Full wheel: every 6 of your 20 pool numbers takes 38,760 tickets".
std::string fullWheelLine(const WheelPlan& plan);

}  // namespace quinova::wheels
