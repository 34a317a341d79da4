/*
 * Plans, searches for and checks wheels. planWheel validates a request and reduces it to a smaller
 * design without the key numbers. makeWheel runs searchWorker on several threads, which share
 * their best wheel and stopping rule through SharedBest, then puts the keys back and checks the
 * tickets against the whole pool. The search works in positions of plan.rest, while checks and
 * coverage use positions of plan.pool, so masks of the two kinds must not be mixed.
 */
#include "wheels/wheel_maker.h"

#include <algorithm>
#include <mutex>
#include <random>
#include <set>
#include <system_error>
#include <thread>

#include "wheels/annealer.h"

namespace quinova::wheels {

namespace {

using Clock = std::chrono::steady_clock;

std::string text(int n) {
  return std::to_string(n);
}

std::int64_t nowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Pool positions of the whole pool for tickets in numbers.
Mask poolMask(const Numbers& pool, const Numbers& numbers) {
  // The pool must be sorted for the binary search. Numbers outside it are dropped: pool 3, 8, 15
  // with numbers 8, 20 gives just bit 1.
  Mask set = 0;
  for (int n : numbers) {
    const auto at = std::lower_bound(pool.begin(), pool.end(), n);
    if (at != pool.end() && *at == n) set |= Mask{1} << (at - pool.begin());
  }
  return set;
}

Numbers numbersOf(const Numbers& pool, Mask set) {
  Numbers out;
  for (int p : members(set)) out.push_back(pool[p]);
  return out;
}

}  // namespace

bool planWheel(const WheelRequest& r, WheelPlan& plan, std::string& error) {
  plan = WheelPlan{};
  const int k = r.ticketSize;
  if (k < 2 || k > 6) {
    error = "Tickets of " + text(k) + " numbers cannot be wheeled here (2 to 6 numbers).";
    return false;
  }
  auto inRange = [&](const Numbers& list, const char* what) {
    for (int n : list) {
      if (n < r.lowNumber || n > r.highNumber) {
        error = std::string(what) + " " + text(n) + " is not between " + text(r.lowNumber) + " and " +
                text(r.highNumber) + ".";
        return false;
      }
    }
    return true;
  };
  if (!inRange(r.pool, "The pool number") || !inRange(r.keys, "The key number")) return false;
  // The sets sort the numbers and remove duplicates, and merging the keys means a key need not be
  // listed in the pool as well. The counts below are therefore of distinct numbers.
  std::set<int> pool(r.pool.begin(), r.pool.end());
  const std::set<int> keys(r.keys.begin(), r.keys.end());
  pool.insert(keys.begin(), keys.end());
  const int v = static_cast<int>(pool.size());
  const int s = static_cast<int>(keys.size());
  if (v > kMaxPool) {
    error = "A pool holds at most " + text(kMaxPool) + " numbers; this one has " + text(v) + ".";
    return false;
  }
  if (v < k) {
    error =
        "A pool needs at least " + text(k) + " numbers, as many as a ticket; this one has " + text(v) + ".";
    return false;
  }
  if (s >= k) {
    error = "At most " + text(k - 1) + " key numbers: a ticket holds " + text(k) + " numbers.";
    return false;
  }
  if (r.t < 2 || r.t > r.m || r.m > k) {
    error = "The guarantee \"t if m\" needs 2 <= t <= m <= " + text(k) + ".";
    return false;
  }
  if (r.m > v) {
    error =
        "The guarantee counts " + text(r.m) + " drawn pool numbers but the pool has only " + text(v) + ".";
    return false;
  }
  plan.pool.assign(pool.begin(), pool.end());
  plan.keys.assign(keys.begin(), keys.end());
  std::set_difference(plan.pool.begin(), plan.pool.end(), plan.keys.begin(), plan.keys.end(),
                      std::back_inserter(plan.rest));
  plan.ticketSize = k;
  plan.t = r.t;
  plan.m = r.m;
  const int restSize = v - s;
  // The hardest draw holds as few keys as possible; a draw must include keys once it is larger
  // than the rest. With 7 pool numbers, 4 keys, tickets of 6 and "4 if 5", the rest has 3, so at
  // least 2 keys are drawn and the reduced design is 3 numbers, tickets of 2, "2 if 3". The
  // reduced t can be zero or negative, which makeWheel handles.
  const int fewestKeys = std::max(0, r.m - restSize);
  plan.reduced = {restSize, k - s, r.t - fewestKeys, r.m - fewestKeys};
  if (plan.reduced.t > plan.reduced.k) {
    error = "With " + text(s) + " key numbers a ticket holds only " + text(k - s) +
            " other pool numbers, too few to share " + text(r.t) +
            " with every draw; use fewer key numbers or a smaller guarantee.";
    // The plan is already filled in at this point, so it is cleared to leave nothing usable behind
    // after a failure.
    plan = WheelPlan{};
    return false;
  }
  return true;
}

double SearchControl::secondsLeft() const {
  // deadlineNanos counts on the same steady clock as nowNanos, so changes to the system time do
  // not affect the difference.
  const double left = static_cast<double>(deadlineNanos.load() - nowNanos()) / 1e9;
  return std::max(0.0, left);
}

Uncovered checkTickets(const WheelPlan& plan, const std::vector<Numbers>& tickets, std::size_t keepFirst) {
  Blocks blocks;
  for (const Numbers& ticket : tickets) blocks.push_back(poolMask(plan.pool, ticket));
  return findUncovered(plan.whole(), blocks, keepFirst);
}

namespace {

// The search's shared state: the best wheel so far and when to stop.
class SharedBest {
 public:
  // stopAt is the size at which a wheel is good enough to end the search. The control is held by
  // reference and must outlive this object.
  SharedBest(SearchControl& control, std::uint64_t stopAt, Clock::time_point deadline)
      : control_(control), stopAt_(stopAt), deadline_(deadline) {}

