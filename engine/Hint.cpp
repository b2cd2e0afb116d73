#include "engine/Hint.h"

#include "engine/CardNames.h"
#include "engine/Odds.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Hundredths = 100;

// The gain to two decimals with its sign, "+0.55" or "-0.12"; a gain that
// rounds to nothing reads "+0.00" rather than "-0.00". Rounded exactly, half
// away from zero: through a double the last digit could depend on the
// processor, since i386's x87 keeps more precision than a double holds.
std::string GainText(const mpq_class& gain) {
  const mpz_class twice = 2 * gain.get_den();
  const mpz_class rounded = (abs(gain.get_num()) * (2 * Hundredths) + gain.get_den()) / twice;
  const int size = static_cast<int>(rounded.get_si());
  char text[32];
  std::snprintf(text, sizeof text, "%c%d.%02d", gain < 0 && size > 0 ? '-' : '+', size / Hundredths,
                size % Hundredths);
  return text;
}

std::string GainClause(const mpq_class& gain) { return ", gain " + GainText(gain) + " per unit bet."; }

// "A", "A and B", "A, B and C".
std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0)
      list += i + 1 == names.size() ? " and " : ", ";
    list += names[i];
  }
  return list;
}

} // namespace

std::string ExchangeHint(const THand& hand) {
  TExactOdds exact;
  const std::vector<TExchangeChoice> exchanges = exact.Exchanges(hand);
  const TExchangeChoice& best = TExactOdds::BestWithRaise(exchanges);
  std::vector<std::string> names;
  for (int slot = 1; slot <= HandSize; ++slot)
    if (best.Slots & (1u << (slot - 1)))
      names.push_back(CardName(hand[slot].Value, hand[slot].Suit));
  const std::string play = names.empty() ? "keep all five" : "exchange " + NameList(names);
  return "Hint: " + play + GainClause(best.RaiseValue);
}

// The bet cannot go down, and a bet at 5 already is as high as a raise
// would take it.
std::string RaiseHint(const THand& dealt, const THand& final, std::int32_t bet) {
  TExactOdds exact;
  const mpq_class gain = exact.AfterExchange(CountsOf(final), SeenCounts(dealt, final));
  const bool raise = gain > 0 && bet < RaisedBet;
  return std::string("Hint: ") +
         (raise ? "raise to " + std::to_string(RaisedBet) : std::string("keep the bet")) + GainClause(gain);
}
