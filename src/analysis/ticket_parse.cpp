/*
 * Turns pasted text into tickets and refusals. parseTickets cuts the text into trimmed lines,
 * numbering the blank ones too, and hands each filled line to the lotto or the digit parser, both
 * of which append to the same ParsedTickets. A lotto line gives one ticket or one problem, while a
 * digit line is cut into tokens that each give one or the other. Lotto lines are first split into
 * number texts and then checked for count, range and repeats, so the reason names the first rule
 * that was broken.
 */
#include "analysis/ticket_parse.h"

#include <algorithm>
#include <cctype>

#include "rules/dialog_texts.h"
#include "rules/entry_rules.h"
#include "rules/straight_number.h"

namespace quinova {

namespace {

// The lotto splitter skips these, so "5-12-23-34-45 ZB-12" reads like the spaced form.
// parseDigitLine makes an exception for the minus and plus signs.
bool isSeparator(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '-' || c == '+' || c == '/';
}

// The cast matters: std::isalpha is undefined for negative values, which a plain char holding a
// non-ASCII byte can have.
bool isLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string trimmed(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return std::string(text.substr(begin, end - begin));
}

// Words that announce the extra ball: its label ("ZB") and its column
// ("ZentaraBall"), in any letter case.
bool isExtraMarker(const GameProfile& profile, std::string_view word) {
  // A game without a separate extra ball has no marker, so its label typed in a line ends in
  // splitLottoLine's "is not a number" error.
  if (!profile.hasSeparateExtraBall()) return false;
  const std::string w = upper(word);
  return w == upper(profile.extraBallLabel) || w == upper(profile.extraBallColumn);
}

std::string countReason(const GameProfile& profile, std::size_t mainCount, bool extraGiven) {
  std::string reason = "A ticket has " + std::to_string(profile.ballCount) + " numbers";
  if (profile.hasSeparateExtraBall()) reason += " and a " + profile.extraBallLabel + " number";
  reason += " (" + ticketFormatHint(profile) + "); this line has " + std::to_string(mainCount) + " number" +
            (mainCount == 1 ? "" : "s");
  if (profile.hasSeparateExtraBall() && !extraGiven) reason += " and no " + profile.extraBallLabel;
  return reason;
}

// Once marker is set, further numbers go to extra instead of main. It stays set even when no
// number follows the label. A non-empty error means the split stopped there and the lists are
// incomplete.
struct LottoLine {
  std::vector<std::string> main;
  std::vector<std::string> extra;
  bool marker = false;
  std::string error;
};

// Splits a lotto line into its number texts; letters other than the extra
// ball's marker, and stray characters, are an error.
LottoLine splitLottoLine(const GameProfile& profile, std::string_view line) {
  LottoLine out;
  std::size_t i = 0;
  while (i < line.size() && out.error.empty()) {
    const char c = line[i];
    if (isSeparator(c) || std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (isDigit(c)) {
      std::size_t j = i;
      while (j < line.size() && isDigit(line[j])) ++j;
      (out.marker ? out.extra : out.main).emplace_back(line.substr(i, j - i));
      i = j;
    } else if (isLetter(c)) {
      // The word ends at the first character that is not a letter, so "ZB12" gives the marker and
      // then the number 12.
      std::size_t j = i;
      while (j < line.size() && isLetter(line[j])) ++j;
      const std::string_view word = line.substr(i, j - i);
      if (isExtraMarker(profile, word)) {
        if (out.marker) out.error = "The " + profile.extraBallLabel + " is given twice";
        out.marker = true;
      } else {
        out.error = "\"" + std::string(word) + "\" is not a number";
        if (profile.extraBall == ExtraBall::BonusFromSameDrum)
          out.error += " (the " + profile.extraBallLabel + " is drawn, not played)";
      }
      i = j;
    } else {
      // The position is not advanced here; the loop ends because error is now filled.
      out.error = std::string("Unexpected character '") + c + "'";
    }
  }
  return out;
}

void parseLottoLine(const GameProfile& profile, int lineNumber, const std::string& input,
                    ParsedTickets& out) {
  const auto refuse = [&](std::string reason) {
    out.problems.push_back({lineNumber, input, std::move(reason)});
  };
  LottoLine split = splitLottoLine(profile, input);
  if (!split.error.empty()) return refuse(split.error);
  // Six numbers with no marker: the last is the Zentara Ball, as the entry
  // dialog's boxes are ordered.
  if (profile.hasSeparateExtraBall() && !split.marker &&
      split.main.size() == static_cast<std::size_t>(profile.ballCount + 1)) {
    // With five main balls, "5 12 23 34 45 12" becomes those five numbers and the extra 12. The
    // marker has to be set as well, or the extraOk test below would refuse the line.
    split.extra.push_back(split.main.back());
    split.main.pop_back();
    split.marker = true;
  }
  // The marker alone is not enough: "5 12 23 34 45 ZB" has an empty extra list and is refused, as
  // is a line with two numbers after the marker.
  const bool extraOk = !profile.hasSeparateExtraBall() || (split.marker && split.extra.size() == 1);
  if (split.main.size() != static_cast<std::size_t>(profile.ballCount) || !extraOk)
    return refuse(countReason(profile, split.main.size(), split.marker && !split.extra.empty()));

  const EntryDialogTexts& texts = entryDialogTexts(profile.id);
  Ticket ticket;
  ticket.line = lineNumber;
  // The box index also picks the range message, so the game's rangeMessages need one entry per
  // main ball in box order, with the extra ball's as the last.
  for (std::size_t box = 0; box < split.main.size(); ++box) {
    const std::optional<int> value = boxNumber(split.main[box], boxCharacterLimit(profile));
    if (!value || *value < profile.lowNumber || *value > profile.highNumber)
      return refuse(split.main[box] + ": " + texts.rangeMessages[box]);
    if (std::find(ticket.numbers.begin(), ticket.numbers.end(), *value) != ticket.numbers.end())
      return refuse(kDuplicateNumberMessage);
    ticket.numbers.push_back(*value);
  }
  if (profile.hasSeparateExtraBall()) {
    // The extra ball has its own range and is not compared with the main numbers, so 12 may stand
    // both among them and as the extra.
    const std::optional<int> value = boxNumber(split.extra.front(), boxCharacterLimit(profile));
    if (!value || *value < profile.extraLow || *value > profile.extraHigh)
      return refuse(split.extra.front() + ": " + texts.rangeMessages.back());
    ticket.extra = *value;
  }
  ticket.text = ticketText(profile, ticket.numbers, ticket.extra);
  out.tickets.push_back(std::move(ticket));
}

void parseDigitLine(const GameProfile& profile, int lineNumber, std::string_view line, ParsedTickets& out) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (isSeparator(line[i]) && line[i] != '-' && line[i] != '+') {
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    std::size_t j = i;
    // Minus and plus do not end a token, so "0-70" reaches ParseCheckAnswer as one text instead of
    // as 0 and 70.
    while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])) && line[j] != ',' &&
           line[j] != ';' && line[j] != '/')
      ++j;
    const std::string token(line.substr(i, j - i));
    i = j;
    const CheckAnswer answer = ParseCheckAnswer(profile, token);
    if (answer.kind == CheckAnswerKind::NotNumeric) {
      // The problem quotes the token, not the whole line, so several problems can carry the same
      // line number.
      out.problems.push_back({lineNumber, token, std::string(kNotNumericMessage)});
    } else if (answer.kind != CheckAnswerKind::Valid) {
      out.problems.push_back(
          {lineNumber, token,
           straightRangeMessage(profile) + ", with its leading zeros (" + ticketFormatHint(profile) + ")"});
    } else {
      Ticket ticket;
      ticket.line = lineNumber;
      for (char c : answer.digits) ticket.numbers.push_back(c - '0');
      ticket.text = answer.digits;
      out.tickets.push_back(std::move(ticket));
    }
  }
}

}  // namespace

