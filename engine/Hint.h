#pragma once

// What the hint key tells the player: the exact best play at the two moments
// the player decides, worked out only from what the player knows (its own
// cards, never the dealer's nor the deck's order). Plain text without Qt, so
// that the answer can be worked out on any thread.

#include "engine/Rules.h"

#include <cstdint>
#include <string>

// At the choice of the exchange: the exchange that gains most for a player
// who afterwards raises to 5 exactly when that gains, named card by card in
// the words of the screen reader, or that keeping all five is best.
std::string ExchangeHint(const THand& hand);

// At the second chance to raise, from the five cards dealt and the hand after
// the exchange: raising to 5 when the turn is favourable, keeping the bet
// otherwise, with the expected gain at a bet of 1.
std::string RaiseHint(const THand& dealt, const THand& final, std::int32_t bet);
