/*
 * Reads a typed answer as a straight number of a digit game. The answer is trimmed, loses one
 * sign, and is tested for digits before length, so the kind of refusal depends on that order. The
 * range message is built from the same ball count as the length test.
 */
#include "rules/straight_number.h"

namespace quinova {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

CheckAnswer ParseCheckAnswer(const GameProfile& profile, std::string_view answer) {
  CheckAnswer result;
  // Only a truly empty answer returns the untouched result; one made of blanks is trimmed to
  // nothing and ends as NotNumeric.
  if (answer.empty()) return result;
  std::size_t begin = 0;
  std::size_t end = answer.size();
  while (begin < end && isBlank(answer[begin])) ++begin;
  while (end > begin && isBlank(answer[end - 1])) --end;
  std::string_view text = answer.substr(begin, end - begin);
  bool negative = false;
  // Takes off one sign only: in a four-ball game "+0070" is valid, "-0070" is out of range, and
  // "--70" is not numeric.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (!allDigits(text)) {
    result.kind = CheckAnswerKind::NotNumeric;
    return result;
  }
  // More digits than the game has would put other digits in the big labels
  // than the number checked (00070 is 70, not 0007): out of range as well.
  if (negative || text.size() != static_cast<std::size_t>(profile.ballCount)) {
    result.kind = CheckAnswerKind::OutOfRange;
    return result;
  }
  result.kind = CheckAnswerKind::Valid;
  // Keeps the leading zeros that the number loses: "0070" gives the digits 0070 and the number 70.
  result.digits = std::string(text);
  for (char c : text) result.number = result.number * 10 + (c - '0');
  return result;
}

std::string straightRangeMessage(const GameProfile& profile) {
  const std::string zeros(static_cast<std::size_t>(profile.ballCount), '0');
  const std::string nines(static_cast<std::size_t>(profile.ballCount), '9');
  return "Please enter a number between " + zeros + " and " + nines;
}

}  // namespace quinova
