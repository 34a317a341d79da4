#pragma once
// The programs' one pseudo-random generator: uniform reals in [0, 1) and exact
// bounded whole numbers. It sits in the simulators' inner loops, so every call
// is inline, allocates nothing and takes no lock. Worker threads take their
// own copies split off with jump(), whose streams cannot overlap.

#include <cstdint>

namespace quinova {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0x5eed) { reseed(seed); }

  // A seed taken from the clock, for the one seeding per program run.
  static std::uint64_t clockSeed();

  void reseed(std::uint64_t seed);

  std::uint64_t next64() {
    const std::uint64_t result = rotl(s_[0] + s_[3], 23) + s_[0];
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
  }

  // Uniform in [0, 1), 53 random bits.
  double nextReal() { return static_cast<double>(next64() >> 11) * 0x1.0p-53; }

  // Exactly uniform in 0..n-1 (n >= 1), by multiply and rare rejection.
  std::uint32_t below(std::uint32_t n) {
    std::uint64_t m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(next64() >> 32)) * n;
    auto low = static_cast<std::uint32_t>(m);
    if (low < n) {
      const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
      while (low < threshold) {
        m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(next64() >> 32)) * n;
        low = static_cast<std::uint32_t>(m);
      }
    }
    return static_cast<std::uint32_t>(m >> 32);
  }

  // The lotto draw rule: a whole number 1..n, each equally likely.
  int randomNumber(int n) { return static_cast<int>(below(static_cast<std::uint32_t>(n))) + 1; }

  // low + floor((high - low + 1) * r): the ranking sorts' pivot choice.
  int randomInRange(int low, int high) {
    return low + static_cast<int>(static_cast<double>(high - low + 1) * nextReal());
  }

  // Advances this generator by 2^128 steps; call on a copy to give a worker
  // a stream of its own.
  void jump();

 private:
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t s_[4];
};

}  // namespace quinova
