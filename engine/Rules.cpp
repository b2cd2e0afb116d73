#include "engine/Rules.h"
#include "engine/Translatable.h"

#include <chrono>

const char* RankName(THandRank rank) {
  // Painted on the table beside each hand at the showdown and said by the
  // screen reader in the showdown's sentence.
  switch (rank) {
  //: Hand category: painted on the table at the showdown, and spoken.
  case RankRubbish: return DRUVELO_TRANSLATABLE("HandCategory", "Rubbish");
  //: Hand category: painted on the table at the showdown, and spoken.
  case RankPair: return DRUVELO_TRANSLATABLE("HandCategory", "Pair");
  //: Hand category: painted on the table at the showdown, and spoken.
  case RankDoublePair: return DRUVELO_TRANSLATABLE("HandCategory", "Double pair");
  //: Hand category: painted on the table at the showdown, and spoken.
  case RankThreeOfAKind: return DRUVELO_TRANSLATABLE("HandCategory", "Three of a kind");
  //: Hand category: painted on the table at the showdown, and spoken.
  case RankFullHouse: return DRUVELO_TRANSLATABLE("HandCategory", "Full House");
  //: Hand category: painted on the table at the showdown, and spoken.
  case RankFourOfAKind: return DRUVELO_TRANSLATABLE("HandCategory", "Four of a kind");
  //: Hand category: painted on the table at the showdown, and spoken.
  case RankStraight: return DRUVELO_TRANSLATABLE("HandCategory", "Straight");
  default: return "";
  }
}

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

TRules::TRules() : FSeedSource(ClockSeed) {}

int TRules::CardsInDeck() const {
  int count = 0;
  for (const auto& suits : FDeck)
    for (bool present : suits)
      count += present;
  return count;
}

int TRules::Random(int n) {
  return FRandomSource ? FRandomSource(n) : std::uniform_int_distribution<int>(0, n - 1)(FRandom);
}

// At least 8 cards are always left in the deck, so this ends after three
// attempts on average.
TCard TRules::TakeCard() {
  for (;;) {
    const int value = Random(ValueCount) + 1;
    const int suit = Random(SuitCount) + 1;
    if (!InDeck(value, suit))
      continue;
    FDeck[value - 1][suit - 1] = false;
    return TCard{static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(value), false};
  }
}

void TRules::Deal() {
  FPlayerRank = RankNone;
  FDealerRank = RankNone;
  for (auto& suits : FDeck)
    suits.fill(true);
  // minstd_rand's state must not be zero modulo 2^31 - 1; the engine maps
  // such a seed to 1 by itself. Its state is the seed modulo 2^31 - 1, taken
  // here in 64 bits: its own type has 32 bits on i386 and armhf and would cut
  // a 64-bit seed first, dealing other cards than elsewhere for one seed.
  const std::uint64_t seed = FSeedSource ? FSeedSource() : ClockSeed();
  FRandom.seed(static_cast<std::minstd_rand::result_type>(seed % std::minstd_rand::modulus));
  for (int slot = 1; slot <= HandSize; ++slot) {
    FPlayerHand[slot] = TakeCard();
    FDealerHand[slot] = TakeCard();
  }
}

int MarkedCount(const THand& hand) {
  int marked = 0;
  for (const TCard& card : hand.Cards)
    marked += card.Selected;
  return marked;
}

void TRules::ToggleCard(TSide side, int slot) {
  THand& hand = HandOf(side);
  TCard& card = hand[slot];
  if (card.Selected)
    card.Selected = false;
  else if (MarkedCount(hand) < MaxMarks)
    card.Selected = true;
}

void TRules::Draw(THand& hand) {
  bool replaced = false;
  for (int slot = 1; slot <= HandSize; ++slot) {
    if (!hand[slot].Selected)
      continue;
    hand[slot] = TakeCard();
    replaced = true;
  }
  if (replaced)
    PlaySelect();
}

void TRules::PlayerDraw() { Draw(FPlayerHand); }

void TRules::DealerDraw() { Draw(FDealerHand); }

std::array<bool, HandSize + 1> TRules::SinglesToMark(const THand& hand) {
  std::array<int, ValueCount + 1> count{};
  for (const TCard& card : hand.Cards)
    ++count[card.Value];
  std::array<bool, HandSize + 1> mark{};
  int marked = 0;
  for (int slot = 1; slot <= HandSize && marked < MaxMarks; ++slot) {
    if (count[hand[slot].Value] == 1) {
      mark[slot] = true;
      ++marked;
    }
  }
  return mark;
}

// The dealer looks only at its own hand. Its marks start empty, because the
// deal and the dealer's exchange leave none, so toggling marks them.
void TRules::DealerChoose() {
  const auto mark = SinglesToMark(FDealerHand);
  for (int slot = 1; slot <= HandSize; ++slot)
    if (mark[slot])
      ToggleCard(TSide::Dealer, slot);
  PlaySelect();
}

THandRank TRules::RankHand(const THand& hand) {
  std::array<int, ValueCount + 1> count{};
  for (const TCard& card : hand.Cards)
    ++count[card.Value];
  int singles = 0, pairs = 0, threes = 0, fours = 0;
  for (int value = 1; value <= ValueCount; ++value) {
    singles += count[value] == 1;
    pairs += count[value] == 2;
    threes += count[value] == 3;
    fours += count[value] == 4;
  }
  // Five different values of six leave one out: without 1 or without 6 the
  // hand runs in order; without a middle value it holds both ends.
  if (singles == 5)
    return count[1] == 1 && count[ValueCount] == 1 ? RankRubbish : RankStraight;
  if (fours == 1)
    return RankFourOfAKind;
  if (threes == 1 && pairs == 1)
    return RankFullHouse;
  if (threes == 1)
    return RankThreeOfAKind;
  if (pairs == 2)
    return RankDoublePair;
  if (pairs == 1)
    return RankPair;
  return RankRubbish;
}

// Equal categories draw whatever the values; balances are not clamped.
void TRules::Settle() {
  if (FPlayerRank > FDealerRank) {
    FMoney += 2 * FBet;
    FBank -= FBet;
  } else if (FPlayerRank == FDealerRank) {
    FMoney += FBet;
  } else {
    FBank += FBet;
  }
}

void TRules::RankAndSettle() {
  FPlayerRank = RankHand(FPlayerHand);
  FDealerRank = RankHand(FDealerHand);
  Settle();
}

void TRules::PlaySelect() {
  if (FOnSelect)
    FOnSelect();
}
