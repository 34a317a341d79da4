/*
 * Fills the four state words from one seed and moves a xoshiro256++ generator far ahead in its
 * sequence.
 */
#include "core/random_source.h"

#include <chrono>

namespace quinova {

namespace {

// Spreads a single seed over the generator's state.
std::uint64_t splitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

std::uint64_t RandomSource::clockSeed() {
  return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void RandomSource::reseed(std::uint64_t seed) {
  // splitMix advances seed by reference, so the four words differ; an all-zero state would stay
  // zero forever.
  for (auto& word : s_) word = splitMix(seed);
}

void RandomSource::jump() {
  static const std::uint64_t kJump[] = {0x180ec6d33cfd0abaULL, 0xd5a61266f0c9392cULL, 0xa9582618e03fc9aaULL,
                                        0x39abdc4529b1661cULL};
  std::uint64_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  for (std::uint64_t word : kJump) {
    for (int b = 0; b < 64; ++b) {
      if (word & (std::uint64_t{1} << b)) {
        s0 ^= s_[0];
        s1 ^= s_[1];
        s2 ^= s_[2];
        s3 ^= s_[3];
      }
      // Steps on every bit, set or not, so each XOR takes the state at its own distance.
      next64();
    }
  }
  s_[0] = s0;
  s_[1] = s1;
  s_[2] = s2;
  s_[3] = s3;
}

}  // namespace quinova
