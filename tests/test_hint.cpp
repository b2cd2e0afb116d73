// The hint's advice from the engine alone, on hands whose odds have
// denominators beyond 2^31 (where a 32-bit long once turned "keep the bet"
// into "raise" and broke a pair), each beside the odds tool's advice for the
// same cards. No Qt: this runs wherever the engine is built, i386 and s390x
// among them.
#include "engine/Hint.h"
#include "odds_tool.h"

#include <gtest/gtest.h>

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
      {"3d 3c 5h 5s 5d", "", "", 1, THintPlay::Raise, 77, "true"},
      // A bet at 5 already is kept, whatever the odds.
      {"3d 3c 5h 5s 5d", "", "", 5, THintPlay::KeepBet, 77, "true"},
      {"1h 1s 3d 4c 6h", "3d 4c 6h", "1d 1c 2s", 1, THintPlay::Raise, 97, "true"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Dealt) + " gave " + c.Gave + " got " + c.Got);
    const THint hint = RaiseHint(Hand(c.Dealt), AfterExchange(c.Dealt, c.Gave, c.Got), c.Bet);
    EXPECT_EQ(hint.Play, c.Play);
    EXPECT_EQ(hint.GainHundredths, c.GainHundredths);
    const std::string tool = Advise(std::string(c.Dealt) + " --gave " + c.Gave + " --got " + c.Got);
    EXPECT_EQ(Match(tool, "\"raise\": (true|false)"), c.ToolRaise);
    char gain[16], expected[16];
    std::snprintf(gain, sizeof gain, "%+.2f", std::stod(Match(tool, "\"ev_decimal\": ([-0-9.]+)")));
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
    const THint hint = ExchangeHint(Hand(c.Dealt));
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

} // namespace
