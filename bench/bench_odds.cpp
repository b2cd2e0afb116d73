// How long the exact odds take: a whole turn for each way of exchanging and
// the whole strategy table, each from nothing (no table kept between runs),
// against simulating 100 000 turns with the game's own rules.
#include "engine/Strategy.h"

#include <benchmark/benchmark.h>

namespace {

// The player keeps the bet as it stands after the exchange.
const auto KeepTheBet = [](const THand&, const THand&, std::int32_t bet) { return bet; };

constexpr int SimulatedTurns = 100000;

void ExactTurn(benchmark::State& state) {
  const auto strategy = static_cast<TStrategy>(state.range(0));
  for (auto _ : state) {
    TExactOdds exact;
    benchmark::DoNotOptimize(exact.Turn(strategy).Win);
  }
}
BENCHMARK(ExactTurn)
    ->ArgName("stand_dealer_best")
    ->Arg(int(TStrategy::Stand))
    ->Arg(int(TStrategy::Dealer))
    ->Arg(int(TStrategy::Best))
    ->Unit(benchmark::kMillisecond);

void StrategyTable(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(MakeStrategy().EvBestPlay);
}
BENCHMARK(StrategyTable)->Unit(benchmark::kMillisecond);

// The baseline: the game's rules playing turns by the dealer's rule.
void SimulateTurns(benchmark::State& state) {
  TRules rules;
  std::uint64_t seed = 1;
  rules.FSeedSource = [&seed] { return seed++; };
  for (auto _ : state) {
    for (int turn = 0; turn < SimulatedTurns; ++turn) {
      rules.FBet = 1;
      PlayTurn(rules, TRules::SinglesToMark, KeepTheBet);
    }
    benchmark::DoNotOptimize(rules.FMoney);
  }
}
BENCHMARK(SimulateTurns)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
