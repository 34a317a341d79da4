// Checking 1,000 tickets against a 100,000-drawing history, per game, beside
// a straightforward loop over the same data in the same run (ticket by
// ticket, drawing by drawing, each number looked for among the drawn ones,
// the tier picked by comparisons). Both read the same rows through the same
// cursor and must agree on every count before anything is timed.
// Goals: the engine at least 10 times the loop, and one check under a second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

#include "analysis/ticket_check.h"
#include "analysis/ticket_parse.h"
#include "analysis/ticket_tiers.h"
#include "core/synthetic_history.h"
#include "speed_ratio_reporter.h"

using namespace quinova;

namespace {

// Times checkTickets against a plain nested loop over the same generated drawings and tickets.
// data builds each game's set once from fixed seeds and keeps it, so the agreement check and both
// benchmarks share it. main checks a game before registering its benchmarks, and a mismatch ends
// the process. Both sides count ticket and drawing pairs as items, which lets main divide their
// rates and turn the engine's rate into seconds per check.
constexpr std::int64_t kDrawings = 100'000;
constexpr int kTickets = 1'000;

// The cursor carries a read position that its users share, so a reader has to rewind it first, as
// straightforwardCheck does with requery.
struct Data {
  VectorCursor history;
  std::vector<Ticket> tickets;
};

Data& data(GameId id) {
  // Map entries do not move when others are added, so a reference returned for one game stays
  // valid while the next games are filled in.
  static std::map<GameId, Data> cache;
  auto [it, fresh] = cache.try_emplace(id);
  if (!fresh) return it->second;
  const GameProfile& p = profileFor(id);
  generateSyntheticDrawings(p, makeDate(1, 1, 1), makeDate(9999, 12, 31), 2026, kDrawings,
                            [&](const DrawRecord& r) { it->second.history.rows().push_back(r); });
  std::mt19937 gen(7);
  for (int t = 0; t < kTickets; ++t) {
    Ticket ticket;
    if (p.isDigit()) {
      // Digits are drawn independently, so a ticket may repeat one, and their order is kept for
      // the exact match.
      for (int k = 0; k < p.ballCount; ++k) ticket.numbers.push_back(static_cast<int>(gen() % 10));
    } else {
      std::vector<int> pool;
      for (int n = p.lowNumber; n <= p.highNumber; ++n) pool.push_back(n);
      // Shuffling all the numbers and taking the first ballCount gives distinct numbers without
      // redraws. They are left unsorted.
      std::shuffle(pool.begin(), pool.end(), gen);
      ticket.numbers.assign(pool.begin(), pool.begin() + p.ballCount);
      if (p.hasSeparateExtraBall())
        ticket.extra = p.extraLow + static_cast<int>(gen() % (p.extraHigh - p.extraLow + 1));
    }
    ticket.text = ticketText(p, ticket.numbers, ticket.extra);
    it->second.tickets.push_back(ticket);
  }
  return it->second;
}

// The first version anyone would write.
std::vector<std::vector<std::int64_t>> straightforwardCheck(const GameProfile& p,
                                                            const std::vector<Ticket>& tickets,
                                                            DrawingCursor& history) {
  // The rows are copied afresh on each call, so reading the cursor is part of the loop's measured
  // time.
  std::vector<DrawRecord> rows;
  history.requery();
  for (; !history.atEnd(); history.moveNext()) rows.push_back(history.current());
  // The fixed indexes below rely on the order of ticketTierNames. The Zentarix branch writes up to
  // index 8, so it needs at least nine names.
  const std::size_t tiers = ticketTierNames(p).size();
  std::vector<std::vector<std::int64_t>> counts(tickets.size(), std::vector<std::int64_t>(tiers, 0));
  for (std::size_t t = 0; t < tickets.size(); ++t) {
    const Ticket& ticket = tickets[t];
    for (const DrawRecord& row : rows) {
      std::vector<int> drawn;
      for (int c = 1; c <= p.ballCount; ++c) drawn.push_back(row.ball(c));
      auto& c = counts[t];
      if (p.isDigit()) {
        // An exact match counts in both digit tiers. Ticket 1 2 3 against drawing 1 2 3 adds to
        // c[0] and c[1]; against 3 2 1 it adds to c[1] only.
        if (drawn == ticket.numbers) ++c[0];
        std::vector<int> a = drawn, b = ticket.numbers;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a == b) ++c[1];
        continue;
      }
      int m = 0;
      for (int n : ticket.numbers)
        if (std::find(drawn.begin(), drawn.end(), n) != drawn.end()) ++m;
      if (p.id == GameId::Zentarix) {
        const bool e = row.zentaraBall == ticket.extra;
        // Each test with e comes before the same m without it, so four matches go to c[2] with e
        // and to c[3] without. With two matches or fewer and no e, nothing is counted.
        if (m == 5 && e)
          ++c[0];
        else if (m == 5)
          ++c[1];
        else if (m == 4 && e)
          ++c[2];
        else if (m == 4)
          ++c[3];
        else if (m == 3 && e)
          ++c[4];
        else if (m == 3)
          ++c[5];
        else if (m == 2 && e)
          ++c[6];
        else if (m == 1 && e)
          ++c[7];
        else if (m == 0 && e)
          ++c[8];
      } else if (p.id == GameId::Hexavix) {
        // The bonus is stored as the seventh ball and is not in drawn, so it never raises m. It
        // matters only at five matches, choosing c[1] over c[2].
        const int bonus = row.ball(7);
        const bool b = std::find(ticket.numbers.begin(), ticket.numbers.end(), bonus) != ticket.numbers.end();
        if (m == 6)
          ++c[0];
        else if (m == 5 && b)
          ++c[1];
        else if (m == 5)
          ++c[2];
        else if (m == 4)
          ++c[3];
        else if (m == 3)
          ++c[4];
      } else {
        // Five matches give index 0 and two give index 3. Fewer than two count nowhere.
        if (m >= 2) ++c[static_cast<std::size_t>(5 - m)];
      }
    }
  }
  return counts;
}

