#include "analysis/ticket_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "analysis/ticket_tiers.h"

namespace quinova {

namespace {

// The history reduced to what scoring needs, one array per value so the
// score loops stream through them.
struct CompactHistory {
  // Lotto: bit n for each number n; the extra ball as a bit.
  std::vector<std::uint64_t> masks;
  std::vector<std::uint64_t> extras;
  // Digit games: the straight number, its sorted-digit key, one digit per
  // 4 bits.
  std::vector<std::uint32_t> straights;
  std::vector<std::uint32_t> keys;
  std::vector<std::uint32_t> nibbles;
  std::vector<DrawRecord> records;
  std::size_t size() const { return records.size(); }
};

struct CompactTicket {
  std::uint64_t mask = 0;
  std::uint64_t extra = 0;
  std::uint32_t straight = 0;
  std::uint32_t key = 0;
  std::uint32_t nibbles = 0;
};

std::uint64_t bitOf(int number) {
  return number >= 0 && number < 64 ? std::uint64_t{1} << number : 0;
}

std::uint32_t sortedKey(std::vector<int> digits) {
  std::sort(digits.begin(), digits.end());
  std::uint32_t key = 0;
  for (int d : digits) key = key * 10 + static_cast<std::uint32_t>(d);
  return key;
}

std::uint32_t nibblesOf(const std::vector<int>& digits) {
  std::uint32_t packed = 0;
  for (int d : digits) packed = (packed << 4) | static_cast<std::uint32_t>(d);
  return packed;
}

std::uint32_t straightOf(const std::vector<int>& digits) {
  std::uint32_t value = 0;
  for (int d : digits) value = value * 10 + static_cast<std::uint32_t>(d);
  return value;
}

// Adds the row; false when a stored value lies outside the game's range.
bool addDrawing(const GameProfile& profile, const DrawRecord& row, CompactHistory& history) {
  if (profile.isDigit()) {
    std::vector<int> digits;
    for (int c = 1; c <= profile.ballCount; ++c) {
      const int v = row.ball(c);
      if (v < 0 || v > 9) return false;
      digits.push_back(v);
    }
    history.straights.push_back(straightOf(digits));
    history.keys.push_back(sortedKey(digits));
    history.nibbles.push_back(nibblesOf(digits));
    history.records.push_back(row);
    return true;
  }
  std::uint64_t mask = 0;
  for (int c = 1; c <= profile.ballCount; ++c) {
    const int v = row.ball(c);
    if (v < profile.lowNumber || v > profile.highNumber) return false;
    mask |= bitOf(v);
  }
  std::uint64_t extra = 0;
  if (profile.hasSeparateExtraBall()) {
    if (row.zentaraBall < profile.extraLow || row.zentaraBall > profile.extraHigh) return false;
    extra = bitOf(row.zentaraBall);
  } else if (profile.extraBall == ExtraBall::BonusFromSameDrum) {
    const int bonus = row.ball(profile.ballCount + 1);
    if (bonus < profile.lowNumber || bonus > profile.highNumber) return false;
    extra = bitOf(bonus);
  }
  history.masks.push_back(mask);
  history.extras.push_back(extra);
  history.records.push_back(row);
  return true;
}

CompactTicket compactTicket(const GameProfile& profile, const Ticket& ticket) {
  CompactTicket t;
  if (profile.isDigit()) {
    t.straight = straightOf(ticket.numbers);
    t.key = sortedKey(ticket.numbers);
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

// The score loops get a copy built for processors with a popcount
// instruction and wide vectors, picked when the program starts; the plain
// copy runs everywhere else.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define QUINOVA_SCORE_CLONES __attribute__((target_clones("arch=haswell", "default")))
#else
#define QUINOVA_SCORE_CLONES
#endif

// 2 x numbers matched + 1 when the extra ball counts, for every drawing.
QUINOVA_SCORE_CLONES
void lottoScores(std::uint64_t mask, std::uint64_t extra, const std::uint64_t* masks,
                 const std::uint64_t* extras, std::size_t count, std::uint8_t* out) {
  for (std::size_t i = 0; i < count; ++i)
    out[i] =
        static_cast<std::uint8_t>(2 * std::popcount(mask & masks[i]) + ((extra & extras[i]) != 0 ? 1 : 0));
}

// Straight k + 2, box k + 1, else the digits in their place, for every
// drawing. The differing nibbles are summed by one multiplication, which
// keeps the loop free of popcounts and lets it run in vectors.
QUINOVA_SCORE_CLONES
void digitScores(std::uint32_t straight, std::uint32_t key, std::uint32_t nibbles, std::uint32_t digits,
                 const std::uint32_t* straights, const std::uint32_t* keys, const std::uint32_t* drawn,
                 std::size_t count, std::uint8_t* out) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t x = nibbles ^ drawn[i];
    const std::uint32_t differing = (x | (x >> 1) | (x >> 2) | (x >> 3)) & 0x1111u;
    const std::uint32_t inPlace = digits - (((differing * 0x1111u) >> 12) & 0xfu);
    const std::uint32_t score =
        straights[i] == straight ? digits + 2 : (keys[i] == key ? digits + 1 : inPlace);
    out[i] = static_cast<std::uint8_t>(score);
  }
}

// The best few drawings of one ticket, best first once sorted; among equal
// scores the most recent wins. Kept as a short vector whose weakest entry is
// replaced: it is touched only by drawings at or above the ticket's gate.
class TopList {
 public:
  struct Entry {
    int score;
    std::size_t index;
    Date date;
  };
  explicit TopList(std::size_t capacity) : capacity_(capacity) {}
  void offer(int score, std::size_t index, Date date) {
    if (capacity_ == 0) return;
    if (entries_.size() < capacity_) {
      entries_.push_back({score, index, date});
      if (entries_.size() == capacity_) refreshFloor();
      return;
    }
    const Entry& floor = entries_[floorAt_];
    if (score < floor.score || (score == floor.score && date <= floor.date)) return;
    entries_[floorAt_] = {score, index, date};
    refreshFloor();
  }
  std::vector<Entry> sorted() const {
    std::vector<Entry> out = entries_;
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
      return a.score != b.score ? a.score > b.score : a.date > b.date;
    });
    return out;
  }

