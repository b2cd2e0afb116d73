#include "engine/Hint.h"

#include "engine/Odds.h"

#include <cmath>

namespace {

constexpr int Hundredths = 100;

long InHundredths(const mpq_class& gain) { return std::lround(gain.get_d() * Hundredths); }

} // namespace

THint ExchangeHint(const THand& hand) {
  TExactOdds exact;
  const std::vector<TExchangeChoice> exchanges = exact.Exchanges(hand);
  const TExchangeChoice& best = TExactOdds::BestWithRaise(exchanges);
  THint hint;
  for (int slot = 1; slot <= HandSize; ++slot)
    if (best.Slots & (1u << (slot - 1)))
      hint.Cards.push_back(hand[slot]);
  hint.Play = hint.Cards.empty() ? THintPlay::KeepAll : THintPlay::Exchange;
  hint.GainHundredths = InHundredths(best.RaiseValue);
  return hint;
}

// The bet cannot go down, and a bet at 5 already is as high as a raise
// would take it.
THint RaiseHint(const THand& dealt, const THand& final, std::int32_t bet) {
  TExactOdds exact;
  const mpq_class gain = exact.AfterExchange(CountsOf(final), SeenCounts(dealt, final));
  THint hint;
  hint.Play = gain > 0 && bet < MaxBet ? THintPlay::Raise : THintPlay::KeepBet;
  hint.GainHundredths = InHundredths(gain);
  return hint;
}
