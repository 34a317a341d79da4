/*
 * Writes whole numbers and decimals as text; countText builds on groupedNumber and only replaces
 * its empty zero.
 */
#include "core/number_format.h"

#include <cstdio>

namespace quinova {

std::string plainDigits(std::int64_t value) {
  return std::to_string(value);
}

std::string groupedNumber(std::int64_t value) {
  if (value == 0) return {};
  const bool negative = value < 0;
  // Negating in unsigned arithmetic keeps the smallest int64 from overflowing.
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  if (negative) out.push_back('-');
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // 1234567 has 7 digits, so commas precede i = 1 and i = 4.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

std::string countText(std::int64_t count) {
  return count == 0 ? "0" : groupedNumber(count);
}

std::string fixedText(double value, int decimals) {
  char buffer[64];
  // Text beyond 63 characters is cut off.
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

}  // namespace quinova
