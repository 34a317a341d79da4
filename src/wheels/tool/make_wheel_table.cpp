// Builds the shipped table of best wheels offline (not installed):
//   make-wheel-table TABLE SECONDS-PER-100-TICKETS [MAX-SECONDS [T M [V K]]]
// Reads TABLE when it exists, tries every design of the shipped range
// (starting from the stored wheel, so a second run can only improve it),
// and rewrites TABLE after each design so that an interrupted run keeps
// what it found. One thread: it runs beside other work.
//
//   make-wheel-table TABLE --construct
// Stores the 22-number Steiner system (every 3 of 22 in exactly one of 77
// tickets of 6), then wheels made from stored ones by dropping or adding a
// number, wherever that beats the table (see wheel_constructions.h).
//
//   make-wheel-table TABLE --symmetric V K T CYCLES ORBITS SECONDS [SEED [TICKET...]]
// Looks for a "T if T" wheel that the permutation with the given cycles
// (e.g. 7,7 or 5x4 on positions 1.., the rest fixed) maps onto itself:
// ORBITS tickets with their images (or "10+1": ten with their images and
// one on its own), plus the given TICKETs (like 15,16,17,18,19,20).
// Restarts with new seeds until SECONDS are used; a run that ends short of a
// wheel gets tickets added greedily for what it left unserved. Stores each
// wheel that beats the table's.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "wheels/tool/symmetric_search.h"
#include "wheels/tool/wheel_constructions.h"
#include "wheels/wheel_maker.h"
#include "wheels/wheel_table.h"

using namespace quinova::wheels;

namespace {

void save(const WheelTable& table, const std::string& path) {
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary);
    out << "# The best wheels the project's own search found, written by make-wheel-table.\n"
           "# wheel V K T M SIZE, then SIZE tickets of K numbers of 1..V: every M of the V\n"
           "# numbers share at least T with one of the tickets.\n";
    table.write(out);
  }
  std::rename(temporary.c_str(), path.c_str());
}

