// The hint's advice from the engine alone, on hands whose odds have
// denominators beyond 2^31 (where a 32-bit long once turned "keep the bet"
// into "raise" and broke a pair), each beside the odds tool's advice for the
// same cards. No Qt: this runs wherever the engine is built, i386 and s390x
// among them.
#include "engine/Hint.h"
#include "engine/Odds.h"
#include "odds_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view SuitLetters = "dchs";

// Cards written as on the odds tool's command line: "1h 1s 3d 4c 6h".
std::vector<TCard> Cards(const std::string& text) {
  std::vector<TCard> cards;
  std::istringstream words(text);
  for (std::string word; words >> word;)
    cards.push_back(TCard{static_cast<std::uint8_t>(SuitLetters.find(word[1]) + 1),
                          static_cast<std::uint8_t>(word[0] - '0'), false});
  return cards;
}

THand Hand(const std::string& text) {
  const std::vector<TCard> cards = Cards(text);
  THand hand;
  for (int slot = 1; slot <= HandSize; ++slot)
    hand[slot] = cards.at(slot - 1);
  return hand;
}

// The dealt hand with the cards given up replaced, slot by slot, by those
// received, as the table replaces them.
THand AfterExchange(const std::string& dealt, const std::string& gave, const std::string& got) {
  THand hand = Hand(dealt);
  const std::vector<TCard> given = Cards(gave), received = Cards(got);
  for (std::size_t i = 0; i < given.size(); ++i)
    for (TCard& card : hand.Cards)
      if (card.Suit == given[i].Suit && card.Value == given[i].Value)
        card = received.at(i);
  return hand;
}

// The gain is the turn's in money: the odds tool's gain at a bet of 1 times
// the bet the advice leaves on the table.
TEST(Hint, RaiseAfterTheExchangeAgreesWithTheOddsTool) {
  const struct {
    const char* Dealt;
    const char* Gave;
    const char* Got;
    std::int32_t Bet;
    THintPlay Play;
    std::int32_t GainHundredths;
    const char* ToolRaise;
  } cases[] = {
      // A pair of aces kept with nothing exchanged: the dealer's odds over
      // 3,047,466,240 orders of its cards.
      {"1h 1s 3d 4c 6h", "", "", 1, THintPlay::KeepBet, -67, "false"},
      // Kept at a bet raised before the exchange, the loss grows with it.
      {"1h 1s 3d 4c 6h", "", "", 3, THintPlay::KeepBet, -202, "false"},
      {"3d 3c 5h 5s 5d", "", "", 1, THintPlay::Raise, 384, "true"},
      // A bet at 5 already is kept, whatever the odds.
      {"3d 3c 5h 5s 5d", "", "", 5, THintPlay::KeepBet, 384, "false"},
      {"1h 1s 3d 4c 6h", "3d 4c 6h", "1d 1c 2s", 1, THintPlay::Raise, 485, "true"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Dealt) + " gave " + c.Gave + " got " + c.Got + " bet " +
                 std::to_string(c.Bet));
    const THint hint = RaiseHint(Hand(c.Dealt), AfterExchange(c.Dealt, c.Gave, c.Got), c.Bet);
    EXPECT_EQ(hint.Play, c.Play);
    EXPECT_EQ(hint.GainHundredths, c.GainHundredths);
    const std::string tool = Advise(std::string(c.Dealt) + " --gave " + c.Gave + " --got " + c.Got +
                                    " --bet " + std::to_string(c.Bet));
    EXPECT_EQ(Match(tool, "\"raise\": (true|false)"), c.ToolRaise);
    const double played = c.Play == THintPlay::Raise ? MaxBet : c.Bet;
    char gain[16], expected[16];
    std::snprintf(gain, sizeof gain, "%+.2f", played * std::stod(Match(tool, "\"ev_decimal\": ([-0-9.]+)")));
    std::snprintf(expected, sizeof expected, "%+.2f", c.GainHundredths / 100.0);
    EXPECT_STREQ(gain, expected) << tool;
  }
}

