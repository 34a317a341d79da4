#include "analysis/ticket_check.h"

#include <algorithm>
#include <bit>

#include "analysis/ticket_tiers.h"

namespace quinova {

namespace {

// One drawing reduced to what scoring needs.
struct CompactDrawing {
  std::uint64_t mask = 0;     // lotto: bit n for number n; digits: straight number
  std::uint64_t extra = 0;    // lotto: the extra ball as a bit; digits: sorted-digit key
  std::uint32_t nibbles = 0;  // digits: one digit per 4 bits
};

struct CompactTicket {
  std::uint64_t mask = 0;
  std::uint64_t extra = 0;
  std::uint32_t nibbles = 0;
};

struct CompactHistory {
  std::vector<CompactDrawing> drawings;
  std::vector<DrawRecord> records;
};

std::uint64_t bitOf(int number) {
  return number >= 0 && number < 64 ? std::uint64_t{1} << number : 0;
}

std::uint64_t sortedKey(std::vector<int> digits) {
  std::sort(digits.begin(), digits.end());
  std::uint64_t key = 0;
  for (int d : digits) key = key * 10 + static_cast<std::uint64_t>(d);
  return key;
}

std::uint32_t nibblesOf(const std::vector<int>& digits) {
  std::uint32_t packed = 0;
  for (int d : digits) packed = (packed << 4) | static_cast<std::uint32_t>(d);
  return packed;
}

std::uint64_t straightOf(const std::vector<int>& digits) {
  std::uint64_t value = 0;
  for (int d : digits) value = value * 10 + static_cast<std::uint64_t>(d);
  return value;
}

// Nothing when a stored value lies outside the game's range.
std::optional<CompactDrawing> compactDrawing(const GameProfile& profile, const DrawRecord& row) {
  CompactDrawing d;
  if (profile.isDigit()) {
    std::vector<int> digits;
    for (int c = 1; c <= profile.ballCount; ++c) {
      const int v = row.ball(c);
      if (v < 0 || v > 9) return std::nullopt;
      digits.push_back(v);
    }
    d.mask = straightOf(digits);
    d.extra = sortedKey(digits);
    d.nibbles = nibblesOf(digits);
    return d;
  }
  for (int c = 1; c <= profile.ballCount; ++c) {
    const int v = row.ball(c);
    if (v < profile.lowNumber || v > profile.highNumber) return std::nullopt;
    d.mask |= bitOf(v);
  }
  if (profile.hasSeparateExtraBall()) {
    if (row.zentaraBall < profile.extraLow || row.zentaraBall > profile.extraHigh) return std::nullopt;
    d.extra = bitOf(row.zentaraBall);
  } else if (profile.extraBall == ExtraBall::BonusFromSameDrum) {
    const int bonus = row.ball(profile.ballCount + 1);
    if (bonus < profile.lowNumber || bonus > profile.highNumber) return std::nullopt;
    d.extra = bitOf(bonus);
  }
  return d;
}

CompactTicket compactTicket(const GameProfile& profile, const Ticket& ticket) {
  CompactTicket t;
  if (profile.isDigit()) {
    t.mask = straightOf(ticket.numbers);
    t.extra = sortedKey(ticket.numbers);
    t.nibbles = nibblesOf(ticket.numbers);
    return t;
  }
  for (int n : ticket.numbers) t.mask |= bitOf(n);
  // zentarix: its own Zentara Ball meets the drawing's; hexavix: the drawn
  // bonus meets any of the ticket's numbers.
  if (profile.hasSeparateExtraBall())
    t.extra = bitOf(ticket.extra);
  else if (profile.extraBall == ExtraBall::BonusFromSameDrum)
    t.extra = t.mask;
  return t;
}

// The best few drawings of one ticket, kept as (score, index) with the
// weakest first-found by a linear scan: the list is short and is touched only
// when a drawing beats its weakest entry.
class TopList {
 public:
  explicit TopList(std::size_t capacity) : capacity_(capacity) {}
  // Index order is date order when the history is stored by date; the date
  // itself breaks ties so any order works.
  bool beats(int score, Date date) const {
    return entries_.size() < capacity_ || score > floorScore_ || (score == floorScore_ && date > floorDate_);
  }
  void add(int score, std::size_t index, Date date) {
    if (capacity_ == 0) return;
    if (entries_.size() < capacity_) {
      entries_.push_back({score, index, date});
    } else {
      entries_[floorAt_] = {score, index, date};
    }
    refreshFloor();
  }
  struct Entry {
    int score;
    std::size_t index;
    Date date;
  };
  std::vector<Entry> sorted() const {
    std::vector<Entry> out = entries_;
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
      return a.score != b.score ? a.score > b.score : a.date > b.date;
    });
    return out;
  }

 private:
  void refreshFloor() {
    if (entries_.size() < capacity_) return;
    floorAt_ = 0;
    for (std::size_t i = 1; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      const Entry& f = entries_[floorAt_];
      if (e.score < f.score || (e.score == f.score && e.date < f.date)) floorAt_ = i;
    }
    floorScore_ = entries_[floorAt_].score;
    floorDate_ = entries_[floorAt_].date;
  }

  std::size_t capacity_;
  std::vector<Entry> entries_;
  std::size_t floorAt_ = 0;
  int floorScore_ = 0;
  Date floorDate_ = kZeroDate;
};

