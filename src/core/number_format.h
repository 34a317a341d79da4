#pragma once
// Number texts used across the windows and reports.

#include <cstdint>
#include <string>

namespace quinova {

// Decimal digits, no grouping.
std::string plainDigits(std::int64_t value);
// Thousands separators and no leading zeros, as the "#,###,###" family of
// formats writes them; 0 gives an empty text.
std::string groupedNumber(std::int64_t value);
// A count in the texts of messages and reports: thousands separators, and 0
// written "0".
std::string countText(std::int64_t count);
// A figure with a fixed number of decimals ("0.25", "12.0"), no grouping.
std::string fixedText(double value, int decimals);

}  // namespace quinova
