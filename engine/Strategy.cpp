/*
 * Plays every possible hand through the exact odds, groups the hands into one row per kind, and
 * turns the totals into a betting rule in words. MakeStrategy weights each hand by its share of
 * all deals, and BettingRule reads only the finished shares. Everything stays an exact fraction,
 * which the comparisons with 0 and 1 rely on.
 */
#include "engine/Strategy.h"

#include <algorithm>
#include <map>

TStrategyTable MakeStrategy() {
  TExactOdds exact;
  std::map<int, TStrategyRow> rows;
  TStrategyTable table;
  for (const auto& [hand, hands] : exact.Hands()) {
    TStrategyRow& row = rows[CountsCode(CanonicalCounts(hand))];
    // A pair of 2s with 3, 4, 5 counts 6 * 4 * 4 * 4 = 384 hands; the pairs of 3s, 4s and 5s alike
    // join its row, making 1536.
    row.Hands += hands;
    const TValueCounts raiseGave = exact.BestGave(hand, true);
    const TChoiceOdds& raising = exact.Choice(hand, raiseGave);
    const mpq_class share = Fraction(Big(hands), Big(TExactOdds::HandCount()));
    // Only the representative fills in the row, so Gave and RaiseGave refer to the values in Hand.
    if (hand == CanonicalCounts(hand)) {
      row.Hand = hand;
      row.Category = exact.Rank(hand);
      row.Gave = exact.BestGave(hand, false);
      row.Ev = exact.Choice(hand, row.Gave).Ev();
      row.RaiseGave = raiseGave;
      row.RaiseValue = raising.RaiseValue();
    }
    table.EvBestPlay += share * raising.RaiseValue();
    table.EvNeverRaise += share * exact.Choice(hand, exact.BestGave(hand, false)).Ev();
    for (THandRank rank = RankRubbish; rank <= RankBest; ++rank) {
      table.FinalShare[rank] += share * Fraction(Big(raising.PlayerFinal[rank]), Big(raising.Denominator));
      table.RaiseShare[rank] += share * Fraction(Big(raising.Favourable[rank]), Big(raising.Denominator));
    }
  }
  // Until here RaiseShare holds the chance of ending in the category and gaining by a raise;
  // dividing makes it conditional.
  for (THandRank rank = RankRubbish; rank <= RankBest; ++rank) {
    if (table.FinalShare[rank] != 0)
      table.RaiseShare[rank] /= table.FinalShare[rank];
  }
  for (auto& [code, row] : rows)
    table.Rows.push_back(row);
  // Stable, so rows of one category stay in the map's order of codes.
  std::stable_sort(table.Rows.begin(), table.Rows.end(),
                   [](const TStrategyRow& a, const TStrategyRow& b) { return a.Category > b.Category; });
  return table;
}

// The betting rule in words: never raise before the exchange (a raise made
// after it knows more and can always be made then), and after it raise to 5
// exactly when the turn is favourable.
std::string BettingRule(const TStrategyTable& table) {
  std::string always, sometimes;
  // Stops at 0, which the unsigned rank can still hold.
  for (THandRank rank = RankBest; rank >= RankRubbish; --rank) {
    if (table.FinalShare[rank] == 0 || table.RaiseShare[rank] == 0)
      continue;
    std::string& list = table.RaiseShare[rank] == 1 ? always : sometimes;
    list += (list.empty() ? "" : ", ") + std::string(RankName(rank));
  }
  std::string rule = "Never raise before the exchange. After it, raise to 5 with " +
                     (always.empty() ? std::string("no hand") : always);
  if (!sometimes.empty())
    rule += "; with " + sometimes +
            " only when the cards seen make the turn favourable (advise HAND --gave ... --got ... tells)";
  return rule + "; otherwise keep the bet of 1.";
}
