/*
 * Builds the view of one asked number from the history statistics, and turns a list row back into
 * a request for details. The row links the two: it carries the straight number and the never-drawn
 * flag, so the request needs no second look at the statistics.
 */
#include "digit/check_number.h"

#include "core/number_format.h"
#include "digit/digit_texts.h"

namespace quinova {

namespace {

const Date kCheckNeverCutoff = makeDate(1996, 1, 1);

}  // namespace

bool checkNeverDrawn(Date lastDrawn) {
  return lastDrawn <= kCheckNeverCutoff;
}

std::string checkDateText(Date lastDrawn) {
  return checkNeverDrawn(lastDrawn) ? std::string("Never") : dateText(lastDrawn);
}

DigitView checkNumberView(const GameProfile& profile, const DigitStatistics& stats,
                          const CheckAnswer& answer) {
  const DigitTexts& t = digitTexts(profile);
  // The number is used as the index without a range check, so the answer must already have been
  // validated for this game.
  const StraightStat& stat = stats.straightStats[static_cast<std::size_t>(answer.number)];
  DigitView view;
  view.title = "Number You Are Checking";
  view.hint = "Winning History Data for " + answer.digits;
  for (char c : answer.digits) view.bigLabels.emplace_back(1, c);
  view.rows.push_back({t.rowLead + answer.digits + blanks(t.askedGap1) + plainDigits(stat.timesDrawn) +
                           blanks(t.askedGap2) + checkDateText(stat.lastDrawn),
                       answer.number, checkNeverDrawn(stat.lastDrawn)});
  view.rows.push_back(" ");
  return view;
}

DetailsRequest detailsRequestForRow(const GameProfile& profile, const DigitRow& row) {
  DetailsRequest request;
  // Tests whether the row has a number, not its value: straight number 0 still gets its details,
  // while the blank filler row yields Nothing.
  if (!row.straight) return request;
  if (row.neverDrawn) {
    request.kind = DetailsRequestKind::NeverWon;
    return request;
  }
  request.kind = DetailsRequestKind::Straight;
  request.straight = straightNumberText(profile, *row.straight);
  return request;
}

std::vector<DetailsRow> detailsRows(const std::vector<DrawRecord>& drawings) {
  std::vector<DetailsRow> rows;
  rows.reserve(drawings.size());
  for (const DrawRecord& d : drawings) rows.push_back({d.strNum, dateText(d.gameDate), d.instance});
  return rows;
}

std::string detailsTitle(std::string_view straight) {
  return "Winning History Details for: " + std::string(straight);
}

}  // namespace quinova
