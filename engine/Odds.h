#pragma once

// The exact odds of a turn, by enumeration over the game's own rules: the
// one engine behind the game's hint key, druvelo-odds and their tests.
//
// The rules look at a card's value and never at its suit, so every question
// here is asked of value counts: how many cards of each value a hand holds, has given up, has
// received, or has not seen. The weight of a set of counts is the number of
// card sets that have them, a product of binomial coefficients.
//
// What the player sees of a turn: the five dealt cards, then the cards it
// receives. The dealer's five are a uniform choice among the cards the
// player has not seen (whatever the order of the deal), and the dealer's
// replacements a uniform choice among the rest. The dealer's rule marks by
// slot, and slots are filled in random order, so every order of the dealer's
// five cards is equally likely.

#include "engine/Headless.h"

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

// How many cards of each value; value v at index v - 1.
using TValueCounts = std::array<int, ValueCount>;

// A set of counts as one number, for tables indexed by counts.
int CountsCode(const TValueCounts& counts);
// An exact fraction, reduced.
mpq_class Fraction(const mpz_class& numerator, const mpz_class& denominator);
// A weight or count as an integer of GMP's, for exact sums and products.
mpz_class Big(std::int64_t value);
TValueCounts CountsOf(const THand& hand);
// The cards the player has seen once the exchange is made: the dealt ones
// and those received.
TValueCounts SeenCounts(const THand& dealt, const THand& final);
int CardCount(const TValueCounts& counts);
// The rules treat the values 2 to 5 alike, and 1 alike with 6: a hand's
// category asks how often each value occurs and, for five different values,
// whether 1 and 6 are both there; the dealer's rule asks only how often.
// The representative of counts under those relabellings: at least as many
// 1s as 6s, and the counts of 2 to 5 in falling order.
TValueCounts CanonicalCounts(TValueCounts counts);

// The bet a player ends the turn on, from the bet placed before the
// exchange, once the cards it received tell whether the turn is favourable
// (its expected gain at a bet of 1 above 0). The gain is the bet times that
// expected gain, so a raise goes all the way or not at all; and the bet
// never goes down.
constexpr std::int32_t BetPlayed(std::int32_t bet, bool favourable) { return favourable ? MaxBet : bet; }

// One exchange seen from the deal: integer weights over a common
// denominator, exact. Ev is Win - Loss at a bet of 1; Raise is the gain of
// a player who raises the bet to MaxBet whenever the cards it received make
// the turn favourable, and keeps the bet of 1 otherwise; Behind is the part
// of Ev from the draws where it keeps the bet; Favourable, by the player's
// final category, is how often it raises.
struct TChoiceOdds {
  std::int64_t Denominator = 0;
  std::int64_t Win = 0, Draw = 0, Loss = 0, Raise = 0, Behind = 0;
  std::array<std::int64_t, RankBest + 1> PlayerFinal{}, DealerFinal{}, Favourable{};
  mpq_class Ev() const;
  mpq_class RaiseValue() const;
  // The gain of the turn for a player who placed `bet` before the
  // exchange and raises to MaxBet after it whenever that gains.
  mpq_class ValueAt(std::int32_t bet) const;
};

// One exchange of a dealt hand: the slots given up (slot s as bit s - 1),
// with its expected gain at a bet of 1 and its value, the turn's expected
// gain, for a player who raises to 5 after the exchange whenever that gains.
struct TExchangeChoice {
  unsigned Slots = 0;
  mpq_class Ev, RaiseValue;
};

// A whole turn at a bet of 1 for one way of playing; probabilities indexed
// by rank 1..7.
struct TTurnOdds {
  mpq_class Win, Draw, Loss;
  std::array<mpq_class, RankBest + 1> PlayerFinal, DealerFinal;
  mpq_class Ev() const { return Win - Loss; }
};

class TExactOdds {
public:
  TExactOdds();

  // The player holds `hand` and gives up `gave` (a part of it, at most
  // three cards); the replacements come from the 19 cards it has not seen.
  const TChoiceOdds& Choice(const TValueCounts& hand, const TValueCounts& gave);
  // The exchange that gains most at a bet of 1, or, with raising, most for
  // a player who raises to 5 after the exchange whenever that gains. Ties go
  // to fewer cards given up, then to lower values.
  TValueCounts BestGave(const TValueCounts& hand, bool raising);
  // Every exchange of up to three cards of a dealt hand, fewer cards first,
  // then in the order of their bitmasks (slot 1 the lowest bit), valued for a
  // player who has placed `bet` before the exchange; and the one worth most
  // to a player who raises when that gains, the first of that order among
  // equals.
  std::vector<TExchangeChoice> Exchanges(const THand& hand, std::int32_t bet);
  static const TExchangeChoice& BestWithRaise(const std::vector<TExchangeChoice>& choices);
  // Every exchange the dealer's rule would make of this hand, over the 120
  // orders of its slots, with how many orders make it.
  const std::vector<std::pair<TValueCounts, int>>& RuleGave(const TValueCounts& hand);

  // The expected gain at a bet of 1 once the exchange is made: the player's
  // final hand and every card it has seen (its first five and those it got).
  mpq_class AfterExchange(const TValueCounts& finalHand, const TValueCounts& seen);
  // Whether that gain is above 0, so that raising to 5 gains.
  bool Favourable(const TValueCounts& finalHand, const TValueCounts& seen);

  TTurnOdds Turn(TStrategy strategy);

  // Every set of five counts a hand can have, with the number of hands.
  const std::vector<std::pair<TValueCounts, std::int64_t>>& Hands() const { return FHands; }
  static std::int64_t HandCount();
  THandRank Rank(const TValueCounts& counts) const { return FRank[CountsCode(counts)]; }

private:
  // The dealer's final category when it is dealt from `unseen` cards and
  // draws its replacements from what is left: weights over DealerDenominator.
  using TDealerOdds = std::array<std::int64_t, RankBest + 1>;
  const TDealerOdds& Dealer(const TValueCounts& unseen);
  static std::int64_t DealerDenominator(int unseenCards);
  // The numerator of AfterExchange over DealerDenominator.
  std::int64_t Edge(const TValueCounts& finalHand, const TValueCounts& unseen);

  std::vector<std::pair<TValueCounts, std::int64_t>> FHands;
  std::vector<THandRank> FRank;
  std::unordered_map<int, std::vector<std::pair<TValueCounts, int>>> FRuleGave;
  std::unordered_map<int, TDealerOdds> FDealer;
  std::unordered_map<std::int64_t, TChoiceOdds> FChoices;
  std::unordered_map<int, TValueCounts> FBestGave[2];
};
