// How fast the rules run: ranking every possible hand, and one whole turn.
#include "game/Rules.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<THand> AllHands() {
  constexpr int DeckSize = SuitCount * ValueCount;
  std::vector<THand> hands;
  int pick[HandSize];
  for (pick[0] = 0; pick[0] < DeckSize; ++pick[0])
    for (pick[1] = pick[0] + 1; pick[1] < DeckSize; ++pick[1])
      for (pick[2] = pick[1] + 1; pick[2] < DeckSize; ++pick[2])
        for (pick[3] = pick[2] + 1; pick[3] < DeckSize; ++pick[3])
          for (pick[4] = pick[3] + 1; pick[4] < DeckSize; ++pick[4]) {
            THand hand;
            for (int slot = 1; slot <= HandSize; ++slot)
              hand[slot] = TCard{std::uint8_t(pick[slot - 1] / ValueCount + 1),
                                 std::uint8_t(pick[slot - 1] % ValueCount + 1), false};
            hands.push_back(hand);
          }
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
    rules.Deal();
    const auto mark = TRules::SinglesToMark(rules.FPlayerHand);
    for (int slot = 1; slot <= HandSize; ++slot)
      if (mark[slot])
        rules.ToggleCard(TSide::Player, slot);
    rules.PlayerDraw();
    rules.DealerChoose();
    rules.DealerDraw();
    rules.FPlayerRank = TRules::RankHand(rules.FPlayerHand);
    rules.FDealerRank = TRules::RankHand(rules.FDealerHand);
    rules.Settle();
    benchmark::DoNotOptimize(rules.FMoney);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WholeTurn);

} // namespace

BENCHMARK_MAIN();
