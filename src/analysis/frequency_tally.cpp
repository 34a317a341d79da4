/*
 * Counts how often the numbers of a game's groups were drawn over a span and how long they have
 * stayed away. emptyGroups() lays out the groups, a Tallier keeps one counter for each, and
 * tallyFrequencies() feeds it compact rows. A row must pass readable() before add(), which turns
 * values into array indexes unchecked. Rows must come in drawing order, since gaps are differences
 * of running drawing numbers. finish() comes last and moves the groups out.
 */
#include "analysis/frequency_tally.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/number_format.h"

namespace quinova {

namespace {

// What a drawing holds, without the texts of a DrawRecord: the newest
// drawings of a "last N" span are kept in a ring of these.
struct Row {
  Date date = kZeroDate;
  std::array<int, 8> values{};  // Ball1..Ball7, then the extra ball
};

// Stops multiplying once the pool passes kMaxStraightPool, so a long game cannot overflow the int:
// three digits give 1,000, while four or more give 10,000, which just means too big.
int straightPool(const GameProfile& profile) {
  int pool = 1;
  for (int k = 0; k < profile.ballCount && pool <= kMaxStraightPool; ++k) pool *= 10;
  return pool;
}

// The counts of one group while the pass runs.
class GroupCounter {
 public:
  // A last index of -1 stands for a drawing just before the span, so the gap formula needs no
  // special case: a number first drawn at drawing 5 has 5 - (-1) - 1 = 5 misses behind it.
  explicit GroupCounter(const NumberGroup& group)
      : size_(std::size_t(group.poolSize)),
        count_(size_, 0),
        lastIndex_(size_, -1),
        longest_(size_, 0),
        lastDate_(size_, kZeroDate) {}

  // `index` is the offset in the pool, not the number itself, and `drawing` must not go down
  // between calls. Drawn at 3 and again at 7, a number missed 4, 5 and 6: 7 - 3 - 1 = 3.
  void add(std::size_t index, std::int64_t drawing, Date date) {
    const std::int64_t gap = drawing - lastIndex_[index] - 1;
    if (gap > longest_[index]) longest_[index] = gap;
    lastIndex_[index] = drawing;
    ++count_[index];
    if (date > lastDate_[index]) lastDate_[index] = date;
  }

  // Closes the gap still open at the end of the span, which add() never saw. With 100 drawings and
  // a last index of 97 it is 2; for a number not drawn at all, 100 - (-1) - 1 gives the whole
  // span.
  void finish(NumberGroup& group, std::int64_t drawings) const {
    group.drawings = drawings;
    group.numbers.resize(size_);
    for (std::size_t i = 0; i < size_; ++i) {
      NumberFrequency& t = group.numbers[i];
      t.number = group.low + int(i);
      t.count = count_[i];
      t.lastDate = lastDate_[i];
      t.currentGap = drawings - lastIndex_[i] - 1;
      t.longestGap = std::max(longest_[i], t.currentGap);
    }
  }

 private:
  std::size_t size_;
  std::vector<std::int64_t> count_;
  std::vector<std::int64_t> lastIndex_;
  std::vector<std::int64_t> longest_;
  std::vector<Date> lastDate_;
};

class Tallier {
 public:
  Tallier(const GameProfile& profile, std::vector<NumberGroup> groups)
      : profile_(profile), groups_(std::move(groups)), patterns_(profile) {
    counters_.reserve(groups_.size());
    for (const NumberGroup& g : groups_) counters_.emplace_back(g);
  }

  // False for a damaged row: a number out of range, or a main ball twice.
  bool readable(const Row& row) const {
    if (profile_.isDigit()) {
      for (int k = 0; k < profile_.ballCount; ++k)
        if (row.values[std::size_t(k)] < 0 || row.values[std::size_t(k)] > 9) return false;
      return true;
    }
    // One bit per number, counted from lowNumber, shows a repeat: with lowNumber 1, a 5 sets bit
    // 4. The mask limits the range to 64 numbers, and the range check must come first to keep the
    // shift count from going negative.
    std::uint64_t seen = 0;
    for (int k = 0; k < profile_.storedBallCount(); ++k) {
      const int v = row.values[std::size_t(k)];
      if (v < profile_.lowNumber || v > profile_.highNumber) return false;
      const std::uint64_t bit = std::uint64_t{1} << (v - profile_.lowNumber);
      if (seen & bit) return false;
      seen |= bit;
    }
    // The separate extra ball has its own range and is left out of `seen`, since it may equal a
    // main ball.
    if (profile_.hasSeparateExtraBall() &&
        (row.values[7] < profile_.extraLow || row.values[7] > profile_.extraHigh))
      return false;
    return true;
  }

