#include "engine/Rules.h"
#include "tests/hands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<int> Marked(const THand& hand) {
  std::vector<int> slots;
  for (int slot = 1; slot <= HandSize; ++slot)
    if (hand[slot].Selected)
      slots.push_back(slot);
  return slots;
}

// A rules object with a fixed seed and a counter for the select sound.
struct RulesFixture : testing::Test {
  TRules rules;
  int selectSounds = 0;
  // The ranges that the draws asked the scripted source for, in order.
  std::vector<int> asked;
  void SetUp() override {
    rules.FSeedSource = [seed = std::uint64_t{12345}]() mutable { return seed++; };
    rules.FOnSelect = [this] { ++selectSounds; };
  }
  // The draws take these numbers, in this order; asking for more throws.
  void Script(std::vector<int> numbers) {
    rules.FRandomSource = [this, numbers, next = std::size_t{0}](int n) mutable {
      asked.push_back(n);
      return numbers.at(next++);
    };
  }
  // Puts a known dealer hand in play: the deck is what a deal leaves.
  void GiveDealer(const std::vector<int>& values) {
    rules.Deal();
    for (int slot = 1; slot <= HandSize; ++slot)
      rules.FDeck[rules.FDealerHand[slot].Value - 1][rules.FDealerHand[slot].Suit - 1] = true;
    rules.FDealerHand = HandOf(values);
    for (int slot = 1; slot <= HandSize; ++slot)
      rules.FDeck[rules.FDealerHand[slot].Value - 1][rules.FDealerHand[slot].Suit - 1] = false;
  }
};

struct TRankCase {
  std::vector<int> values;
  THandRank rank;
};

TEST(RankHand, EveryCategoryFromItsValues) {
  const TRankCase cases[] = {
      {{1, 2, 3, 4, 5}, RankStraight},     {{2, 3, 4, 5, 6}, RankStraight},
      {{5, 3, 1, 4, 2}, RankStraight},     {{6, 2, 5, 3, 4}, RankStraight},
      {{1, 2, 3, 4, 6}, RankRubbish},      {{1, 2, 3, 5, 6}, RankRubbish},
      {{1, 2, 4, 5, 6}, RankRubbish},      {{1, 3, 4, 5, 6}, RankRubbish},
      {{3, 3, 5, 5, 5}, RankFullHouse},    {{6, 1, 6, 1, 6}, RankFullHouse},
      {{2, 2, 2, 2, 6}, RankFourOfAKind},  {{1, 5, 5, 5, 5}, RankFourOfAKind},
      {{4, 4, 4, 1, 2}, RankThreeOfAKind}, {{6, 1, 6, 2, 6}, RankThreeOfAKind},
      {{1, 1, 4, 4, 6}, RankDoublePair},   {{2, 5, 2, 3, 5}, RankDoublePair},
      {{6, 6, 1, 2, 3}, RankPair},         {{1, 3, 5, 6, 3}, RankPair},
  };
  for (const auto& c : cases) {
    THand hand = HandOf(c.values);
    EXPECT_EQ(TRules::RankHand(hand), c.rank) << ::testing::PrintToString(c.values);
    // Suits play no part: the same values in other suits rank the same.
    for (TCard& card : hand.Cards)
      card.Suit = 4;
    EXPECT_EQ(TRules::RankHand(hand), c.rank) << ::testing::PrintToString(c.values);
  }
}

TEST(RankHand, NamesAsTheTableShowsThem) {
  const std::pair<THandRank, std::string> names[] = {
      {RankNone, ""},
      {RankRubbish, "Rubbish"},
      {RankPair, "Pair"},
      {RankDoublePair, "Double pair"},
      {RankThreeOfAKind, "Three of a kind"},
      {RankFullHouse, "Full House"},
      {RankFourOfAKind, "Four of a kind"},
      {RankStraight, "Straight"},
      {8, ""},
      {255, ""},
  };
  for (const auto& [rank, name] : names)
    EXPECT_EQ(RankName(rank), name) << int(rank);
}

