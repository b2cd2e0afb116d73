#pragma once

// The rules run without a window: every possible hand, and whole turns in
// the game's own order. Shared by the exact odds, druvelo-odds and the
// rules' benchmark.

#include "engine/Rules.h"

#include <array>
#include <cstdint>
#include <string_view>

// Every hand of five out of the 24 cards, once each.
template <class TVisit> void ForEveryHand(TVisit&& visit) {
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

// How the player chooses the cards to exchange in a headless turn: none, by
// the dealer's rule, or the exchange that gains most (known exactly).
enum class TStrategy { Stand, Dealer, Best };
constexpr std::array<std::string_view, 3> StrategyNames = {"stand", "dealer", "best"};

// The strategy named on the command line; false for an unknown name.
inline bool ParseStrategy(std::string_view name, TStrategy& strategy) {
  for (std::size_t i = 0; i < StrategyNames.size(); ++i)
    if (name == StrategyNames[i]) {
      strategy = static_cast<TStrategy>(i);
      return true;
    }
  return false;
}

// The slots 1..5 the player marks.
using TMarks = std::array<bool, HandSize + 1>;

// Deal; the player's marks, chosen from the dealt hand; the player's
// exchange; the second chance to raise, which answers the bet from the dealt
// hand, the hand after the exchange and the bet so far; the dealer's choice
// and exchange; both hands ranked; the bet settled. The bet is set by the
// caller.
template <class TChoose, class TRaise> void PlayTurn(TRules& rules, TChoose&& choose, TRaise&& raise) {
  rules.Deal();
  const THand dealt = rules.FPlayerHand;
  const TMarks mark = choose(dealt);
  for (int slot = 1; slot <= HandSize; ++slot)
    if (mark[slot])
      rules.ToggleCard(TSide::Player, slot);
  rules.PlayerDraw();
  rules.FBet = raise(dealt, static_cast<const THand&>(rules.FPlayerHand), rules.FBet);
  rules.DealerChoose();
  rules.DealerDraw();
  rules.RankAndSettle();
}