  void add(const Row& row) {
    const std::int64_t i = drawings_++;
    if (firstDate_ == kZeroDate || row.date < firstDate_) firstDate_ = row.date;
    if (row.date > lastDate_) lastDate_ = row.date;
    patterns_.add(row.values.data());
    for (std::size_t g = 0; g < groups_.size(); ++g) {
      const NumberGroup& group = groups_[g];
      GroupCounter& counter = counters_[g];
      switch (group.kind) {
        case GroupKind::MainBalls:
        case GroupKind::MainAndBonus:
          // perDrawing is ballCount for the main balls and one more with the bonus counted in,
          // which takes the loop on to the bonus in the slot right after them.
          for (int k = 0; k < group.perDrawing; ++k)
            counter.add(std::size_t(row.values[std::size_t(k)] - group.low), i, row.date);
          break;
        case GroupKind::BonusBall:
          counter.add(std::size_t(row.values[std::size_t(profile_.ballCount)] - group.low), i, row.date);
          break;
        case GroupKind::ExtraBall:
          counter.add(std::size_t(row.values[7] - group.low), i, row.date);
          break;
        case GroupKind::DigitPosition:
          counter.add(std::size_t(row.values[std::size_t(group.position - 1)]), i, row.date);
          break;
        case GroupKind::DigitPair:
          // Digits 4 and 7 at positions 1 and 2 make cell 47, read from values[0] and values[1]:
          // position is 1-based, the array is not.
          counter.add(std::size_t(row.values[std::size_t(group.position - 1)] * 10 +
                                  row.values[std::size_t(group.position)]),
                      i, row.date);
          break;
        case GroupKind::Straights: {
          std::size_t straight = 0;
          for (int k = 0; k < profile_.ballCount; ++k)
            straight = straight * 10 + std::size_t(row.values[std::size_t(k)]);
          counter.add(straight, i, row.date);
          break;
        }
      }
    }
  }

  void finish(FrequencyTallies& out, std::int64_t skipped) {
    // The counters write into groups_, so this must run before groups_ is moved out below. The
    // tallier cannot take rows after that.
    for (std::size_t g = 0; g < groups_.size(); ++g) counters_[g].finish(groups_[g], drawings_);
    out.drawings = drawings_;
    out.skippedRows = skipped;
    out.firstDate = firstDate_;
    out.lastDate = lastDate_;
    out.groups = std::move(groups_);
    out.patterns = patterns_.finish();
  }