// Runs both methods once and compares the full tier counts ticket by ticket, so results must come
// back in ticket order. It also fills the cache for this game before any timing.
void checkAgreement(GameId id) {
  Data& d = data(id);
  const GameProfile& p = profileFor(id);
  const auto plain = straightforwardCheck(p, d.tickets, d.history);
  const TicketCheckReport report = checkTickets(p, d.tickets, d.history);
  for (std::size_t t = 0; t < d.tickets.size(); ++t)
    if (report.results[t].tierCounts != plain[t]) {
      std::fprintf(stderr, "%s: the engine and the loop disagree on ticket %s\n", p.programName.c_str(),
                   d.tickets[t].text.c_str());
      std::exit(1);
    }
}

void Engine(benchmark::State& state, GameId id) {
  Data& d = data(id);
  for (auto _ : state) {
    TicketCheckReport report = checkTickets(profileFor(id), d.tickets, d.history);
    benchmark::DoNotOptimize(report.results.data());
  }
  // One check covers 100,000 drawings times 1,000 tickets, which is 100 million pairs.
  state.SetItemsProcessed(state.iterations() * kDrawings * kTickets);
}

void Straightforward(benchmark::State& state, GameId id) {
  Data& d = data(id);
  for (auto _ : state) {
    auto counts = straightforwardCheck(profileFor(id), d.tickets, d.history);
    benchmark::DoNotOptimize(counts.data());
  }
  state.SetItemsProcessed(state.iterations() * kDrawings * kTickets);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<GameId> games{GameId::Zentarix, GameId::Hexavix, GameId::Pentavix, GameId::Ternavix,
                                  GameId::Tetravix};
  for (GameId id : games) {
    checkAgreement(id);
    const std::string name = profileFor(id).programName;
    // id is captured by value because the lambda runs after this loop has ended.
    benchmark::RegisterBenchmark(("engine/" + name).c_str(), [id](benchmark::State& s) { Engine(s, id); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
    benchmark::RegisterBenchmark(("straightforward/" + name).c_str(),
                                 [id](benchmark::State& s) { Straightforward(s, id); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
  }
  // The arguments are read after the agreement checks, so a benchmark filter does not skip them.
  benchmark::Initialize(&argc, argv);
  bench::SpeedRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nticket pairs per second (1,000 tickets x 100,000 drawings per check):\n");
  for (GameId id : games) {
    const std::string name = profileFor(id).programName;
    reporter.printRatio(("engine/straightforward " + name).c_str(), "engine/" + name,
                        "straightforward/" + name, 10.0);
    const double rate = reporter.rate("engine/" + name);
    // The rate is 0 when the benchmark did not run, for example when filtered out; this also
    // avoids dividing by zero.
    if (rate > 0) {
      // Pairs per check over pairs per second: at 500 million pairs a second, 100 million pairs
      // take 0.2 s.
      const double seconds = double(kDrawings) * kTickets / rate;
      std::printf("%-34s %10.3f s per check (goal < 1 s) %s\n", ("one check " + name).c_str(), seconds,
                  seconds < 1.0 ? "met" : "NOT MET");
    }
  }
  benchmark::Shutdown();
  return 0;
}
