#pragma once
// Console output of Google Benchmark plus, at the end, the ratios between
// named runs of the same program (engine beside the straightforward port,
// all threads beside one), so the goals can be read off one run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quinova::bench {

class SpeedRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto it = run.counters.find("items_per_second");
      if (it == run.counters.end()) continue;
      if (run.run_type == Run::RT_Iteration)
        rates_[run.run_name.function_name].push_back(double(it->second));
      else if (run.aggregate_name == "median")
        medians_[run.run_name.function_name] = double(it->second);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The median of the repetitions (--benchmark_repetitions); with
  // --benchmark_report_aggregates_only only the median run is reported.
  double rate(const std::string& name) const {
    const auto median = medians_.find(name);
    if (median != medians_.end()) return median->second;
    const auto it = rates_.find(name);
    if (it == rates_.end() || it->second.empty()) return 0.0;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }

  // Prints "what: a / b = ratio (goal)" for each (a, b) pair.
  void printRatio(const char* what, const std::string& a, const std::string& b, double goal) const {
    const double ra = rate(a), rb = rate(b);
    if (ra <= 0 || rb <= 0) return;
    std::printf("%-34s %10.1fM/s / %8.1fM/s = %6.2fx (goal %.1fx) %s\n", what, ra / 1e6, rb / 1e6, ra / rb,
                goal, ra / rb >= goal ? "met" : "NOT MET");
  }

 private:
  std::map<std::string, std::vector<double>> rates_;
  std::map<std::string, double> medians_;
};

}  // namespace quinova::bench