 private:
  const GameProfile& profile_;
  std::vector<NumberGroup> groups_;
  std::vector<GroupCounter> counters_;
  PatternCounter patterns_;
  std::int64_t drawings_ = 0;
  Date firstDate_ = kZeroDate;
  Date lastDate_ = kZeroDate;
};

Row rowOf(const DrawRecord& record) {
  Row row;
  row.date = record.gameDate;
  for (std::size_t k = 0; k < 7; ++k) row.values[k] = record.balls[k];
  row.values[7] = record.zentaraBall;
  return row;
}

}  // namespace

std::string spanText(const DrawingSpan& span) {
  switch (span.kind) {
    case SpanKind::WholeHistory:
      return "the whole history";
    case SpanKind::LastDrawings:
      return span.lastDrawings == 1 ? "the last drawing"
                                    : "the last " + countText(span.lastDrawings) + " drawings";
    case SpanKind::DateRange:
      return dateText(span.from) + " to " + dateText(span.to);
  }
  return {};
}

std::string NumberGroup::label(int number) const {
  std::string text = std::to_string(number);
  if (int(text.size()) < labelWidth) text.insert(0, std::size_t(labelWidth) - text.size(), '0');
  return text;
}

std::vector<NumberGroup> emptyGroups(const GameProfile& profile, BonusCounting bonus) {
  std::vector<NumberGroup> groups;
  auto add = [&](GroupKind kind, std::string title, int low, int k, int n, int position = 0, int width = 0) {
    NumberGroup g;
    g.kind = kind;
    g.title = std::move(title);
    g.low = low;
    g.perDrawing = k;
    g.poolSize = n;
    g.position = position;
    g.labelWidth = width;
    groups.push_back(std::move(g));
  };
  if (profile.isLotto()) {
    const int pool = profile.highNumber - profile.lowNumber + 1;
    // Same drum, so both choices keep the main pool: with five balls, either one group drawn 6 at
    // a time or two groups drawn 5 and 1 at a time.
    if (profile.extraBall == ExtraBall::BonusFromSameDrum) {
      if (bonus == BonusCounting::WithMainBalls) {
        add(GroupKind::MainAndBonus, "Main balls and " + profile.extraBallLabel, profile.lowNumber,
            profile.ballCount + 1, pool);
      } else {
        add(GroupKind::MainBalls, "Main balls", profile.lowNumber, profile.ballCount, pool);
        add(GroupKind::BonusBall, profile.extraBallLabel, profile.lowNumber, 1, pool);
      }
    } else {
      add(GroupKind::MainBalls, "Main balls", profile.lowNumber, profile.ballCount, pool);
      if (profile.hasSeparateExtraBall())
        add(GroupKind::ExtraBall, profile.extraBallColumn, profile.extraLow, 1,
            profile.extraHigh - profile.extraLow + 1);
    }
  } else {
    for (int p = 1; p <= profile.ballCount; ++p)
      add(GroupKind::DigitPosition, "Position " + std::to_string(p), 0, 1, 10, p);
    const int straights = straightPool(profile);
    if (straights <= kMaxStraightPool)
      add(GroupKind::Straights, "Straight numbers", 0, 1, straights, 0, profile.ballCount);
    for (int p = 1; p < profile.ballCount; ++p) {
      add(GroupKind::DigitPair, "Digit pairs " + std::to_string(p) + "-" + std::to_string(p + 1), 0, 1, 100,
          p, 2);
      groups.back().familySize = profile.ballCount - 1;
    }
  }
  return groups;
}

StoreStatus tallyFrequencies(const GameProfile& profile, DrawingCursor& cursor,
                             const FrequencyOptions& options, FrequencyTallies& out) {
  Tallier tallier(profile, emptyGroups(profile, options.bonus));
  const DrawingSpan& span = options.span;
  std::int64_t skipped = 0;

  // The newest drawings of a "last N" span are only known at the end: they
  // wait in a ring and are counted in order afterwards.
  const bool lastOnly = span.kind == SpanKind::LastDrawings;
  const std::size_t ringSize = lastOnly ? std::size_t(std::max<std::int64_t>(span.lastDrawings, 0)) : 0;
  std::vector<Row> ring;
  ring.reserve(std::min<std::size_t>(ringSize, 1u << 16));
  std::size_t ringNext = 0;

  StoreStatus status = cursor.requery();
  if (!status) return status;
  for (; !cursor.atEnd(); cursor.moveNext()) {
    const DrawRecord& record = cursor.current();
    if (span.kind == SpanKind::DateRange && (record.gameDate < span.from || record.gameDate > span.to))
      continue;
    const Row row = rowOf(record);
    // Checked before the ring, so a damaged row does not use up one of the last N places.
    if (!tallier.readable(row)) {
      ++skipped;
      continue;
    }
    if (!lastOnly) {
      tallier.add(row);
    } else if (ringSize > 0) {
      if (ring.size() < ringSize) {
        ring.push_back(row);
      } else {
        // ringNext points at the oldest row, which the new one replaces. With three slots and rows
        // 0 to 4, the ring ends as 3, 4, 2 and ringNext as 2, so reading from there gives 2, 3, 4.
        ring[ringNext] = row;
        ringNext = (ringNext + 1) % ringSize;
      }
    }
  }
  // The end of the loop alone does not prove a complete walk. Returning here, before finish(), is
  // what leaves `out` untouched on an error.
  status = cursor.walkStatus();
  if (!status) return status;
  // A ring that never filled has ringNext 0 and is read straight through; an empty one skips the
  // loop, so there is no modulo by zero.
  for (std::size_t i = 0; i < ring.size(); ++i) tallier.add(ring[(ringNext + i) % ring.size()]);
  tallier.finish(out, skipped);
  return StoreStatus::success();
}

}  // namespace quinova
