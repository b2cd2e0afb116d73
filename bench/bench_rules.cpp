// How fast the rules run: ranking every possible hand, and one whole turn.
#include "engine/Headless.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The player keeps the bet as it stands after the exchange.
const auto KeepTheBet = [](const THand&, const THand&, std::int32_t bet) { return bet; };

std::vector<THand> AllHands() {
  std::vector<THand> hands;
  ForEveryHand([&hands](const THand& hand) { hands.push_back(hand); });
  return hands;
}

void RankAllHands(benchmark::State& state) {
  const std::vector<THand> hands = AllHands();
  for (auto _ : state) {
    unsigned sum = 0;
    for (const THand& hand : hands)
      sum += TRules::RankHand(hand);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(hands.size()));
}
BENCHMARK(RankAllHands);

// Deal, the player's exchange by the dealer's rule, the dealer's turn, the
// ranking and the settlement.
void WholeTurn(benchmark::State& state) {
  TRules rules;
  std::uint64_t seed = 1;
  rules.FSeedSource = [&seed] { return seed++; };
  rules.FBet = 1;
  for (auto _ : state) {
    PlayTurn(rules, TRules::SinglesToMark, KeepTheBet);
    benchmark::DoNotOptimize(rules.FMoney);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WholeTurn);

} // namespace

BENCHMARK_MAIN();