TEST_F(RulesFixture, DealGivesTenDifferentCardsAndLeavesFourteen) {
  rules.FPlayerRank = RankPair;
  rules.FDealerRank = RankStraight;
  rules.FMoney = 7;
  rules.FBank = 3;
  rules.FBet = 2;
  rules.FPlayerHand[2].Selected = true;
  rules.Deal();
  std::set<std::pair<int, int>> seen;
  for (const THand* hand : {&rules.FPlayerHand, &rules.FDealerHand})
    for (const TCard& card : hand->Cards) {
      EXPECT_GE(card.Suit, 1);
      EXPECT_LE(card.Suit, 4);
      EXPECT_GE(card.Value, 1);
      EXPECT_LE(card.Value, 6);
      EXPECT_FALSE(card.Selected);
      EXPECT_FALSE(rules.InDeck(card.Value, card.Suit));
      seen.insert({card.Value, card.Suit});
    }
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(rules.CardsInDeck(), 14);
  EXPECT_EQ(rules.FPlayerRank, RankNone);
  EXPECT_EQ(rules.FDealerRank, RankNone);
  // The deal leaves the money alone.
  EXPECT_EQ(rules.FMoney, 7);
  EXPECT_EQ(rules.FBank, 3);
  EXPECT_EQ(rules.FBet, 2);
  EXPECT_EQ(selectSounds, 0);
}

// A card is its value, then its suit, each from the source of numbers, and
// it is drawn again while that card is out of the deck.
TEST_F(RulesFixture, ACardIsAValueThenASuitDrawnAgainUntilItIsInTheDeck) {
  for (auto& suits : rules.FDeck)
    suits.fill(true);
  rules.FDeck[3 - 1][4 - 1] = false;
  rules.FDeck[1 - 1][1 - 1] = false;
  Script({2, 3, 0, 0, 5, 1});
  const TCard card = rules.TakeCard();
  EXPECT_EQ(card.Value, 6);
  EXPECT_EQ(card.Suit, 2);
  EXPECT_FALSE(card.Selected);
  EXPECT_EQ(asked, (std::vector<int>{6, 4, 6, 4, 6, 4})) << "value first, then suit, three times";
  EXPECT_FALSE(rules.InDeck(6, 2));
  EXPECT_EQ(rules.CardsInDeck(), 21);
}

// The deal fills the deck first, then gives one card to the player and one to
// the dealer, slot by slot.
TEST_F(RulesFixture, TheDealAlternatesFromThePlayer) {
  for (auto& suits : rules.FDeck)
    suits.fill(false);
  std::vector<int> numbers;
  for (int card = 0; card < 2 * HandSize; ++card) {
    numbers.push_back(card % ValueCount);
    numbers.push_back(card / ValueCount);
  }
  Script(numbers);
  rules.Deal();
  ASSERT_EQ(asked.size(), numbers.size());
  for (int slot = 1; slot <= HandSize; ++slot) {
    for (const auto& [hand, card] :
         {std::pair{&rules.FPlayerHand, 2 * (slot - 1)}, std::pair{&rules.FDealerHand, 2 * (slot - 1) + 1}}) {
      EXPECT_EQ((*hand)[slot].Value, card % ValueCount + 1) << "slot " << slot << ", card " << card;
      EXPECT_EQ((*hand)[slot].Suit, card / ValueCount + 1) << "slot " << slot << ", card " << card;
    }
  }
}

// The seed alone decides a deal: the same seed deals the same hands again.
TEST_F(RulesFixture, TheSameSeedDealsTheSameHands) {
  rules.FSeedSource = [] { return std::uint64_t{777}; };
  rules.Deal();
  const THand player = rules.FPlayerHand, dealer = rules.FDealerHand;
  rules.Deal();
  for (int slot = 1; slot <= HandSize; ++slot) {
    EXPECT_EQ(rules.FPlayerHand[slot].Value, player[slot].Value) << slot;
    EXPECT_EQ(rules.FPlayerHand[slot].Suit, player[slot].Suit) << slot;
    EXPECT_EQ(rules.FDealerHand[slot].Value, dealer[slot].Value) << slot;
    EXPECT_EQ(rules.FDealerHand[slot].Suit, dealer[slot].Suit) << slot;
  }
}

// Both hands a seed deals, each card as value and suit.
std::vector<std::pair<int, int>> DealtCards(TRules& rules, std::uint64_t seed) {
  rules.FSeedSource = [seed] { return seed; };
  rules.Deal();
  std::vector<std::pair<int, int>> cards;
  for (const THand* hand : {&rules.FPlayerHand, &rules.FDealerHand})
    for (const TCard& card : hand->Cards)
      cards.emplace_back(card.Value, card.Suit);
  return cards;
}