  // Size to look for next.
  std::uint64_t offer(const Blocks& blocks) {
    std::lock_guard lock(mutex_);
    if (best_.empty() || blocks.size() < best_.size()) {
      best_ = blocks;
      bestAt_ = Clock::now();
      control_.bestSize.store(blocks.size());
    }
    // The target is one below the shared best even when this offer lost, so a worker that lags
    // behind aims past the others' result. With a best of 12, an offer of 14 returns 11.
    return best_.size() - 1;
  }
  void offerPartial(const Blocks& blocks, std::uint64_t cost) {
    std::lock_guard lock(mutex_);
    // The cost starts at the largest value, so the first partial state is normally taken; later
    // ones must have strictly fewer unserved cases.
    if (cost < partialCost_) {
      partialCost_ = cost;
      partial_ = blocks;
    }
  }
  // 0 to stop, else the size to look for.
  std::uint64_t poll() {
    // Reads atomics and the fixed deadline without taking the mutex, so workers can call it often
    // without waiting for each other.
    if (control_.stop.load() || Clock::now() >= deadline_) return 0;
    const std::uint64_t best = control_.bestSize.load();
    if (best != 0 && best <= stopAt_) return 0;
    // Before the first wheel there is no size to beat, so the largest value stands for any size.
    return best == 0 ? ~std::uint64_t{0} : best - 1;
  }
  bool finished() { return poll() == 0; }
  Blocks best() {
    std::lock_guard lock(mutex_);
    return best_;
  }
  Clock::time_point bestAt() {
    std::lock_guard lock(mutex_);
    return bestAt_;
  }
  Blocks partial() {
    std::lock_guard lock(mutex_);
    return partial_;
  }

