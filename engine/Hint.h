#pragma once

// What the hint key tells the player: the exact best play at the two moments
// the player decides, worked out only from what the player knows (its own
// cards, never the dealer's nor the deck's order). Plain facts without Qt, so
// that the answer can be worked out on any thread; the window words them in
// the player's language.

#include "engine/Rules.h"

#include <cstdint>
#include <vector>

enum class THintPlay { KeepAll, Exchange, Raise, KeepBet };

struct THint {
  THintPlay Play = THintPlay::KeepAll;
  // With Exchange: the cards to give up, left to right.
  std::vector<TCard> Cards;
  // What the turn gains on average for a player who follows the advice, in
  // money and in hundredths: the bet already placed and any raise counted,
  // as the money label will count them after the showdown. 55 is +0.55; a
  // gain that rounds to nothing is 0, read "+0.00".
  std::int32_t GainHundredths = 0;
};

// At the choice of the exchange, with `bet` placed so far: the exchange that
// gains most for a player who afterwards raises to 5 exactly when that
// gains, or that keeping all five is best. A bet raised already weighs the
// turns that go badly more, so the answer can differ from one bet to another.
THint ExchangeHint(const THand& hand, std::int32_t bet);

// At the second chance to raise, from the five cards dealt and the hand after
// the exchange: raising to 5 when the turn is favourable, keeping the bet
// otherwise.
THint RaiseHint(const THand& dealt, const THand& final, std::int32_t bet);
