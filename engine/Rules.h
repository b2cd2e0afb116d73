#pragma once

// The rules of the game: the deck of 24 cards, two hands of five, the one
// exchange of up to three cards per side, the dealer's rule, the ranking of a
// hand and the settlement of the bet. Nothing here knows of windows or sound;
// the select sound reaches the rules as a callback.

#include <array>
#include <cstdint>
#include <functional>
#include <random>

// One card. Suit 1..4 (diamonds, clubs, hearts, spades), value 1..6.
struct TCard {
  std::uint8_t Suit = 0;
  std::uint8_t Value = 0;
  bool Selected = false;
};

// The same card: its suit and value, whether or not it is marked.
constexpr bool SameCard(const TCard& a, const TCard& b) { return a.Suit == b.Suit && a.Value == b.Value; }

constexpr int SuitCount = 4;
constexpr int ValueCount = 6;
constexpr int DeckSize = SuitCount * ValueCount;
constexpr int HandSize = 5;
constexpr int MaxMarks = 3;
// The highest a turn's bet can reach.
constexpr std::int32_t MaxBet = 5;
// A game starts with this much money against the bank.
constexpr std::int32_t StartMoney = 10;
constexpr std::int32_t StartBank = 100;

// The category of a hand; a higher number is a better hand, 0 is not ranked.
using THandRank = std::uint8_t;
constexpr THandRank RankNone = 0;
constexpr THandRank RankRubbish = 1;
constexpr THandRank RankPair = 2;
constexpr THandRank RankDoublePair = 3;
constexpr THandRank RankThreeOfAKind = 4;
constexpr THandRank RankFullHouse = 5;
constexpr THandRank RankFourOfAKind = 6;
constexpr THandRank RankStraight = 7;
constexpr THandRank RankBest = RankStraight;

// The name the table shows for a category; empty for 0 and anything unknown.
const char* RankName(THandRank rank);

// Five cards in slots 1..5; slot 1 is the leftmost card on the table.
struct THand {
  std::array<TCard, HandSize> Cards{};
  TCard& operator[](int slot) { return Cards[slot - 1]; }
  const TCard& operator[](int slot) const { return Cards[slot - 1]; }
};

// How many of a hand's cards are marked to be exchanged.
int MarkedCount(const THand& hand);

enum class TSide { Player, Dealer };

class TRules {
public:
  TRules();

  // The cards still in the deck, indexed by value 1..6, then suit 1..4.
  bool InDeck(int value, int suit) const { return FDeck[value - 1][suit - 1]; }
  int CardsInDeck() const;

  // Draws one card at random from the deck and removes it from the deck:
  // the value first, then the suit, tried again until the card is there.
  TCard TakeCard();
  // Fills the deck and deals five cards to each side, alternately.
  void Deal();
  // Marks or unmarks a card; a side never has more than three marks.
  void ToggleCard(TSide side, int slot);
  // The exchange: every marked card is replaced from the deck, and the
  // card given up does not return to it before the next deal.
  void PlayerDraw();
  void DealerChoose();
  void DealerDraw();
  static THandRank RankHand(const THand& hand);
  // Moves the bet, already taken from the money, by the two ranks.
  void Settle();
  // The showdown: both hands ranked, then the bet settled.
  void RankAndSettle();

  // The dealer's rule, also used by tools that let the player play it:
  // every card whose value occurs once is marked, in slot order, up to three.
  static std::array<bool, HandSize + 1> SinglesToMark(const THand& hand);

  // Deal seeds the random generator from this source every time; the game
  // reads the clock, tests and tools pass a fixed or reproducible source.
  std::function<std::uint64_t()> FSeedSource;
  // Where the draws take their numbers from: given n, a number from 0 to
  // n - 1. Empty means the seeded generator, which is what the game uses.
  std::function<int(int n)> FRandomSource;
  // Starts the select sound; empty means silence.
  std::function<void()> FOnSelect;

  std::array<std::array<bool, SuitCount>, ValueCount> FDeck{};
  THand FPlayerHand;
  THand FDealerHand;
  THandRank FPlayerRank = RankNone;
  THandRank FDealerRank = RankNone;
  std::int32_t FMoney = 0;
  std::int32_t FBank = 0;
  std::int32_t FBet = 0;

private:
  int Random(int n);
  THand& HandOf(TSide side) { return side == TSide::Player ? FPlayerHand : FDealerHand; }
  void Draw(THand& hand);
  void PlaySelect();

  // A cheap standard engine: it is re-seeded at every deal, so seeding
  // must cost next to nothing.
  std::minstd_rand FRandom;
};

// The clock seed used by the game.
std::uint64_t ClockSeed();
