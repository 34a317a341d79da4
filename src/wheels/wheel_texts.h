#pragma once
// The sentences a player reads about a wheel, shared by the window, the
// printed report and the command-line tool.

#include <string>
#include <vector>

#include "wheels/wheel_maker.h"

namespace quinova::wheels {

// 1234567 -> "1,234,567"; 0 -> "0".
std::string grouped(std::uint64_t value);
// "Proved: every 3 of your pool numbers share at least 3 with one of these
// 71 tickets (checked all 1,140 cases)"
std::string proofLine(const WheelPlan& plan, const WheelResult& result);
// The lower bound and what it says about this wheel.
std::string boundLine(const WheelResult& result);
// "Tickets: 71 (lower bound 64)".
std::string sizeLine(const WheelResult& result);
// A ticket as the tool prints it: "1 5 9 12 17 20".
std::string ticketText(const Numbers& ticket, const char* separator = " ");
// What a ticket set below the wheel size leaves unserved.
std::string uncoveredLine(const WheelPlan& plan, const WheelResult& result);

}  // namespace quinova::wheels
