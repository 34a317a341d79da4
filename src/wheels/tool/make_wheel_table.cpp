// Builds the shipped table of best wheels offline (not installed):
//   make-wheel-table TABLE SECONDS-PER-100-TICKETS [MAX-SECONDS [T M]]
// Reads TABLE when it exists, tries every design of the shipped range
// (starting from the stored wheel, so a second run can only improve it),
// and rewrites TABLE after each design so that an interrupted run keeps
// what it found. One thread: it runs beside other work.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "wheels/wheel_maker.h"
#include "wheels/wheel_table.h"

using namespace quinova::wheels;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make-wheel-table TABLE SECONDS-PER-100-TICKETS [MAX-SECONDS]\n";
    return 2;
  }
  const std::string path = argv[1];
  const double per100 = std::stod(argv[2]);
  const double most = argc > 3 ? std::stod(argv[3]) : 60.0;
  // Only one guarantee, for a second, longer pass over the hard ones.
  const int onlyT = argc > 5 ? std::stoi(argv[4]) : 0;
  const int onlyM = argc > 5 ? std::stoi(argv[5]) : 0;
  WheelTable table;
  std::string error;
  if (std::ifstream(path) && !table.load(path, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  struct Guarantee {
    int t, m;
  };
  const Guarantee guarantees[] = {{2, 2}, {3, 3}, {2, 3}, {4, 4}, {3, 4}, {2, 4}};
  for (int v = 6; v <= 30; ++v) {
    for (int k : {5, 6}) {
      for (const auto [t, m] : guarantees) {
        if (v <= k || m > v || (onlyT && (t != onlyT || m != onlyM))) continue;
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
    }
  }
  return 0;
}