TEST(Hint, ExchangeAgreesWithTheOddsTool) {
  const struct {
    const char* Dealt;
    const char* Cards;
    std::int32_t GainHundredths;
    const char* ToolExchange;
  } cases[] = {
      // The pair stays; a 32-bit long once broke it, at a gain of +13.12.
      {"1h 1s 3d 4c 6h", "3d 4c 6h", 65, R"("3d", "4c", "6h")"},
      // Three of a kind stays whole.
      {"2d 1c 2c 4d 2s", "1c 4d", 279, R"("1c", "4d")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Dealt);
    const THint hint = ExchangeHint(Hand(c.Dealt), 1);
    EXPECT_EQ(hint.Play, THintPlay::Exchange);
    const std::vector<TCard> expected = Cards(c.Cards);
    ASSERT_EQ(hint.Cards.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(hint.Cards[i].Suit, expected[i].Suit);
      EXPECT_EQ(hint.Cards[i].Value, expected[i].Value);
    }
    EXPECT_EQ(hint.GainHundredths, c.GainHundredths);
    const std::string tool = Advise(c.Dealt);
    EXPECT_EQ(Match(tool, "\"with_raise\": \\{\"exchange\": \\[([^\\]]*)\\]"), c.ToolExchange);
    // Without raising too, the best choice keeps what the hint keeps.
    EXPECT_EQ(Match(tool, "\"choices\": \\[\\s*\\{\"exchange\": \\[([^\\]]*)\\]"), c.ToolExchange);
  }
}

// The best exchange at a bet placed before it, counted apart from the
// engine's own sum over exchanges: every exchange of up to three cards, every
// set of cards it can bring from the 19 the player has not seen, and the
// turn's gain after each draw as the second chance to raise leaves it. A
// draw that makes the turn favourable is raised to 5; any other keeps the
// bet, which never goes down.
struct TCountedBest {
  std::vector<TCard> Cards;
  mpq_class Gain;
};

TCountedBest CountBest(const THand& hand, std::int32_t bet) {
  std::vector<TCard> unseen;
  for (std::uint8_t value = 1; value <= ValueCount; ++value)
    for (std::uint8_t suit = 1; suit <= SuitCount; ++suit)
      if (std::none_of(hand.Cards.begin(), hand.Cards.end(),
                       [&](const TCard& c) { return c.Value == value && c.Suit == suit; }))
        unseen.push_back({suit, value, false});
  TExactOdds odds;
  TCountedBest best;
  bool found = false;
  // Fewer cards first, then by slots from the left: the first of equals wins.
  for (int size = 0; size <= MaxMarks; ++size)
    for (unsigned gave = 0; gave < (1u << HandSize); ++gave) {
      if (std::popcount(gave) != size)
        continue;
      mpq_class total = 0;
      // A long, which GMP's operators take on every system (a few million at most).
      long draws = 0;
      std::vector<bool> pick(unseen.size(), false);
      std::fill(pick.end() - size, pick.end(), true);
      do {
        THand final = hand;
        auto got = unseen.begin();
        for (int slot = 1; slot <= HandSize; ++slot)
          if (gave & (1u << (slot - 1))) {
            got = std::find_if(got, unseen.end(), [&](const TCard& c) { return pick[&c - unseen.data()]; });
            final[slot] = *got++;
          }
        const mpq_class edge = odds.AfterExchange(CountsOf(final), SeenCounts(hand, final));
        total += edge * (edge > 0 ? MaxBet : bet);
        ++draws;
      } while (std::next_permutation(pick.begin(), pick.end()));
      const mpq_class gain = total / draws;
      if (!found || gain > best.Gain) {
        found = true;
        best = {{}, gain};
        for (int slot = 1; slot <= HandSize; ++slot)
          if (gave & (1u << (slot - 1)))
            best.Cards.push_back(hand[slot]);
      }
    }
  return best;
}

std::int32_t RoundedHundredths(const mpq_class& gain) {
  const mpq_class scaled = gain * 100;
  mpz_class whole = (abs(scaled.get_num()) * 2 + scaled.get_den()) / (2 * scaled.get_den());
  return static_cast<std::int32_t>(gain < 0 ? -whole.get_si() : whole.get_si());
}

// Hands whose best exchange moves with the bet, and hands where it stays.
// The expected cards are written out so that a change shows what it changed.
TEST(Hint, ExchangeCountsTheBetPlacedBeforeIt) {
  const struct {
    const char* Dealt;
    std::int32_t Bet;
    const char* Cards;
  } cases[] = {
      // Rubbish holding both 1 and 6: the ace alone chases the Straight while
      // a raise may come cheap; with more at stake the ace, two and six go.
      {"1d 2c 3h 4s 6d", 1, "1d"},    {"1d 2c 3h 4s 6d", 2, "1d 6d"},    {"1d 2c 3h 4s 6d", 3, "1d 6d"},
      {"1d 2c 3h 4s 6d", 4, "1d 6d"}, {"1d 2c 3h 4s 6d", 5, "1d 2c 6d"}, {"2h 2s 3d 4c 5d", 1, "2h"},
      {"2h 2s 3d 4c 5d", 5, "2h"},    {"1h 1s 3d 4c 6h", 1, "3d 4c 6h"}, {"1h 1s 3d 4c 6h", 5, "3d 4c 6h"},
      {"2d 1c 2c 4d 2s", 5, "1c 4d"}, {"1d 2c 3h 4s 5d", 5, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Dealt) + " at a bet of " + std::to_string(c.Bet));
    const THint hint = ExchangeHint(Hand(c.Dealt), c.Bet);
    const TCountedBest counted = CountBest(Hand(c.Dealt), c.Bet);
    const std::vector<TCard> expected = Cards(c.Cards);
    EXPECT_EQ(hint.Play, expected.empty() ? THintPlay::KeepAll : THintPlay::Exchange);
    ASSERT_EQ(hint.Cards.size(), expected.size());
    ASSERT_EQ(counted.Cards.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_TRUE(hint.Cards[i].Suit == expected[i].Suit && hint.Cards[i].Value == expected[i].Value) << i;
      EXPECT_TRUE(counted.Cards[i].Suit == expected[i].Suit && counted.Cards[i].Value == expected[i].Value)
          << i;
    }
    EXPECT_EQ(hint.GainHundredths, RoundedHundredths(counted.Gain));
  }
}

