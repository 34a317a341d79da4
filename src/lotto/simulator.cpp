#include "lotto/simulator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "core/number_format.h"
#include "lotto/lotto_texts.h"

namespace quinova {

namespace {

using Wide = unsigned __int128;

// A game's drawing rule as constants, so that every loop below is fixed and
// unrolled. Drawn numbers are 1..kHigh; kExtraHigh is zentarix's separate
// drum (0: none). kPerValue drawings share one 64-bit random value when
// their combined range fits.
struct ZentaraRule {
  static constexpr int kHigh = 52, kDrawn = 5, kCounted = 5, kExtraHigh = 52, kPerValue = 1;
};
struct VrLottoRule {
  static constexpr int kHigh = 59, kDrawn = 7, kCounted = 6, kExtraHigh = 0, kPerValue = 1;
};
struct PentaraRule {
  static constexpr int kHigh = 39, kDrawn = 5, kCounted = 5, kExtraHigh = 0, kPerValue = 2;
};

// One drawing as ranks: position j takes the rank[j]-th (0-based) number not
// yet placed, so the positions are distinct by construction.
template <class Rule>
struct Ranks {
  std::uint32_t rank[Rule::kDrawn];
  std::uint32_t extra;  // 0-based extra ball
};

template <class Rule>
constexpr std::uint64_t outcomesPerDrawing() {
  std::uint64_t p = 1;
  for (int j = 0; j < Rule::kDrawn; ++j) p *= static_cast<std::uint64_t>(Rule::kHigh - j);
  if constexpr (Rule::kExtraHigh > 0) p *= static_cast<std::uint64_t>(Rule::kExtraHigh);
  return p;
}

template <class Rule, int M>
constexpr std::uint64_t outcomes() {
  std::uint64_t p = 1;
  for (int m = 0; m < M; ++m) p *= outcomesPerDrawing<Rule>();
  return p;
}

// M drawings out of one 64-bit value x. Multiplying x by the ranges one after
// the other peels off the digits of floor(x * P / 2^64) in mixed radix (P the
// product of the ranges), and the low word left at the end is x * P mod 2^64.
// Rejecting a low word below 2^64 mod P is the exact bounded draw: every one
// of the P outcomes is equally likely. P stays far below 2^64, so a value is
// rejected about once in ten million.
template <class Rule, int M>
inline void drawRanks(RandomSource& random, Ranks<Rule> (&out)[M]) {
  constexpr std::uint64_t kAll = outcomes<Rule, M>();
  static_assert(kAll / outcomesPerDrawing<Rule>() == outcomes<Rule, M - 1>(), "ranges overflow 64 bits");
  constexpr std::uint64_t kReject = (0 - kAll) % kAll;
  // The low word before range j is x times the ranges before it, mod 2^64,
  // so every digit can be had from x directly: the digits come out side by
  // side instead of one after the other.
  constexpr auto kBefore = [] {
    std::array<std::uint64_t, M*(Rule::kDrawn + 1)> before{};
    std::uint64_t p = 1;
    std::size_t i = 0;
    for (int m = 0; m < M; ++m) {
      for (int j = 0; j < Rule::kDrawn; ++j) {
        before[i++] = p;
        p *= static_cast<std::uint64_t>(Rule::kHigh - j);
      }
      before[i++] = p;
      if (Rule::kExtraHigh > 0) p *= static_cast<std::uint64_t>(Rule::kExtraHigh);
    }
    return before;
  }();
  const auto digit = [](std::uint64_t x, std::uint64_t before, std::uint64_t range) {
    return static_cast<std::uint32_t>((static_cast<Wide>(x * before) * range) >> 64);
  };
  for (;;) {
    const std::uint64_t x = random.next64();
    if (__builtin_expect(x * kAll < kReject, 0)) continue;
    std::size_t i = 0;
    for (int m = 0; m < M; ++m) {
#pragma GCC unroll 8
      for (int j = 0; j < Rule::kDrawn; ++j)
        out[m].rank[j] = digit(x, kBefore[i++], static_cast<std::uint64_t>(Rule::kHigh - j));
      if constexpr (Rule::kExtraHigh > 0)
        out[m].extra = digit(x, kBefore[i], static_cast<std::uint64_t>(Rule::kExtraHigh));
      else
        out[m].extra = 0;
      ++i;
    }
    return;
  }
}

// For each byte value and r, the position of its r-th set bit.
constexpr auto kSelectInByte = [] {
  std::array<std::array<std::uint8_t, 8>, 256> table{};
  for (unsigned v = 0; v < 256; ++v) {
    unsigned r = 0;
    for (unsigned bit = 0; bit < 8; ++bit)
      if ((v >> bit) & 1u) table[v][r++] = static_cast<std::uint8_t>(bit);
  }
  return table;
}();

// The bit of the r-th (0-based) set bit of v, the r-th number still free,
// without special instructions: byte counts added up in parallel find the
// byte, a table the bit within it.
struct PortableSelect {
  static std::uint64_t bit(std::uint64_t v, unsigned r) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
    std::uint64_t s = v - ((v >> 1) & 0x5555555555555555ULL);
    s = (s & 0x3333333333333333ULL) + ((s >> 2) & 0x3333333333333333ULL);
    s = ((s + (s >> 4)) & 0x0f0f0f0f0f0f0f0fULL) * kOnes;  // byte i: set bits in bytes 0..i
    // Bytes whose running count is still <= r lie before the wanted one.
    const std::uint64_t before = ((r * kOnes | kHighs) - s) & kHighs;
    const unsigned byte = static_cast<unsigned>(((before >> 7) * kOnes) >> 56);
    const unsigned below = byte == 0 ? 0u : static_cast<unsigned>((s >> (8 * byte - 8)) & 0xff);
    const unsigned bits = static_cast<unsigned>((v >> (8 * byte)) & 0xff);
    return std::uint64_t{1} << (8 * byte + kSelectInByte[bits][r - below]);
  }
};

#if defined(__x86_64__)
// Parallel bit deposit does the same in one instruction. Written as inline
// assembly so that the rest of the build keeps the baseline instruction set;
// only run where the processor reports BMI2.
struct DepositSelect {
  static std::uint64_t bit(std::uint64_t v, unsigned r) {
    std::uint64_t result;
    asm("pdep %2, %1, %0" : "=r"(result) : "r"(std::uint64_t{1} << r), "rm"(v));
    return result;
  }
};
#else
using DepositSelect = PortableSelect;
#endif

bool processorRuns(KernelPath path) {
  const std::vector<KernelPath> paths = availableKernelPaths();
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// Bits 1..kHigh: a number's bit is its own value.
template <class Rule>
constexpr std::uint64_t kAllNumbers = ((std::uint64_t{1} << Rule::kHigh) - 1) << 1;

template <class Rule, class Select>
inline void placeNumbers(const Ranks<Rule>& r, int (&numbers)[Rule::kDrawn]) {
  std::uint64_t free = kAllNumbers<Rule>;
  for (int j = 0; j < Rule::kDrawn; ++j) {
    const std::uint64_t b = Select::bit(free, r.rank[j]);
    free ^= b;
    numbers[j] = std::countr_zero(b);
  }
}

// The counted numbers of a drawing as bits. hexavix's bonus is drawn (its
// rank is part of the random value) and not counted, so it is not placed.
template <class Rule, class Select>
inline std::uint64_t countedNumbers(const Ranks<Rule>& r) {
  std::uint64_t free = kAllNumbers<Rule>;
#pragma GCC unroll 8
  for (int j = 0; j < Rule::kCounted; ++j) free ^= Select::bit(free, r.rank[j]);
  return free ^ kAllNumbers<Rule>;
}

template <class Rule, class Select>
inline void tallyDrawing(const Ranks<Rule>& r, std::uint32_t* tallies) {
  std::uint64_t free = kAllNumbers<Rule>;
#pragma GCC unroll 8
  for (int j = 0; j < Rule::kCounted; ++j) {
    const std::uint64_t b = Select::bit(free, r.rank[j]);
    free ^= b;
    ++tallies[std::countr_zero(b)];
  }
  if constexpr (Rule::kExtraHigh > 0) ++tallies[Rule::kHigh + 2 + r.extra];
}

// Drawings [0, drawings) in groups of kPerValue, then one by one.
template <class Rule, class Each>
inline void forEachDrawing(RandomSource& random, std::uint32_t drawings, Each&& each) {
  std::uint32_t d = 0;
  if constexpr (Rule::kPerValue > 1) {
    for (; d + Rule::kPerValue <= drawings; d += Rule::kPerValue) {
      Ranks<Rule> r[Rule::kPerValue];
      drawRanks<Rule, Rule::kPerValue>(random, r);
      for (int m = 0; m < Rule::kPerValue; ++m) each(r[m]);
    }
  }
  for (; d < drawings; ++d) {
    Ranks<Rule> r[1];
    drawRanks<Rule, 1>(random, r);
    each(r[0]);
  }
}

// Main numbers at 0..N, then zentarix's extra balls at N + 1 + e.
template <class Rule>
constexpr std::size_t kTallySize =
    static_cast<std::size_t>(Rule::kHigh + 1 + (Rule::kExtraHigh > 0 ? Rule::kExtraHigh + 1 : 0));

template <class Rule>
class DepositKernel final : public SimulationKernel {
 public:
  std::size_t tallySize() const override { return kTallySize<Rule>; }

  void simulate(RandomSource& random, std::uint32_t drawings, void* workspace) const override {
    auto* tallies = static_cast<std::uint32_t*>(workspace);
    RandomSource local = random;  // kept in registers across the loop
    forEachDrawing<Rule>(local, drawings,
                         [&](const Ranks<Rule>& r) { tallyDrawing<Rule, DepositSelect>(r, tallies); });
    random = local;
  }
};

#if defined(__x86_64__)
// The same drawings, counted 64 numbers at a time: each drawing's bits become
// bytes of 0 or -1 that are subtracted from 64 byte counters, emptied into the
// tallies before any can pass 255.
#define QUINOVA_BYTE_MASKS __attribute__((target("avx512f,avx512bw")))

template <class Rule>
QUINOVA_BYTE_MASKS inline __attribute__((always_inline)) __m512i countDrawing(__m512i counters,
                                                                              const Ranks<Rule>& r,
                                                                              std::uint32_t* tallies) {
  if constexpr (Rule::kExtraHigh > 0) ++tallies[Rule::kHigh + 2 + r.extra];
  return _mm512_sub_epi8(counters, _mm512_movm_epi8(countedNumbers<Rule, DepositSelect>(r)));
}

template <class Rule>
QUINOVA_BYTE_MASKS void simulateByteMasks(RandomSource& random, std::uint32_t drawings,
                                          std::uint32_t* tallies) {
  constexpr std::uint32_t kChunk = 254;  // a multiple of every kPerValue
  RandomSource local = random;
  alignas(64) std::uint8_t lanes[64];
  for (std::uint32_t done = 0; done < drawings;) {
    const std::uint32_t chunk = std::min(drawings - done, kChunk);
    __m512i counters = _mm512_setzero_si512();
    std::uint32_t d = 0;
    if constexpr (Rule::kPerValue > 1) {
      for (; d + Rule::kPerValue <= chunk; d += Rule::kPerValue) {
        Ranks<Rule> r[Rule::kPerValue];
        drawRanks<Rule, Rule::kPerValue>(local, r);
        for (int m = 0; m < Rule::kPerValue; ++m) counters = countDrawing<Rule>(counters, r[m], tallies);
      }
    }
    for (; d < chunk; ++d) {
      Ranks<Rule> r[1];
      drawRanks<Rule, 1>(local, r);
      counters = countDrawing<Rule>(counters, r[0], tallies);
    }
    _mm512_store_si512(lanes, counters);
    for (int i = 1; i <= Rule::kHigh; ++i) tallies[i] += lanes[i];
    done += chunk;
  }
  random = local;
}

template <class Rule>
class ByteMaskKernel final : public SimulationKernel {
 public:
  std::size_t tallySize() const override { return kTallySize<Rule>; }
  void simulate(RandomSource& random, std::uint32_t drawings, void* workspace) const override {
    auto* tallies = static_cast<std::uint32_t*>(workspace);
    simulateByteMasks<Rule>(random, drawings, tallies);
  }
};
#endif

template <class Rule>
class PortableKernel final : public SimulationKernel {
 public:
  std::size_t tallySize() const override { return kTallySize<Rule>; }
  void simulate(RandomSource& random, std::uint32_t drawings, void* workspace) const override {
    auto* tallies = static_cast<std::uint32_t*>(workspace);
    RandomSource local = random;
    forEachDrawing<Rule>(local, drawings,
                         [&](const Ranks<Rule>& r) { tallyDrawing<Rule, PortableSelect>(r, tallies); });
    random = local;
  }
};

template <class Rule>
std::unique_ptr<SimulationKernel> kernelOnPath(KernelPath path) {
#if defined(__x86_64__)
  if (path == KernelPath::ByteMasks && processorRuns(path)) return std::make_unique<ByteMaskKernel<Rule>>();
#endif
  if (path == KernelPath::Deposit && processorRuns(path)) return std::make_unique<DepositKernel<Rule>>();
  return std::make_unique<PortableKernel<Rule>>();
}

// One round of the measurement: a few thousand drawings, a fraction of a
// millisecond on any path.
template <class Rule>
double secondsForRound(KernelPath path) {
  constexpr std::uint32_t kDrawings = 4000;
  const auto kernel = kernelOnPath<Rule>(path);
  std::vector<std::uint32_t> tallies(kernel->tallySize(), 0);
  RandomSource random(12345);
  const auto begin = std::chrono::steady_clock::now();
  kernel->simulate(random, kDrawings, tallies.data());
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(end - begin).count();
}

template <class Rule>
KernelPath measuredPath() {
  // Thread-safe, once per game: the first window or benchmark pays the
  // few milliseconds.
  static const KernelPath chosen = fastestKernelPath(availableKernelPaths(), secondsForRound<Rule>);
  return chosen;
}

template <class Rule>
std::unique_ptr<SimulationKernel> kernelFor(KernelPath path) {
  return kernelOnPath<Rule>(path == KernelPath::Best ? measuredPath<Rule>() : path);
}

template <class Rule>
SimulatedDrawing drawWith(RandomSource& random) {
  Ranks<Rule> r[1];
  drawRanks<Rule, 1>(random, r);
  int numbers[Rule::kDrawn];
  placeNumbers<Rule, PortableSelect>(r[0], numbers);
  SimulatedDrawing drawing;
  for (int j = 0; j < Rule::kDrawn; ++j) drawing.numbers[static_cast<std::size_t>(j)] = numbers[j];
  drawing.drawn = Rule::kDrawn;
  drawing.counted = Rule::kCounted;
  drawing.extra = Rule::kExtraHigh > 0 ? static_cast<int>(r[0].extra) + 1 : 0;
  return drawing;
}

std::int32_t narrow(std::int64_t v) {
  return static_cast<std::int32_t>(v);
}

}  // namespace

std::int64_t simulationCap(const GameProfile& profile) {
  return lottoTexts(profile).simulationCap;
}

SimulationState emptySimulationState(const GameProfile& profile) {
  SimulationState state;
  state.simMainCount.assign(static_cast<std::size_t>(profile.highNumber) + 1, 0);
  if (profile.hasSeparateExtraBall())
    state.simExtraCount.assign(static_cast<std::size_t>(profile.extraHigh) + 1, 0);
  return state;
}

SimulatedDrawing drawSimulatedDrawing(const GameProfile& profile, RandomSource& random) {
  switch (profile.id) {
    case GameId::Zentarix:
      return drawWith<ZentaraRule>(random);
    case GameId::Hexavix:
      return drawWith<VrLottoRule>(random);
    default:
      return drawWith<PentaraRule>(random);
  }
}

void SimulateDrawing(SimulationState& state, const GameProfile& profile, RandomSource& random) {
  const SimulatedDrawing drawing = drawSimulatedDrawing(profile, random);
  for (int j = 0; j < drawing.counted; ++j)
    ++state.simMainCount[static_cast<std::size_t>(drawing.numbers[j])];
  if (drawing.extra > 0) ++state.simExtraCount[static_cast<std::size_t>(drawing.extra)];
  ++state.simCount;
}

std::unique_ptr<SimulationKernel> makeLottoKernel(const GameProfile& profile, KernelPath path) {
  switch (profile.id) {
    case GameId::Zentarix:
      return kernelFor<ZentaraRule>(path);
    case GameId::Hexavix:
      return kernelFor<VrLottoRule>(path);
    default:
      return kernelFor<PentaraRule>(path);
  }
}

KernelPath chosenKernelPath(const GameProfile& profile) {
  switch (profile.id) {
    case GameId::Zentarix:
      return measuredPath<ZentaraRule>();
    case GameId::Hexavix:
      return measuredPath<VrLottoRule>();
    default:
      return measuredPath<PentaraRule>();
  }
}

LottoSimulator::LottoSimulator(const GameProfile& profile, RandomSource& random, Options options)
    : profile_(profile),
      random_(random),
      session_(makeLottoKernel(profile, options.path), random,
               {options.cap > 0 ? options.cap : simulationCap(profile), options.threads, kSimulationBatch}),
      state_(emptySimulationState(profile)) {}

LottoSimulator::StartResult LottoSimulator::StartSimulation() {
  StartResult result;
  const SimulationSession::Started started = session_.start();
  if (!started.started) return result;  // Start is disabled in the other states
  if (started.restarted) {
    // Everything back to zero. pentavix leaves Games as it is.
    state_ = emptySimulationState(profile_);
    result.reset = true;
    result.gamesText = lottoTexts(profile_).restartGamesText;
  }
  result.started = true;
  return result;
}

ControlledRun::Started LottoSimulator::startRun() {
  const StartResult result = StartSimulation();
  return {result.started, result.gamesText, session_.startFailed()};
}

bool LottoSimulator::ContinueSimulation() {
  return session_.continueRun();
}

void LottoSimulator::StopSimulation() {
  session_.stop();
}

LottoSimulator::Tick LottoSimulator::poll() {
  const Tick tick = session_.poll();
  if (tick.finished) finishRun(tick.capped);
  return tick;
}

void LottoSimulator::finishRun(bool capped) {
  const std::vector<std::int64_t> tallies = session_.tallies();
  const auto n = static_cast<std::size_t>(profile_.highNumber);
  for (std::size_t i = 1; i <= n; ++i) state_.simMainCount[i] = narrow(tallies[i]);
  for (std::size_t e = 1; e < state_.simExtraCount.size(); ++e)
    state_.simExtraCount[e] = narrow(tallies[n + 1 + e]);
  state_.simCount = narrow(session_.count());
  state_.simCapReached = capped;
  RankSimulation(state_, profile_, random_);
}

void RankSimulation(SimulationState& state, const GameProfile& profile, RandomSource& random) {
  const auto rank = [&](const std::vector<std::int32_t>& counts, std::vector<NumberCount>& ranking) {
    const int n = static_cast<int>(counts.size()) - 1;
    ranking.assign(counts.size(), {});
    for (int i = 1; i <= n; ++i)
      ranking[static_cast<std::size_t>(i)] = {i, counts[static_cast<std::size_t>(i)]};
    SortByTimesDrawn(ranking, 1, n, random);
  };
  rank(state.simMainCount, state.simRanking);
  if (profile.hasSeparateExtraBall()) rank(state.simExtraCount, state.simExtraRanking);
}

LottoView simulationResultsView(const GameProfile& profile, const SimulationState& state,
                                const LottoStatistics& stats) {
  LottoView view;
  const LottoTexts& texts = lottoTexts(profile);
  view.title = texts.simulationTitle;
  view.hint = texts.simulationHint;
  if (state.simRanking.size() < 2) return view;
  // The Won column: plain digits in zentarix, "#,###,###" in the others,
  // exactly as the history ranking writes it.
  showRankingInto(view, profile, state.simRanking, stats);
  if (profile.hasSeparateExtraBall() && state.simExtraRanking.size() >= 2) {
    view.ballLabels.push_back(plainDigits(state.simExtraRanking.back().number));
    view.list2 = rankingRows(profile, state.simExtraRanking, stats.extraTally);
  }
  return view;
}

}  // namespace quinova