// Per ticket: how many drawings gave each score, and the best drawings.
struct Tally {
  std::vector<std::int64_t> byScore;
  TopList top;
  int bestScore = -1;
  std::size_t bestIndex = 0;
  Date bestDate = kZeroDate;
};

inline int lottoScore(const CompactTicket& t, const CompactDrawing& d) {
  return 2 * std::popcount(t.mask & d.mask) + ((t.extra & d.extra) != 0 ? 1 : 0);
}

inline int digitScore(const CompactTicket& t, const CompactDrawing& d, int digits) {
  const std::uint32_t x = t.nibbles ^ d.nibbles;
  const std::uint32_t differing = (x | (x >> 1) | (x >> 2) | (x >> 3)) & 0x11111111u;
  const int inPlace = digits - std::popcount(differing);
  return t.mask == d.mask ? digits + 2 : (t.extra == d.extra ? digits + 1 : inPlace);
}

template <typename Score>
void scoreAll(const std::vector<CompactTicket>& tickets, const CompactHistory& history,
              std::vector<Tally>& tallies, int topFloor, Score score) {
  const std::size_t scores = tallies.empty() ? 0 : tallies.front().byScore.size();
  // Drawing by drawing, so the tickets (a few kilobytes) stay in cache.
  std::vector<std::int64_t> counts(tickets.size() * scores, 0);
  for (std::size_t i = 0; i < history.drawings.size(); ++i) {
    const CompactDrawing& d = history.drawings[i];
    const Date date = history.records[i].gameDate;
    for (std::size_t t = 0; t < tickets.size(); ++t) {
      const int s = score(tickets[t], d);
      ++counts[t * scores + static_cast<std::size_t>(s)];
      Tally& tally = tallies[t];
      if (s > tally.bestScore || (s == tally.bestScore && date > tally.bestDate)) {
        tally.bestScore = s;
        tally.bestIndex = i;
        tally.bestDate = date;
      }
      if (s >= topFloor && tally.top.beats(s, date)) tally.top.add(s, i, date);
    }
  }
  for (std::size_t t = 0; t < tickets.size(); ++t)
    for (std::size_t s = 0; s < scores; ++s) tallies[t].byScore[s] = counts[t * scores + s];
}

// Lowest score that belongs in a top list: any match for lotto, a box hit
// for the digit games.
int topListFloor(const GameProfile& profile) {
  return profile.isDigit() ? profile.ballCount + 1 : 1;
}

}  // namespace

TicketCheckReport checkTickets(const GameProfile& profile, const std::vector<Ticket>& tickets,
                               DrawingCursor& history, const TicketDateRange& range, std::size_t topMatches) {
  TicketCheckReport report;
  report.tierNames = ticketTierNames(profile);

  CompactHistory compact;
  report.status = history.requery();
  if (report.status.ok()) {
    for (; !history.atEnd(); history.moveNext()) {
      const DrawRecord& row = history.current();
      if (!range.contains(row.gameDate)) continue;
      const std::optional<CompactDrawing> d = compactDrawing(profile, row);
      if (!d) {
        ++report.drawingsSkipped;
        continue;
      }
      compact.drawings.push_back(*d);
      compact.records.push_back(row);
    }
    report.status = history.walkStatus();
  }
  report.drawingsChecked = static_cast<std::int64_t>(compact.drawings.size());
  if (!compact.records.empty()) {
    const auto [first, last] =
        std::minmax_element(compact.records.begin(), compact.records.end(),
                            [](const DrawRecord& a, const DrawRecord& b) { return a.gameDate < b.gameDate; });
    report.firstDate = first->gameDate;
    report.lastDate = last->gameDate;
  }

  const std::size_t scores = static_cast<std::size_t>(maxTicketScore(profile) + 1);
  std::vector<CompactTicket> compactTickets;
  std::vector<Tally> tallies;
  for (const Ticket& ticket : tickets) {
    compactTickets.push_back(compactTicket(profile, ticket));
    tallies.push_back({std::vector<std::int64_t>(scores, 0), TopList(topMatches)});
  }

  const int floor = topListFloor(profile);
  if (profile.isDigit()) {
    const int digits = profile.ballCount;
    scoreAll(compactTickets, compact, tallies, floor,
             [digits](const CompactTicket& t, const CompactDrawing& d) { return digitScore(t, d, digits); });
  } else {
    scoreAll(compactTickets, compact, tallies, floor, lottoScore);
  }

  const std::vector<std::vector<int>> tiersOf = tiersOfScore(profile);
  for (std::size_t t = 0; t < tickets.size(); ++t) {
    TicketResult result;
    result.ticket = tickets[t];
    result.tierCounts.assign(report.tierNames.size(), 0);
    for (std::size_t s = 0; s < scores; ++s)
      for (int tier : tiersOf[s]) result.tierCounts[static_cast<std::size_t>(tier)] += tallies[t].byScore[s];
    for (double p : tierProbabilities(profile, tickets[t]))
      result.expected.push_back(p * static_cast<double>(report.drawingsChecked));
    const Tally& tally = tallies[t];
    if (tally.bestScore >= 0)
      result.best =
          TicketMatch{compact.records[tally.bestIndex], tally.bestScore, scoreText(profile, tally.bestScore)};
    for (const TopList::Entry& e : tally.top.sorted())
      result.topMatches.push_back({compact.records[e.index], e.score, scoreText(profile, e.score)});
    report.results.push_back(std::move(result));
  }
  return report;
}

}  // namespace quinova