int symmetric(WheelTable& table, const std::string& path, int argc, char** argv) {
  if (argc < 9) {
    std::cerr << "usage: make-wheel-table TABLE --symmetric V K T CYCLES ORBITS SECONDS [SEED [TICKET...]]\n";
    return 2;
  }
  SymmetricRequest request;
  const int t = std::stoi(argv[5]);
  request.design = Design{std::stoi(argv[3]), std::stoi(argv[4]), t, t};
  request.cycleLengths = parseCycles(argv[6]);
  // ORBITS may be "10+1": ten tickets with their orbits and one on its own.
  const std::string orbits = argv[7];
  request.orbits = std::stoi(orbits);
  if (const auto plus = orbits.find('+'); plus != std::string::npos)
    request.singles = std::stoi(orbits.substr(plus + 1));
  const double seconds = std::stod(argv[8]);
  std::uint64_t seed = argc > 9 ? std::stoull(argv[9]) : 1;
  for (int i = 10; i < argc; ++i) {
    const std::vector<int> numbers = parseCycles(argv[i]);  // a plain comma list
    Mask block = 0;
    for (int n : numbers) block |= Mask{1} << (n - 1);
    request.fixedBlocks.push_back(block);
  }
  const Design& d = request.design;
  int covered = 0;
  for (int length : request.cycleLengths) covered += length;
  if (request.cycleLengths.empty() || covered > d.v || d.v > kMaxPositions || d.k > d.v) {
    std::cerr << "make-wheel-table: the cycles do not fit the pool\n";
    return 2;
  }
  request.complete = true;
  bool stored = false;
  const auto started = std::chrono::steady_clock::now();
  for (;; ++seed) {
    const double used = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (used >= seconds) break;
    request.seed = seed;
    request.seconds = std::min(seconds - used, std::max(10.0, seconds / 6));
    const SymmetricResult result = searchSymmetric(request);
    std::cerr << "seed " << seed << ": fewest unserved " << result.bestCost << " after " << result.steps
              << " steps; " << result.symmetricSize << " symmetric tickets";
    if (result.found) std::cerr << ", a wheel of " << result.blocks.size();
    std::cerr << "\n";
    if (!result.found) continue;
    const Blocks* before = table.find(d);
    if (before && before->size() <= result.blocks.size()) continue;
    table.add(d, result.blocks);
    save(table, path);
    stored = true;
    std::cerr << "C(" << d.v << "," << d.k << "," << d.t << ") = " << result.blocks.size() << " stored\n";
    if (result.bestCost == 0) break;
  }
  return stored ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make-wheel-table TABLE SECONDS-PER-100-TICKETS [MAX-SECONDS [T M [V K]]]\n";
    return 2;
  }
  const std::string path = argv[1];
  WheelTable table;
  std::string error;
  if (std::ifstream(path) && !table.load(path, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  if (std::string(argv[2]) == "--symmetric") return symmetric(table, path, argc, argv);
  if (std::string(argv[2]) == "--construct") {
    const Design steiner{22, 6, 3, 3};
    const Blocks blocks = steinerSystem22();
    if (!isWheel(steiner, blocks) || blocks.size() != 77) {
      std::cerr << "make-wheel-table: the 22-number system failed its check\n";
      return 1;
    }
    const Blocks* stored = table.find(steiner);
    if (!stored || stored->size() > blocks.size()) table.add(steiner, blocks);
    const int improved = improveByConstruction(table);
    for (const TableEntry& entry : table.entries())
      if (entry.design.t == entry.design.m)
        std::cerr << "C(" << entry.design.v << "," << entry.design.k << "," << entry.design.t
                  << ") = " << entry.blocks.size() << "\n";
    std::cerr << improved << " wheels improved\n";
    save(table, path);
    return 0;
  }
  const double per100 = std::stod(argv[2]);
  const double most = argc > 3 ? std::stod(argv[3]) : 60.0;
  // Only one guarantee, for a second, longer pass over the hard ones.
  const int onlyT = argc > 5 ? std::stoi(argv[4]) : 0;
  const int onlyM = argc > 5 ? std::stoi(argv[5]) : 0;
  // And only one design, to spend long on it.
  const int onlyV = argc > 7 ? std::stoi(argv[6]) : 0;
  const int onlyK = argc > 7 ? std::stoi(argv[7]) : 0;
  struct Guarantee {
    int t, m;
  };
  const Guarantee guarantees[] = {{2, 2}, {3, 3}, {2, 3}, {4, 4}, {3, 4}, {2, 4}};
  for (int v = 6; v <= 30; ++v) {
    for (int k : {5, 6}) {
      for (const auto [t, m] : guarantees) {
        if (v <= k || m > v || (onlyT && (t != onlyT || m != onlyM))) continue;
        if (onlyV && (v != onlyV || k != onlyK)) continue;
        const Design design{v, k, t, m};
        const LowerBound bound = lowerBound(design);
        if (bound.tickets > 700) continue;  // the wheel itself would pass 1,000 tickets
        WheelPlan plan;
        WheelRequest request;
        request.ticketSize = k;
        request.lowNumber = 1;
        request.highNumber = v;
        request.t = t;
        request.m = m;
        for (int n = 1; n <= v; ++n) request.pool.push_back(n);
        if (!planWheel(request, plan, error)) continue;
        const Blocks* stored = table.find(design);
        if (stored && stored->size() == bound.tickets) continue;
        SearchOptions options;
        options.threads = 1;
        options.seed = 1000003ull * v + 1009 * k + 31 * t + m;
        options.seconds = std::min(most, std::max(1.0, per100 * static_cast<double>(bound.tickets) / 100.0));
        options.table = &table;
        SearchControl control;
        const WheelResult result = makeWheel(plan, options, control);
        if (!result.proved || result.tickets.size() > 1000) continue;
        Blocks blocks;
        for (const Numbers& ticket : result.tickets) {
          Mask block = 0;
          for (int n : ticket) block |= Mask{1} << (n - 1);
          blocks.push_back(block);
        }
        table.add(design, blocks);
        std::cerr << "C(" << v << "," << k << "," << t << " if " << m << ") = " << table.find(design)->size()
                  << " bound " << bound.tickets << " in " << result.seconds << " s\n";
        save(table, path);
      }
    }
  }
  return 0;
}
