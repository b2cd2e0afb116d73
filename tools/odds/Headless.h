#pragma once

// The rules run without a window: every possible hand, and whole turns in
// the game's own order. Shared by druvelo-odds and the rules' benchmark.

#include "game/Rules.h"

#include <cstdint>

// Every hand of five out of the 24 cards, once each.
template <class TVisit> void ForEveryHand(TVisit&& visit) {
  constexpr int DeckSize = SuitCount * ValueCount;
  THand hand;
  int pick[HandSize];
  auto card = [](int index) {
    return TCard{static_cast<std::uint8_t>(index / ValueCount + 1),
                 static_cast<std::uint8_t>(index % ValueCount + 1), false};
  };
  for (pick[0] = 0; pick[0] < DeckSize; ++pick[0])
    for (pick[1] = pick[0] + 1; pick[1] < DeckSize; ++pick[1])
      for (pick[2] = pick[1] + 1; pick[2] < DeckSize; ++pick[2])
        for (pick[3] = pick[2] + 1; pick[3] < DeckSize; ++pick[3])
          for (pick[4] = pick[3] + 1; pick[4] < DeckSize; ++pick[4]) {
            for (int slot = 1; slot <= HandSize; ++slot)
              hand[slot] = card(pick[slot - 1]);
            visit(hand);
          }
}

// How the player marks cards in a headless turn: none, or by the dealer's rule.
enum class TStrategy { Stand, Dealer };

// Deal; the player's marks; the player's exchange; the dealer's choice and
// exchange; both hands ranked; the bet settled. The bet is set by the caller.
inline void PlayTurn(TRules& rules, TStrategy strategy) {
  rules.Deal();
  if (strategy == TStrategy::Dealer) {
    const auto mark = TRules::SinglesToMark(rules.FPlayerHand);
    for (int slot = 1; slot <= HandSize; ++slot)
      if (mark[slot])
        rules.ToggleCard(TSide::Player, slot);
  }
  rules.PlayerDraw();
  rules.DealerChoose();
  rules.DealerDraw();
  rules.FPlayerRank = TRules::RankHand(rules.FPlayerHand);
  rules.FDealerRank = TRules::RankHand(rules.FDealerHand);
  rules.Settle();
}
