#pragma once
// Check # and the straight number behind a list row: the asked-number view,
// and what a double click on a row asks the details window for. What a typed
// answer may be is the rulebook's (rules/straight_number.h).

#include <string>
#include <string_view>
#include <vector>

#include "core/draw_record.h"
#include "core/game_profile.h"
#include "digit/digit_statistics.h"
#include "digit/digit_views.h"
#include "rules/straight_number.h"

namespace quinova {

inline constexpr std::string_view kCheckTitle = "Check to see if Number has won";

// "Never" on or before 1/1/1996 (a number never drawn included), else the date.
std::string checkDateText(Date lastDrawn);
// Whether checkDateText writes the date as "Never".
bool checkNeverDrawn(Date lastDrawn);

// The view of a valid answer: its digits in the big labels and its row.
DigitView checkNumberView(const GameProfile& profile, const DigitStatistics& stats,
                          const CheckAnswer& answer);

// What a double click or Enter on a List1 row asks for: the details of the
// row's straight number, the never-won message for a straight the row shows
// as never drawn, and nothing for any other row.
enum class DetailsRequestKind { Nothing, NeverWon, Straight };
struct DetailsRequest {
  DetailsRequestKind kind = DetailsRequestKind::Nothing;
  std::string straight;
};
DetailsRequest detailsRequestForRow(const GameProfile& profile, const DigitRow& row);

// One line of the details window: Winning #, Dates Won, Drawing.
struct DetailsRow {
  std::string strNum;
  std::string date;
  std::string instance;
  friend bool operator==(const DetailsRow&, const DetailsRow&) = default;
};
std::vector<DetailsRow> detailsRows(const std::vector<DrawRecord>& drawings);
std::string detailsTitle(std::string_view straight);

}  // namespace quinova