 private:
  SearchControl& control_;
  std::uint64_t stopAt_;
  Clock::time_point deadline_;
  std::mutex mutex_;
  Blocks best_;
  Clock::time_point bestAt_;
  Blocks partial_;
  std::uint64_t partialCost_ = ~std::uint64_t{0};
};

void searchWorker(const Design& design, const Blocks* start, const SearchOptions& options,
                  std::uint64_t stopAt, SharedBest& shared, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  Blocks first;
  if (start) {
    first = *start;
  } else {
    first = greedyWheel(design, random, [&] { return shared.finished(); });
    // The greedy build can be cut short by the stop test, so its result is checked before it may
    // count as a wheel.
    if (first.empty() || !isWheel(design, first)) return;
  }
  // Offered before annealing, so a starting wheel is available even if the time runs out at once.
  shared.offer(first);
  if (shared.finished()) return;
  AnnealLimits limits;
  limits.stopAtSize = stopAt;
  limits.fixedSize = options.ticketLimit;
  AnnealHooks hooks;
  hooks.found = [&](const Blocks& blocks) { return shared.offer(blocks); };
  hooks.poll = [&] { return shared.poll(); };
  // A cost of 0 means that nothing is unserved, so the state competes as a wheel; otherwise it is
  // kept as a fallback for a ticket limit that could not be met.
  hooks.improved = [&](const Blocks& blocks, std::uint64_t cost) {
    if (cost == 0)
      shared.offer(blocks);
    else
      shared.offerPartial(blocks, cost);
  };
  anneal(design, first, limits, hooks, random());
}

}  // namespace

WheelResult makeWheel(const WheelPlan& plan, const SearchOptions& options, SearchControl& control) {
  const auto started = Clock::now();
  // A negative time is clamped to zero, which puts the deadline at the start.
  const auto deadline = started + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(std::max(0.0, options.seconds)));
  control.deadlineNanos.store(
      std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count());
  WheelResult result;
  const Design& d = plan.reduced;
  const Design whole = plan.whole();
  result.casesChecked = binomial(whole.v, whole.m);

  Blocks found;  // in positions of the rest
  Blocks partial;
  if (d.t <= 0) {
    // Every draw already holds t key numbers: one ticket does.
    result.lowerBound = 1;
    // The lowest d.k positions are set: d.k = 2 gives binary 11, positions 0 and 1. Any choice
    // would do, since the keys alone meet the guarantee.
    found.push_back((Mask{1} << d.k) - 1);
  } else {
    const LowerBound bound = lowerBound(d);
    result.lowerBound = bound.tickets;
    result.schoenheim = bound.schoenheim;
    control.bound.store(bound.tickets);
    const Blocks* start = options.table ? options.table->find(d) : nullptr;
    if (start && !isWheel(d, *start)) start = nullptr;  // a damaged table is ignored, never trusted
    result.fromTable = start != nullptr;
    // The search ends at the larger of the two: bound 10 and limit 12 stop at 12, and without a
    // limit (0) it goes on to 10, below which no wheel exists.
    const std::uint64_t stopAt = std::max<std::uint64_t>(bound.tickets, options.ticketLimit);
    SharedBest shared(control, stopAt, deadline);
    std::uint64_t seed = options.seed;
    if (seed == 0) seed = std::random_device{}() ^ static_cast<std::uint64_t>(nowNanos());
    // seed_seq works on 32-bit words, so the seed is split in two and each worker's seed is joined
    // from two generated words. The workers thus start from different streams.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    // hardware_concurrency may return 0 when the number is unknown, so at least one seed is kept.
    std::vector<std::uint64_t> seeds(std::max(
        1, options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency())));
    {
      std::vector<std::uint32_t> words(seeds.size() * 2);
      sequence.generate(words.begin(), words.end());
      for (std::size_t i = 0; i < seeds.size(); ++i)
        seeds[i] = (std::uint64_t{words[2 * i]} << 32) | words[2 * i + 1];
    }
    std::vector<std::thread> workers;
    // Counting starts at 1 because the calling thread does the work of seeds[0] itself, so the
    // search runs even if no thread can be created.
    for (std::size_t i = 1; i < seeds.size(); ++i) {
      try {
        workers.emplace_back(searchWorker, std::cref(d), start, std::cref(options), stopAt, std::ref(shared),
                             seeds[i]);
      } catch (const std::system_error&) {
        break;  // the system refuses more threads: search with those we have
      }
    }
    searchWorker(d, start, options, stopAt, shared, seeds[0]);
    // The threads hold references to d, options and shared, so they must end before this block
    // does. Joining also makes the best wheel final before it is read.
    for (auto& worker : workers) worker.join();
    found = shared.best();
    result.secondsToBest = std::chrono::duration<double>(shared.bestAt() - started).count();
    // A wheel above the limit does not answer the request, so the fixed-size state with the fewest
    // unserved cases takes its place.
    if (options.ticketLimit && found.size() > options.ticketLimit) {
      partial = shared.partial();
      found.clear();
    }
  }

  auto toTickets = [&](const Blocks& blocks) {
    std::vector<Numbers> tickets;
    for (Mask block : blocks) {
      // The keys go into each ticket and the positions are looked up in plan.rest, which undoes
      // the reduction made by planWheel.
      Numbers ticket = plan.keys;
      for (int p : members(block)) ticket.push_back(plan.rest[p]);
      std::sort(ticket.begin(), ticket.end());
      tickets.push_back(std::move(ticket));
    }
    std::sort(tickets.begin(), tickets.end());
    return tickets;
  };

  result.stopped = control.stop.load();
  if (!found.empty()) {
    result.tickets = toTickets(found);
    // The check covers the finished tickets and the whole pool, so it also tests the key reduction
    // and the translation into numbers, not just the search.
    const Uncovered check = checkTickets(plan, result.tickets);
    if (check.count == 0) {
      result.proved = true;
    } else {
      // Never hand out a wheel that does not keep its guarantee.
      result.tickets.clear();
      result.error = "The search produced tickets that failed the check; nothing is shown.";
    }
  } else if (!partial.empty()) {
    result.tickets = toTickets(partial);
    const Uncovered check = checkTickets(plan, result.tickets);
    result.uncoveredCount = check.count;
    // These masks come from the check on the whole pool, so they are translated with plan.pool,
    // not plan.rest.
    for (Mask set : check.first) result.uncoveredFirst.push_back(numbersOf(plan.pool, set));
    result.proved = check.count == 0;
  }
  // Replaces the running size with the final one; 0 means that no proved wheel came out.
  control.bestSize.store(result.proved ? result.tickets.size() : 0);
  result.seconds = std::chrono::duration<double>(Clock::now() - started).count();
  return result;
}

