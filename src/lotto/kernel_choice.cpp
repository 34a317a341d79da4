/*
 * Lists the loops the processor can run and picks one by measured time. The timing itself is a
 * callback, so the choice rests only on the seconds it returns.
 */
#include "lotto/kernel_choice.h"

#include <limits>

namespace quinova {

const char* kernelPathName(KernelPath path) {
  switch (path) {
    case KernelPath::Best:
      return "best";
    case KernelPath::ByteMasks:
      return "byte masks";
    case KernelPath::Deposit:
      return "bit deposit";
    case KernelPath::Portable:
      return "portable";
  }
  return "portable";
}

std::vector<KernelPath> availableKernelPaths() {
  std::vector<KernelPath> paths;
#if defined(__x86_64__)
  const bool deposit = __builtin_cpu_supports("bmi2");
  // Needs both features: with avx512bw but no bmi2, only Portable is listed.
  if (deposit && __builtin_cpu_supports("avx512bw")) paths.push_back(KernelPath::ByteMasks);
  if (deposit) paths.push_back(KernelPath::Deposit);
#endif
  paths.push_back(KernelPath::Portable);
  return paths;
}

KernelPath fastestKernelPath(const std::vector<KernelPath>& candidates,
                             const std::function<double(KernelPath)>& secondsFor, int rounds) {
  if (candidates.empty()) return KernelPath::Portable;
  // A lone candidate is returned without being timed.
  if (candidates.size() == 1) return candidates.front();
  // Any finite time replaces infinity; with zero rounds nothing does, and the first candidate is
  // returned.
  std::vector<double> best(candidates.size(), std::numeric_limits<double>::infinity());
  for (int round = 0; round < rounds; ++round)
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      const double seconds = secondsFor(candidates[i]);
      if (seconds < best[i]) best[i] = seconds;
    }
  std::size_t fastest = 0;
  // Best times of 0.8, 0.5 and 0.5 pick index 1.
  for (std::size_t i = 1; i < candidates.size(); ++i)
    if (best[i] < best[fastest]) fastest = i;
  return candidates[fastest];
}

}  // namespace quinova
