#pragma once
// Which inner loop the lotto simulator runs. A processor that offers an
// instruction does not always run it fast (bit deposit is microcoded, and
// slower than the portable loop, on some older processors), so the choice is
// made by timing each loop the processor can run, once per game, at first
// use.

#include <functional>
#include <vector>

namespace quinova {

// Best: the fastest measured of the others. ByteMasks counts 64 numbers at
// once (AVX-512 with bit deposit), Deposit selects each number with one bit
// deposit, Portable runs anywhere. All draw and count the same drawings.
enum class KernelPath { Best, ByteMasks, Deposit, Portable };

// "byte masks", "bit deposit", "portable" ("best" for Best).
const char* kernelPathName(KernelPath path);

// The loops this processor can run, Portable last.
std::vector<KernelPath> availableKernelPaths();

// The candidate with the least time over `rounds` interleaved measurements
// (each candidate's best round counts, so a busy moment elsewhere does not
// decide); on a tie the earlier candidate. `secondsFor` times one round.
KernelPath fastestKernelPath(const std::vector<KernelPath>& candidates,
                             const std::function<double(KernelPath)>& secondsFor, int rounds = 5);

}  // namespace quinova
