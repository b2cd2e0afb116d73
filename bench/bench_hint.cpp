// What the hint key costs: the exact answer for one hand, counted from
// nothing as every hint is, in the two phases it answers in, for the hands
// that cost most. The budget it is held against is the 20 ms tick; since the
// dearest answers take a quarter of it and more, the game works them out on
// a thread of its own, so that no tick waits for one.
#include "engine/Hint.h"
#include "tests/hands.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// The dearest kinds of hand at the choice of the exchange, found by timing
// the answer for one hand of each of the 25 kinds that CanonicalCounts
// tells apart: five different values with 1 and 6, two pairs, a pair of
// 2s beside other middle values; and a cheap one, four of a kind.
const std::vector<std::vector<int>> ExchangeHands = {
    {1, 2, 3, 4, 6}, {1, 1, 2, 2, 3}, {2, 2, 3, 3, 4}, {2, 2, 3, 4, 5}, {3, 3, 3, 3, 4}};

void HintExchange(benchmark::State& state) {
  const THand hand = HandOf(ExchangeHands[state.range(0)]);
  for (auto _ : state)
    benchmark::DoNotOptimize(ExchangeHint(hand, 1));
}
BENCHMARK(HintExchange)
    ->DenseRange(0, static_cast<int>(ExchangeHands.size()) - 1)
    ->Unit(benchmark::kMillisecond);

// At the second chance to raise the answer needs the dealer's odds for one
// set of unseen cards; the most unseen cards, after an exchange of none,
// cost most.
struct TRaiseCase {
  std::vector<int> Dealt;
  std::vector<int> Final;
};
const std::vector<TRaiseCase> RaiseHands = {{{1, 2, 3, 4, 6}, {1, 2, 3, 4, 6}},
                                            {{2, 2, 3, 4, 5}, {2, 2, 3, 4, 5}},
                                            {{1, 2, 3, 4, 6}, {2, 3, 4, 6, 5}}};

void HintRaise(benchmark::State& state) {
  const TRaiseCase& row = RaiseHands[state.range(0)];
  const THand dealt = HandOf(row.Dealt);
  THand final = HandOf(row.Final);
  // A received card is one the player did not hold.
  for (TCard& card : final.Cards)
    if (card.Suit == 1 && std::find(row.Dealt.begin(), row.Dealt.end(), card.Value) == row.Dealt.end())
      card.Suit = SuitCount;
  for (auto _ : state)
    benchmark::DoNotOptimize(RaiseHint(dealt, final, 1));
}
BENCHMARK(HintRaise)->DenseRange(0, static_cast<int>(RaiseHands.size()) - 1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
