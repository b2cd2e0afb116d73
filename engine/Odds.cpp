#include "engine/Odds.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <span>

namespace {

constexpr int UnseenAtDeal = DeckSize - HandSize;
// A value's count runs from 0 to 4, so it is one digit in base 5; six digits give 5^6 = 15625
// codes.
constexpr int CodeBase = SuitCount + 1;
constexpr int CodeCount = CodeBase * CodeBase * CodeBase * CodeBase * CodeBase * CodeBase;
// The dealer's replacements are counted as ordered draws of three cards, of
// which it takes as many as it gave up: one denominator for every exchange.
constexpr int DealerDraws = MaxMarks;
constexpr int SlotOrders = 1 * 2 * 3 * 4 * 5;

std::int64_t Binomial(int n, int k) {
  if (k < 0 || k > n)
    return 0;
  std::int64_t result = 1;
  // Multiplying before dividing keeps each division exact, as the result after step i is C(n - k +
  // i, i). C(5,2) goes 1, 4, 4 * 5 / 2 = 10.
  for (int i = 1; i <= k; ++i)
    result = result * (n - k + i) / i;
  return result;
}

// Counts ordered draws of k cards out of n: Falling(14, 3) is 14 * 13 * 12 = 2184, and k = 0 gives
// 1.
std::int64_t Falling(int n, int k) {
  std::int64_t result = 1;
  for (int i = 0; i < k; ++i)
    result *= n - i;
  return result;
}

// Every set of counts below `caps`, cap by cap, that adds up to `total`;
// within a total, those that take more of the lower values come first.
template <class TVisit>
void ForEachPart(const TValueCounts& caps, int total, TVisit&& visit, TValueCounts& part, int index) {
  if (index == ValueCount) {
    // The visitor sees the one buffer the recursion keeps rewriting, so it must copy whatever it
    // wants to keep. A total of 0 still gives one visit, with all counts zero; a total above the
    // sum of the caps gives none.
    if (total == 0)
      visit(static_cast<const TValueCounts&>(part));
    return;
  }
  for (int count = std::min(caps[index], total); count >= 0; --count) {
    part[index] = count;
    ForEachPart(caps, total - count, visit, part, index + 1);
  }
  part[index] = 0;
}

template <class TVisit> void ForEachPart(const TValueCounts& caps, int total, TVisit&& visit) {
  TValueCounts part{};
  ForEachPart(caps, total, visit, part, 0);
}

// The number of card sets with `part` among the cards counted by `from`.
std::int64_t Ways(const TValueCounts& from, const TValueCounts& part) {
  // The suits are free within each value, so the choices multiply: two of one value and three of
  // another from a full deck make C(4,2) * C(4,3) = 6 * 4 = 24.
  std::int64_t ways = 1;
  for (int v = 0; v < ValueCount; ++v)
    ways *= Binomial(from[v], part[v]);
  return ways;
}

TValueCounts Minus(TValueCounts a, const TValueCounts& b) {
  for (int v = 0; v < ValueCount; ++v)
    a[v] -= b[v];
  return a;
}

TValueCounts Plus(TValueCounts a, const TValueCounts& b) {
  for (int v = 0; v < ValueCount; ++v)
    a[v] += b[v];
  return a;
}

TValueCounts Full() {
  TValueCounts full;
  full.fill(SuitCount);
  return full;
}

// A hand with these counts, values in ascending order, each value's cards
// in ascending suits.
THand HandOfCounts(const TValueCounts& counts) {
  // The counts must add up to HandSize, because the slot is not checked against the end of the
  // hand. The suits are mere placeholders.
  THand hand;
  int slot = 1;
  for (int v = 0; v < ValueCount; ++v)
    for (int suit = 1; suit <= counts[v]; ++suit)
      hand[slot++] = TCard{static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(v + 1), false};
  return hand;
}

} // namespace

mpq_class Fraction(const mpz_class& numerator, const mpz_class& denominator) {
  mpq_class fraction(numerator, denominator);
  // GMP's rational arithmetic and comparisons expect lowest terms and a positive denominator,
  // which the constructor does not provide by itself.
  fraction.canonicalize();
  return fraction;
}

// GMP's constructors take at most a long, which has 32 bits on i386 and armhf
// while the weights here pass 2^31; the value goes in as two 32-bit halves.
mpz_class Big(std::int64_t value) {
  constexpr int HalfBits = 32;
  // Negating as unsigned is defined even for the smallest 64-bit value, whose magnitude no signed
  // 64-bit integer can hold.
  const std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  mpz_class big(static_cast<std::uint32_t>(magnitude >> HalfBits));
  big <<= HalfBits;
  big += static_cast<std::uint32_t>(magnitude);
  return value < 0 ? mpz_class(-big) : big;
}

