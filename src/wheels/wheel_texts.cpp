/*
 * Builds the sentences about a wheel from a plan and its result, with counts grouped in thousands.
 * The functions compute no wheel facts of their own. The caller picks between the proof and the
 * uncovered sentence by `proved`, since neither function checks it, while the bound sentence looks
 * at it itself.
 */
#include "wheels/wheel_texts.h"

namespace quinova::wheels {

std::string grouped(std::uint64_t value) {
  std::string digits = std::to_string(value);
  // Works from the right, so a comma put in shifts only digits already dealt with. 1234567 gets
  // commas at 4 and then at 1; for three digits `at` starts at 0 and nothing is added.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

std::string proofLine(const WheelPlan& plan, const WheelResult& result) {
  return "Proved: every " + std::to_string(plan.m) + " of your pool numbers share at least " +
         std::to_string(plan.t) + " with one of these " + grouped(result.tickets.size()) +
         " tickets (checked all " + grouped(result.casesChecked) + " cases)";
}

std::string boundLine(const WheelResult& result) {
  const std::string bound = grouped(result.lowerBound);
  const std::string kind = result.schoenheim ? "Schönheim bound" : "counting bound";
  if (!result.proved) {
    // Ten tickets against a bound of 12 are said to be too few. At or above the bound the sentence
    // makes no such claim, because a missing proof alone does not rule out that size.
    return "Lower bound " + bound + " (" + kind + "): no wheel has fewer tickets" +
           (result.tickets.size() < result.lowerBound
                ? ", so " + grouped(result.tickets.size()) + " tickets cannot keep the guarantee."
                : ".");
  }
  if (result.optimal()) {
    return "Lower bound " + bound + " (" + kind + "): this wheel reaches it, so it is proved optimal.";
  }
  return "Lower bound " + bound + " (" + kind +
         "): only a bound. No wheel can be smaller than it, but a wheel of that size may not exist.";
}

std::string sizeLine(const WheelResult& result) {
  return "Tickets: " + grouped(result.tickets.size()) + " (lower bound " + grouped(result.lowerBound) + ")";
}

std::string ticketText(const Numbers& ticket, const char* separator) {
  std::string out;
  for (std::size_t i = 0; i < ticket.size(); ++i) {
    if (i) out += separator;
    out += std::to_string(ticket[i]);
  }
  return out;
}

std::string uncoveredLine(const WheelPlan& plan, const WheelResult& result) {
  std::string out = "Not a wheel: " + grouped(result.uncoveredCount) + " of the " +
                    grouped(result.casesChecked) + " ways to draw " + std::to_string(plan.m) +
                    " pool numbers share fewer than " + std::to_string(plan.t) + " with every ticket";
  if (!result.uncoveredFirst.empty()) {
    out += ", for example:";
    // The result may hold more examples than this; ten keep the sentence readable. Semicolons part
    // the subsets because blanks already part their numbers.
    for (std::size_t i = 0; i < result.uncoveredFirst.size() && i < 10; ++i)
      out += (i ? "; " : " ") + ticketText(result.uncoveredFirst[i]);
  }
  return out + ".";
}

}  // namespace quinova::wheels
