#pragma once

// The whole strategy: the best exchange for every kind of hand, with and
// without raising, and the betting rule that goes with it.

#include "engine/Odds.h"

#include <string>
#include <vector>

// One kind of hand: the hands that the relabellings of CanonicalCounts make
// alike, written as the representative; Gave is the best exchange at a bet of
// 1, RaiseGave the best for a player who raises to 5 after the exchange
// whenever that gains.
struct TStrategyRow {
  TValueCounts Hand;
  THandRank Category = RankNone;
  std::int64_t Hands = 0;
  TValueCounts Gave, RaiseGave;
  mpq_class Ev, RaiseValue;
};

struct TStrategyTable {
  std::vector<TStrategyRow> Rows;
  mpq_class EvBestPlay, EvNeverRaise;
  // By the final category under the best play: how often a turn ends there,
  // and how often, among those, raising to 5 after the exchange gains.
  std::array<mpq_class, RankBest + 1> FinalShare, RaiseShare;
};

// Rows from the best category down.
TStrategyTable MakeStrategy();

// The betting rule in words.
std::string BettingRule(const TStrategyTable& table);
