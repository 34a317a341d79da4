#pragma once
// The exact chances of the patterns players look at, for a fair drawing,
// worked out by counting rather than by simulation.
//
// Lotto (k distinct numbers of low .. low + N - 1, every k-set equally likely):
// - odd/even and low/high splits are hypergeometric;
// - the sum comes from a dynamic-programming count of the k-sets by their sum;
// - consecutive pairs: a k-set made of r runs of neighbouring numbers has
//   k - r consecutive pairs, and C(k - 1, r - 1) C(N - k + 1, r) k-sets have r
//   runs (the runs' lengths compose k; the gaps between them are placed among
//   the N - k numbers left out);
// - repeats from the previous drawing: hypergeometric, k of N again.
// Digit games (each digit 0..9 independent and uniform): the sum of the digits
// by convolution, odd/even and low/high binomial with 1/2, box groups by
// counting the 10^digits straights.
//
// Each vector holds the chance of every value from 0 upwards (a sum's vector
// starts at sum 0 too; the sums no k-set reaches have chance 0).

#include <string>
#include <vector>

namespace quinova {

// C(n, k) in floating point; 0 outside 0 <= k <= n.
double choose(int n, int k);

// The chance of i successes, i = 0 .. draws, when `draws` are taken without
// replacement from `population` holding `successes`.
std::vector<double> hypergeometricChances(int population, int successes, int draws);

// Binomial(trials, 1/2): i = 0 .. trials.
std::vector<double> halfBinomialChances(int trials);

// The sum of k distinct numbers of low .. low + poolSize - 1: index = sum.
std::vector<double> lottoSumChances(int low, int poolSize, int k);

// Consecutive pairs (both i and i + 1 drawn) among k of N: index 0 .. k - 1.
std::vector<double> consecutivePairChances(int poolSize, int k);

// The sum of `digits` independent digits 0..9: index 0 .. 9 * digits.
std::vector<double> digitSumChances(int digits);

// Box groups, as players call them: how the digits of a straight repeat.
// Three digits: single (all differ, a 6-way box), double, triple. Four: single
// (24-way), double (12-way), double double (6-way), triple (4-way), quad.
int boxGroupCount(int digits);
std::string boxGroupName(int digits, int group);
// The group of a drawing's digits.
int boxGroupOf(const int* digits, int count);
std::vector<double> boxGroupChances(int digits);

}  // namespace quinova