// A 64-bit seed deals as its remainder modulo 2^31 - 1, the generator's
// modulus, on every machine: where the generator's own type has 32 bits
// (i386, armhf) the seed's high half must not be cut away first.
TEST_F(RulesFixture, ASixtyFourBitSeedDealsAsItsRemainder) {
  constexpr std::uint64_t Modulus = 2147483647;
  for (const std::uint64_t seed : {(std::uint64_t{1} << 32) + 5, std::uint64_t{0xFFFFFFFFFFFFFFC5}})
    EXPECT_EQ(DealtCards(rules, seed), DealtCards(rules, seed % Modulus)) << seed;
}

TEST_F(RulesFixture, AtMostThreeMarksPerSideAndSidesApart) {
  rules.Deal();
  for (int slot = 1; slot <= 4; ++slot)
    rules.ToggleCard(TSide::Player, slot);
  EXPECT_EQ(Marked(rules.FPlayerHand), (std::vector<int>{1, 2, 3}));
  rules.ToggleCard(TSide::Player, 2); // unmark one of three ...
  rules.ToggleCard(TSide::Player, 5); // ... and another can be marked
  EXPECT_EQ(Marked(rules.FPlayerHand), (std::vector<int>{1, 3, 5}));
  rules.ToggleCard(TSide::Player, 4);
  EXPECT_EQ(Marked(rules.FPlayerHand), (std::vector<int>{1, 3, 5}));
  // The player's marks do not count against the dealer's.
  for (int slot = 1; slot <= 3; ++slot)
    rules.ToggleCard(TSide::Dealer, slot);
  EXPECT_EQ(Marked(rules.FDealerHand), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Marked(rules.FPlayerHand), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(selectSounds, 0); // marking itself is silent
}

TEST_F(RulesFixture, DrawWithoutMarksChangesNothingAndIsSilent) {
  rules.Deal();
  const THand before = rules.FPlayerHand;
  rules.PlayerDraw();
  rules.DealerDraw();
  for (int slot = 1; slot <= HandSize; ++slot) {
    EXPECT_EQ(rules.FPlayerHand[slot].Value, before[slot].Value);
    EXPECT_EQ(rules.FPlayerHand[slot].Suit, before[slot].Suit);
  }
  EXPECT_EQ(rules.CardsInDeck(), 14);
  EXPECT_EQ(selectSounds, 0);
}

TEST_F(RulesFixture, DrawReplacesMarkedCardsWithNewOnes) {
  rules.Deal();
  const THand player = rules.FPlayerHand;
  const THand dealer = rules.FDealerHand;
  rules.ToggleCard(TSide::Player, 2);
  rules.ToggleCard(TSide::Player, 5);
  rules.PlayerDraw();
  EXPECT_EQ(selectSounds, 1);
  EXPECT_EQ(rules.CardsInDeck(), 12);
  EXPECT_TRUE(Marked(rules.FPlayerHand).empty());
  for (int slot : {1, 3, 4}) {
    EXPECT_EQ(rules.FPlayerHand[slot].Value, player[slot].Value);
    EXPECT_EQ(rules.FPlayerHand[slot].Suit, player[slot].Suit);
  }
  // The new cards were in neither hand, and the given-up ones stay out.
  for (int slot : {2, 5}) {
    const TCard& card = rules.FPlayerHand[slot];
    for (const THand* hand : {&player, &dealer})
      for (const TCard& old : hand->Cards)
        EXPECT_FALSE(card.Value == old.Value && card.Suit == old.Suit) << slot;
    EXPECT_FALSE(rules.InDeck(player[slot].Value, player[slot].Suit));
  }
}

struct TDealerCase {
  std::vector<int> values;
  std::vector<int> marked;
};

TEST_F(RulesFixture, DealerMarksEveryCardWhoseValueOccursOnce) {
  const TDealerCase cases[] = {
      {{1, 2, 3, 4, 5}, {1, 2, 3}}, // Straight: slots 1 to 3
      {{6, 4, 1, 2, 3}, {1, 2, 3}}, // Rubbish with five values: slots 1 to 3
      {{2, 5, 1, 2, 4}, {2, 3, 5}}, // Pair: the three outside the pair
      {{3, 1, 1, 3, 6}, {5}},       // Double pair: the one outside
      {{4, 6, 4, 2, 4}, {2, 4}},    // Three of a kind: the two others
      {{5, 5, 2, 2, 5}, {}},        // Full House: none
      {{1, 1, 3, 1, 1}, {3}},       // Four of a kind: the fifth card
  };
  for (const auto& c : cases) {
    GiveDealer(c.values);
    const int before = selectSounds;
    rules.DealerChoose();
    EXPECT_EQ(Marked(rules.FDealerHand), c.marked) << ::testing::PrintToString(c.values);
    // The select sound starts every time, also when nothing is marked.
    EXPECT_EQ(selectSounds, before + 1);
    EXPECT_TRUE(Marked(rules.FPlayerHand).empty());
  }
}

struct TSettleCase {
  std::int32_t money, bank, bet;
  THandRank player, dealer;
  std::int32_t moneyAfter, bankAfter;
};

TEST(Settle, MovesTheBetByTheRanksWithoutClamping) {
  const TSettleCase cases[] = {
      {9, 100, 1, RankPair, RankRubbish, 11, 99},         // win
      {9, 100, 1, RankRubbish, RankPair, 9, 101},         // loss
      {9, 100, 1, RankPair, RankPair, 10, 100},           // draw
      {5, 100, 5, RankStraight, RankFourOfAKind, 15, 95}, // Straight on top
      {5, 3, 5, RankDoublePair, RankPair, 15, -2},        // the bank below zero
      {-4, 100, 5, RankRubbish, RankFullHouse, -4, 105},  // money below zero
      {0, 100, 1, RankThreeOfAKind, RankThreeOfAKind, 1, 100},
  };
  for (const auto& c : cases) {
    TRules rules;
    rules.FMoney = c.money;
    rules.FBank = c.bank;
    rules.FBet = c.bet;
    rules.FPlayerRank = c.player;
    rules.FDealerRank = c.dealer;
    rules.Settle();
    EXPECT_EQ(rules.FMoney, c.moneyAfter) << c.money << " " << c.bet;
    EXPECT_EQ(rules.FBank, c.bankAfter) << c.bank << " " << c.bet;
    EXPECT_EQ(rules.FBet, c.bet); // the next deal clears it, not Settle
  }
}

// Many seeded turns with random marks: after every step the hands hold ten
// different cards that are not in the deck, the deck holds what the steps
// left, no side has more than three marks, and settlement keeps the sum.
TEST(RulesProperty, InvariantsHoldOverManySeededTurns) {
  TRules rules;
  std::uint64_t seed = 99;
  rules.FSeedSource = [&seed] { return seed++; };
  std::minstd_rand choices(4242);
  auto check = [&rules](int expectedInDeck, const char* step) {
    std::set<std::pair<int, int>> seen;
    for (const THand* hand : {&rules.FPlayerHand, &rules.FDealerHand}) {
      int marks = 0;
      for (const TCard& card : hand->Cards) {
        seen.insert({card.Value, card.Suit});
        ASSERT_FALSE(rules.InDeck(card.Value, card.Suit)) << step;
        marks += card.Selected;
      }
      ASSERT_LE(marks, MaxMarks) << step;
    }
    ASSERT_EQ(seen.size(), 10u) << step;
    ASSERT_EQ(rules.CardsInDeck(), expectedInDeck) << step;
  };
  rules.FMoney = 10;
  rules.FBank = 100;
  for (int turn = 0; turn < 100000; ++turn) {
    rules.Deal();
    int inDeck = 24 - 10;
    check(inDeck, "deal");
    rules.FBet = 1 + int(choices() % 5);
    rules.FMoney -= rules.FBet;
    const int presses = int(choices() % 7);
    for (int i = 0; i < presses; ++i) {
      rules.ToggleCard(TSide::Player, 1 + int(choices() % 5));
      check(inDeck, "toggle");
    }
    inDeck -= int(Marked(rules.FPlayerHand).size());
    rules.PlayerDraw();
    check(inDeck, "player draw");
    rules.DealerChoose();
    check(inDeck, "dealer choose");
    inDeck -= int(Marked(rules.FDealerHand).size());
    rules.DealerDraw();
    check(inDeck, "dealer draw");
    ASSERT_GE(inDeck, 8);
    rules.FPlayerRank = TRules::RankHand(rules.FPlayerHand);
    rules.FDealerRank = TRules::RankHand(rules.FDealerHand);
    const std::int64_t before = std::int64_t(rules.FMoney) + rules.FBank + rules.FBet;
    rules.Settle();
    ASSERT_EQ(std::int64_t(rules.FMoney) + rules.FBank, before);
  }
}

} // namespace