int CountsCode(const TValueCounts& counts) {
  int code = 0;
  // The first value ends up as the lowest digit: counts {2, 3, 0, 0, 0, 0} give 3 * 5 + 2 = 17.
  // Counts outside 0..4 would collide with other codes or leave the table.
  for (int v = ValueCount - 1; v >= 0; --v)
    code = code * CodeBase + counts[v];
  return code;
}

TValueCounts CountsOf(const THand& hand) {
  TValueCounts counts{};
  for (const TCard& card : hand.Cards)
    ++counts[card.Value - 1];
  return counts;
}

TValueCounts SeenCounts(const THand& dealt, const THand& final) {
  TValueCounts seen = CountsOf(dealt);
  for (const TCard& card : final.Cards)
    if (std::none_of(dealt.Cards.begin(), dealt.Cards.end(),
                     [&](const TCard& c) { return SameCard(c, card); }))
      ++seen[card.Value - 1];
  return seen;
}

TValueCounts CanonicalCounts(TValueCounts counts) {
  // The first and last values may only trade places with each other, and the middle four only
  // among themselves. {1, 2, 0, 3, 4, 2} becomes {2, 4, 3, 2, 0, 1}.
  if (counts[0] < counts[ValueCount - 1])
    std::swap(counts[0], counts[ValueCount - 1]);
  std::sort(counts.begin() + 1, counts.end() - 1, std::greater<int>());
  return counts;
}

int CardCount(const TValueCounts& counts) { return std::accumulate(counts.begin(), counts.end(), 0); }

// The expected gain per unit bet when the bet stays as it is; draws count only in the denominator.
mpq_class TChoiceOdds::Ev() const { return Fraction(Big(Win - Loss), Big(Denominator)); }

mpq_class TChoiceOdds::RaiseValue() const { return ValueAt(1); }

// Raise holds the draws that keep the bet at a bet of 1; each further unit
// placed before the exchange adds Behind once more.
mpq_class TChoiceOdds::ValueAt(std::int32_t bet) const {
  return Fraction(Big(Raise + (bet - 1) * Behind), Big(Denominator));
}

TExactOdds::TExactOdds() : FRank(CodeCount, RankNone) {
  // Codes that are not a five-card hand keep RankNone. The weights stored in FHands add up to
  // HandCount(), C(24,5) = 42504.
  ForEachPart(Full(), HandSize, [this](const TValueCounts& hand) {
    FHands.emplace_back(hand, Ways(Full(), hand));
    FRank[CountsCode(hand)] = TRules::RankHand(HandOfCounts(hand));
  });
}

std::int64_t TExactOdds::HandCount() { return Binomial(DeckSize, HandSize); }

// The dealer's rule is asked about each of the 120 slot orders, since its marks may depend on
// where the cards lie; each distinct set given up is kept with the number of orders that lead to
// it. The map must not move its entries as it grows: Turn walks one of these lists while Choice,
// through Dealer, may add others.
const std::vector<std::pair<TValueCounts, int>>& TExactOdds::RuleGave(const TValueCounts& hand) {
  const int code = CountsCode(hand);
  if (const auto found = FRuleGave.find(code); found != FRuleGave.end())
    return found->second;
  std::vector<std::pair<TValueCounts, int>>& gaves = FRuleGave[code];
  const THand sorted = HandOfCounts(hand);
  std::array<int, HandSize> order{0, 1, 2, 3, 4};
  // next_permutation reaches all orders only when it starts from the ascending one. Equal values
  // sit at distinct indices, so the shares add up to SlotOrders.
  do {
    THand dealt;
    for (int slot = 1; slot <= HandSize; ++slot)
      dealt[slot] = sorted.Cards[order[slot - 1]];
    const auto mark = TRules::SinglesToMark(dealt);
    TValueCounts gave{};
    for (int slot = 1; slot <= HandSize; ++slot)
      if (mark[slot])
        ++gave[dealt[slot].Value - 1];
    const auto same =
        std::find_if(gaves.begin(), gaves.end(), [&](const auto& g) { return g.first == gave; });
    if (same == gaves.end())
      gaves.emplace_back(gave, 1);
    else
      ++same->second;
  } while (std::next_permutation(order.begin(), order.end()));
  return gaves;
}