 private:
  void refreshFloor() {
    floorAt_ = 0;
    for (std::size_t i = 1; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      const Entry& f = entries_[floorAt_];
      if (e.score < f.score || (e.score == f.score && e.date < f.date)) floorAt_ = i;
    }
  }

  std::size_t capacity_;
  std::vector<Entry> entries_;
  std::size_t floorAt_ = 0;
};

// What one ticket met over the history.
struct Tally {
  std::vector<std::int64_t> byScore;
  std::vector<TopList::Entry> top;
  int bestScore = -1;
  std::size_t bestIndex = 0;
};

// Counts the scores, then walks them once more for the drawings that can
// enter the top list or be the best: those at or above the lowest score
// that still leaves `topCount` drawings above it, so the slow path is rare.
Tally tallyScores(const std::vector<std::uint8_t>& scores, const CompactHistory& history,
                  std::size_t scoreCount, int topFloor, std::size_t topCount) {
  Tally tally;
  tally.byScore.assign(scoreCount, 0);
  const std::size_t n = scores.size();
  // Four histograms side by side, so that equal scores in a row do not wait
  // on each other's increment.
  std::vector<std::uint32_t> parts(4 * scoreCount, 0);
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    ++parts[scores[i]];
    ++parts[scoreCount + scores[i + 1]];
    ++parts[2 * scoreCount + scores[i + 2]];
    ++parts[3 * scoreCount + scores[i + 3]];
  }
  for (; i < n; ++i) ++parts[scores[i]];
  for (std::size_t s = 0; s < scoreCount; ++s)
    tally.byScore[s] = std::int64_t{parts[s]} + parts[scoreCount + s] + parts[2 * scoreCount + s] +
                       parts[3 * scoreCount + s];

  for (std::size_t s = scoreCount; s-- > 0;)
    if (tally.byScore[s] > 0) {
      tally.bestScore = static_cast<int>(s);
      break;
    }
  if (tally.bestScore < 0) return tally;

  int gate = static_cast<int>(scoreCount) - 1;
  std::int64_t above = 0;
  while (gate > topFloor &&
         above + tally.byScore[static_cast<std::size_t>(gate)] < static_cast<std::int64_t>(topCount))
    above += tally.byScore[static_cast<std::size_t>(gate--)];
  const int scanFrom = std::min(gate, tally.bestScore);

  TopList top(topCount);
  Date bestDate = kZeroDate;
  bool bestFound = false;
  const auto visit = [&](std::size_t d) {
    const int s = scores[d];
    if (s < scanFrom) return;
    const Date date = history.records[d].gameDate;
    if (s == tally.bestScore && (!bestFound || date > bestDate)) {
      tally.bestIndex = d;
      bestDate = date;
      bestFound = true;
    }
    if (s >= topFloor && s >= gate) top.offer(s, d, date);
  };
  // Eight scores at a time: adding 128 - scanFrom to every byte (scores are
  // below 128) sets a byte's high bit exactly when it reaches scanFrom, so
  // most words are passed over with one test.
  const std::uint64_t lift = 0x0101010101010101ull * static_cast<std::uint64_t>(128 - scanFrom);
  std::size_t d = 0;
  for (; d + 8 <= n; d += 8) {
    std::uint64_t word;
    std::memcpy(&word, scores.data() + d, sizeof word);
    if (((word + lift) & 0x8080808080808080ull) == 0) continue;
    for (std::size_t k = d; k < d + 8; ++k) visit(k);
  }
  for (; d < n; ++d) visit(d);
  tally.top = top.sorted();
  return tally;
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
      if (!addDrawing(profile, row, compact)) ++report.drawingsSkipped;
    }
    report.status = history.walkStatus();
  }
  report.drawingsChecked = static_cast<std::int64_t>(compact.size());
  if (!compact.records.empty()) {
    const auto [first, last] =
        std::minmax_element(compact.records.begin(), compact.records.end(),
                            [](const DrawRecord& a, const DrawRecord& b) { return a.gameDate < b.gameDate; });
    report.firstDate = first->gameDate;
    report.lastDate = last->gameDate;
  }

  const std::size_t scoreCount = static_cast<std::size_t>(maxTicketScore(profile) + 1);
  // Scores are tallied as prize ranks, so the best match and the top list
  // follow the prize tiers; where the two orders agree the ranks are the scores.
  const std::vector<int> rankOf = prizeRankOfScore(profile);
  std::vector<int> scoreOfRank(scoreCount);
  std::array<std::uint8_t, 256> toRank{};
  bool ranksAreScores = true;
  for (std::size_t s = 0; s < scoreCount; ++s) {
    scoreOfRank[static_cast<std::size_t>(rankOf[s])] = static_cast<int>(s);
    toRank[s] = static_cast<std::uint8_t>(rankOf[s]);
    ranksAreScores = ranksAreScores && rankOf[s] == static_cast<int>(s);
  }
  int floor = static_cast<int>(scoreCount);
  for (std::size_t s = static_cast<std::size_t>(topListFloor(profile)); s < scoreCount; ++s)
    floor = std::min(floor, rankOf[s]);
  std::vector<Tally> tallies(tickets.size());
  // Ticket by ticket: the history's arrays stream through the cache once per
  // ticket while the scores of one ticket stay in a small buffer.
  std::vector<std::uint8_t> scores(compact.size());
  for (std::size_t t = 0; t < tickets.size(); ++t) {
    const CompactTicket c = compactTicket(profile, tickets[t]);
    if (profile.isDigit())
      digitScores(c.straight, c.key, c.nibbles, static_cast<std::uint32_t>(profile.ballCount),
                  compact.straights.data(), compact.keys.data(), compact.nibbles.data(), compact.size(),
                  scores.data());
    else
      lottoScores(c.mask, c.extra, compact.masks.data(), compact.extras.data(), compact.size(),
                  scores.data());
    if (!ranksAreScores)
      for (std::uint8_t& score : scores) score = toRank[score];
    tallies[t] = tallyScores(scores, compact, scoreCount, floor, topMatches);
  }

  const std::vector<std::vector<int>> tiersOf = tiersOfScore(profile);
  for (std::size_t t = 0; t < tickets.size(); ++t) {
    TicketResult result;
    result.ticket = tickets[t];
    result.tierCounts.assign(report.tierNames.size(), 0);
    for (std::size_t r = 0; r < scoreCount; ++r)
      for (int tier : tiersOf[static_cast<std::size_t>(scoreOfRank[r])])
        result.tierCounts[static_cast<std::size_t>(tier)] += tallies[t].byScore[r];
    for (double p : tierProbabilities(profile, tickets[t]))
      result.expected.push_back(p * static_cast<double>(report.drawingsChecked));
    const Tally& tally = tallies[t];
    if (tally.bestScore >= 0) {
      const int score = scoreOfRank[static_cast<std::size_t>(tally.bestScore)];
      result.best = TicketMatch{compact.records[tally.bestIndex], score, scoreText(profile, score)};
    }
    for (const TopList::Entry& e : tally.top) {
      const int score = scoreOfRank[static_cast<std::size_t>(e.score)];
      result.topMatches.push_back({compact.records[e.index], score, scoreText(profile, score)});
    }
    report.results.push_back(std::move(result));
  }
  return report;
}

}  // namespace quinova