// The odds tool gives the same exchange at every bet, and at a bet of 1 the
// answer it always gave.
TEST(Hint, OddsToolAdvisesForTheBetPlaced) {
  const char* const hand = "1d 2c 3h 4s 6d";
  EXPECT_EQ(Advise(std::string(hand) + " --bet 1"), Advise(hand));
  for (std::int32_t bet = 1; bet <= MaxBet; ++bet) {
    SCOPED_TRACE(bet);
    const THint hint = ExchangeHint(Hand(hand), bet);
    const std::string tool = Advise(std::string(hand) + " --bet " + std::to_string(bet));
    std::string named;
    for (const TCard& card : hint.Cards)
      named += std::string(named.empty() ? "" : ", ") + '"' + char('0' + card.Value) +
               SuitLetters[card.Suit - 1] + '"';
    EXPECT_EQ(Match(tool, "\"with_raise\": \\{\"exchange\": \\[([^\\]]*)\\]"), named);
    char gain[16], expected[16];
    std::snprintf(gain, sizeof gain, "%+.2f",
                  std::stod(Match(tool, "\"with_raise\": .*?\"value_decimal\": ([-0-9.]+)")));
    std::snprintf(expected, sizeof expected, "%+.2f", hint.GainHundredths / 100.0);
    EXPECT_STREQ(gain, expected);
  }
}

} // namespace