// The largest denominators fit 64 bits with room to spare: with 19 cards
// unseen, C(19,5) x 120 x 14 x 13 x 12 is about 3.0e9; the player's draws
// multiply that by at most C(19,3) = 969, about 5.0e11, and the raised bet
// by 5. Weights only add up to these.
std::int64_t TExactOdds::DealerDenominator(int unseenCards) {
  return Binomial(unseenCards, HandSize) * SlotOrders * Falling(unseenCards - HandSize, DealerDraws);
}

// The dealer's odds do not change under the relabellings that the rules
// ignore, so one representative of the cards not seen stands for them all.
const TExactOdds::TDealerOdds& TExactOdds::Dealer(const TValueCounts& unseen) {
  const TValueCounts canonical = CanonicalCounts(unseen);
  const int code = CountsCode(canonical);
  if (const auto found = FDealer.find(code); found != FDealer.end())
    return found->second;
  TDealerOdds odds{};
  const int left = CardCount(canonical) - HandSize;
  ForEachPart(canonical, HandSize, [&](const TValueCounts& dealt) {
    const std::int64_t dealtWays = Ways(canonical, dealt);
    const TValueCounts pool = Minus(canonical, dealt);
    for (const auto& [gave, orders] : RuleGave(dealt)) {
      const TValueCounts kept = Minus(dealt, gave);
      const int draws = CardCount(gave);
      // Scales every exchange to three ordered draws: a set of cards drawn counts once for each of
      // its orders, times the ways to fill the unused draws. With 14 cards left and two drawn,
      // each set weighs 2 * 12 = 24, and the C(14,2) = 91 sets make 2184 = 14 * 13 * 12, the same
      // total as for any other number drawn.
      const std::int64_t weight =
          dealtWays * orders * Falling(draws, draws) * Falling(left - draws, DealerDraws - draws);
      ForEachPart(pool, draws,
                  [&](const TValueCounts& got) { odds[Rank(Plus(kept, got))] += weight * Ways(pool, got); });
    }
  });
  return FDealer[code] = odds;
}

const TChoiceOdds& TExactOdds::Choice(const TValueCounts& hand, const TValueCounts& gave) {
  const std::int64_t key = std::int64_t(CountsCode(hand)) * CodeCount + CountsCode(gave);
  if (const auto found = FChoices.find(key); found != FChoices.end())
    return found->second;
  TChoiceOdds odds;
  const TValueCounts unseen = Minus(Full(), hand);
  const TValueCounts kept = Minus(hand, gave);
  const int draws = CardCount(gave);
  const std::int64_t dealerDenominator = DealerDenominator(UnseenAtDeal - draws);
  odds.Denominator = Binomial(UnseenAtDeal, draws) * dealerDenominator;
  ForEachPart(unseen, draws, [&](const TValueCounts& got) {
    const std::int64_t ways = Ways(unseen, got);
    const THandRank player = Rank(Plus(kept, got));
    const TDealerOdds& dealer = Dealer(Minus(unseen, got));
    std::int64_t win = 0, loss = 0;
    for (THandRank rank = RankRubbish; rank <= RankBest; ++rank) {
      odds.DealerFinal[rank] += ways * dealer[rank];
      if (rank < player)
        win += dealer[rank];
      else if (rank > player)
        loss += dealer[rank];
    }
    odds.Win += ways * win;
    odds.Loss += ways * loss;
    odds.Draw += ways * dealer[player];
    odds.PlayerFinal[player] += ways * dealerDenominator;
    const std::int64_t edge = win - loss;
    odds.Raise += ways * BetPlayed(1, edge > 0) * edge;
    if (edge <= 0)
      odds.Behind += ways * edge;
    if (edge > 0)
      odds.Favourable[player] += ways * dealerDenominator;
  });
  return FChoices[key] = odds;
}

TValueCounts TExactOdds::BestGave(const TValueCounts& hand, bool raising) {
  // The best exchange can differ with and without the later raise, so each case has its own cache.
  auto& known = FBestGave[raising];
  if (const auto found = known.find(CountsCode(hand)); found != known.end())
    return found->second;
  TValueCounts best{};
  mpq_class bestValue;
  bool found = false;
  for (int draws = 0; draws <= MaxMarks; ++draws)
    ForEachPart(hand, draws, [&](const TValueCounts& gave) {
      const TChoiceOdds& odds = Choice(hand, gave);
      const mpq_class value = raising ? odds.RaiseValue() : odds.Ev();
      // The strict comparison leaves a tie with the first candidate, the one that gives up fewer
      // cards.
      if (!found || value > bestValue) {
        best = gave;
        bestValue = value;
        found = true;
      }
    });
  return known[CountsCode(hand)] = best;
}