std::vector<CoverageRow> coverageTable(const WheelPlan& plan, const std::vector<Numbers>& tickets,
                                       const std::atomic<bool>* stop) {
  std::vector<CoverageRow> rows;
  Blocks blocks;
  for (const Numbers& ticket : tickets) blocks.push_back(poolMask(plan.pool, ticket));
  const int v = static_cast<int>(plan.pool.size());
  const int k = plan.ticketSize;
  // Draws smaller than t are left out, since they cannot share t numbers with a ticket.
  for (int j = plan.t; j <= std::min(k, v); ++j) {
    CoverageRow row;
    row.drawn = j;
    // Slots 0 to k, indexed by the most numbers that one ticket shares with the draw.
    row.byBest.assign(k + 1, 0);
    const int most = std::min(j, k);
    bool cancelled = false;
    forEachSubsetOfRange(v, j, [&](Mask drawn) {
      // The enumeration goes on after a cancel, so the remaining calls return at once.
      if (cancelled) return;
      int best = 0;
      for (Mask block : blocks) {
        best = std::max(best, std::popcount(block & drawn));
        if (best == most) break;
      }
      ++row.byBest[best];
      // The stop flag is read once in 65536 draws to keep the inner loop cheap.
      if ((++row.outcomes & 0xffff) == 0 && stop && stop->load()) cancelled = true;
    });
    // A half-counted row would give wrong figures, so it is dropped, while finished rows are still
    // returned.
    if (cancelled) break;
    row.least = 0;
    while (row.least < k && row.byBest[row.least] == 0) ++row.least;
    // max_element returns the first of equal counts, so a tie goes to the smaller number of
    // matches.
    row.typical =
        static_cast<int>(std::max_element(row.byBest.begin(), row.byBest.end()) - row.byBest.begin());
    rows.push_back(std::move(row));
  }
  return rows;
}

std::uint64_t fullWheelSize(const WheelPlan& plan) {
  // Counts the ways to fill the places beside the keys: 10 pool numbers, 2 keys and tickets of 6
  // give C(8, 4) = 70.
  return binomial(static_cast<int>(plan.rest.size()), plan.ticketSize - static_cast<int>(plan.keys.size()));
}

}  // namespace quinova::wheels
