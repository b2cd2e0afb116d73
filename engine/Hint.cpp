#include "engine/Hint.h"

#include "engine/Odds.h"

namespace {

constexpr int Hundredths = 100;

// Rounded exactly, half away from zero: through a double the last digit
// could depend on the processor, since i386's x87 keeps more precision than a
// double holds. A gain that rounds to nothing is 0, never "-0".
std::int32_t InHundredths(const mpq_class& gain) {
  const mpz_class rounded = (abs(gain.get_num()) * (2 * Hundredths) + gain.get_den()) / (2 * gain.get_den());
  const auto size = static_cast<std::int32_t>(rounded.get_si());
  return gain < 0 ? -size : size;
}

} // namespace

THint ExchangeHint(const THand& hand, std::int32_t bet) {
  TExactOdds exact;
  const std::vector<TExchangeChoice> exchanges = exact.Exchanges(hand, bet);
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
  const std::int32_t played = BetPlayed(bet, gain > 0);
  THint hint;
  hint.Play = played > bet ? THintPlay::Raise : THintPlay::KeepBet;
  hint.GainHundredths = InHundredths(gain * played);
  return hint;
}