std::vector<TExchangeChoice> TExactOdds::Exchanges(const THand& hand, std::int32_t bet) {
  const TValueCounts handCounts = CountsOf(hand);
  std::vector<TExchangeChoice> choices;
  for (int size = 0; size <= MaxMarks; ++size)
    for (unsigned subset = 0; subset < (1u << HandSize); ++subset) {
      if (std::popcount(subset) != size)
        continue;
      TValueCounts gave{};
      for (int slot = 1; slot <= HandSize; ++slot)
        if (subset & (1u << (slot - 1)))
          ++gave[hand[slot].Value - 1];
      const TChoiceOdds& odds = Choice(handCounts, gave);
      choices.push_back({subset, odds.Ev(), odds.ValueAt(bet)});
    }
  return choices;
}

const TExchangeChoice& TExactOdds::BestWithRaise(const std::vector<TExchangeChoice>& choices) {
  // max_element returns the first of equal maxima, so a tie goes to the exchange of fewer cards.
  // The list must not be empty, and it must outlive the returned reference.
  return *std::max_element(
      choices.begin(), choices.end(),
      [](const TExchangeChoice& a, const TExchangeChoice& b) { return a.RaiseValue < b.RaiseValue; });
}

// Wins less losses for a fixed final hand, as a numerator over DealerDenominator for the same
// unseen cards; equal ranks add nothing.
std::int64_t TExactOdds::Edge(const TValueCounts& finalHand, const TValueCounts& unseen) {
  const TDealerOdds& dealer = Dealer(unseen);
  const THandRank player = Rank(finalHand);
  std::int64_t edge = 0;
  for (THandRank rank = RankRubbish; rank <= RankBest; ++rank)
    edge += rank < player ? dealer[rank] : rank > player ? -dealer[rank] : 0;
  return edge;
}

mpq_class TExactOdds::AfterExchange(const TValueCounts& finalHand, const TValueCounts& seen) {
  const TValueCounts unseen = Minus(Full(), seen);
  return Fraction(Big(Edge(finalHand, unseen)), Big(DealerDenominator(CardCount(unseen))));
}

bool TExactOdds::Favourable(const TValueCounts& finalHand, const TValueCounts& seen) {
  // The denominator is positive, so the sign of the numerator decides and no fraction is needed.
  return Edge(finalHand, Minus(Full(), seen)) > 0;
}

TTurnOdds TExactOdds::Turn(TStrategy strategy) {
  TTurnOdds turn;
  for (const auto& [hand, hands] : FHands) {
    // Standing and the best exchange give up one set of cards each; the
    // dealer's rule gives up several, each for a share of the slot orders,
    // read where RuleGave keeps them rather than copied for every hand.
    std::pair<TValueCounts, int> single{TValueCounts{}, 1};
    std::span<const std::pair<TValueCounts, int>> gaves(&single, 1);
    int orders = 1;
    // The span already points at the local pair, so changing its first member here is what the
    // loop below reads. Best is chosen for an unchanged bet, without the raise.
    if (strategy == TStrategy::Best)
      single.first = BestGave(hand, false);
    else if (strategy == TStrategy::Dealer) {
      gaves = RuleGave(hand);
      orders = SlotOrders;
    }
    for (const auto& [gave, share] : gaves) {
      const TChoiceOdds& odds = Choice(hand, gave);
      // Each hand weighs hands / 42504 and each set given up share / orders, so win, draw and loss
      // add up to exactly 1 over the whole loop.
      const mpz_class denominator = Big(HandCount()) * orders * Big(odds.Denominator);
      const mpz_class weight = Big(hands) * share;
      turn.Win += Fraction(weight * Big(odds.Win), denominator);
      turn.Draw += Fraction(weight * Big(odds.Draw), denominator);
      turn.Loss += Fraction(weight * Big(odds.Loss), denominator);
      for (THandRank rank = RankRubbish; rank <= RankBest; ++rank) {
        turn.PlayerFinal[rank] += Fraction(weight * Big(odds.PlayerFinal[rank]), denominator);
        turn.DealerFinal[rank] += Fraction(weight * Big(odds.DealerFinal[rank]), denominator);
      }
    }
  }
  return turn;
}