std::string TicketProblem::message() const {
  return "Line " + std::to_string(line) + " (" + input + "): " + reason;
}

std::string ticketText(const GameProfile& profile, const std::vector<int>& numbers, int extra) {
  std::string text;
  if (profile.isDigit()) {
    for (int d : numbers) text += static_cast<char>('0' + d);
    return text;
  }
  for (std::size_t i = 0; i < numbers.size(); ++i) text += (i ? " " : "") + std::to_string(numbers[i]);
  if (profile.hasSeparateExtraBall()) text += " " + profile.extraBallLabel + " " + std::to_string(extra);
  return text;
}

std::string ticketFormatHint(const GameProfile& profile) {
  if (profile.isDigit()) return profile.ballCount == 4 ? "e.g. 0070" : "e.g. 007";
  std::string hint = "e.g. ";
  // Five balls give 5 12 19 26 33, and six add 40.
  for (int i = 0; i < profile.ballCount; ++i) hint += (i ? " " : "") + std::to_string(5 + 7 * i);
  if (profile.hasSeparateExtraBall()) hint += " " + profile.extraBallLabel + " 12";
  return hint;
}

ParsedTickets parseTickets(const GameProfile& profile, std::string_view text) {
  ParsedTickets out;
  int lineNumber = 0;
  std::size_t start = 0;
  // The test includes start == size so that the text after a final line break still counts as a
  // line. When no further break is found, end is the text's size and start moves one past it,
  // which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++lineNumber;
    const std::string line = trimmed(text.substr(start, end - start));
    if (!line.empty()) {
      if (profile.isLotto())
        parseLottoLine(profile, lineNumber, line, out);
      else
        parseDigitLine(profile, lineNumber, line, out);
    }
    start = end + 1;
  }
  return out;
}

}  // namespace quinova
