#include "engine/CardNames.h"
#include "engine/Rules.h"
#include "engine/Translatable.h"

namespace {

// Each card's name is one text, so that a language can inflect the value
// with the suit. The picture marks value 1 with the letter A.
const char* const Names[ValueCount][SuitCount] = {
    {
        //: A card standing alone or opening a sentence, shown and spoken: the table, "Your cards: ...",
        //: "%1 marked.". Inside a sentence the context CardNameInSentence names it.
        DRUVELO_TRANSLATABLE("CardName", "Ace of diamonds"),
        DRUVELO_TRANSLATABLE("CardName", "Ace of clubs"),
        DRUVELO_TRANSLATABLE("CardName", "Ace of hearts"),
        DRUVELO_TRANSLATABLE("CardName", "Ace of spades"),
    },
    {
        DRUVELO_TRANSLATABLE("CardName", "Two of diamonds"),
        DRUVELO_TRANSLATABLE("CardName", "Two of clubs"),
        DRUVELO_TRANSLATABLE("CardName", "Two of hearts"),
        DRUVELO_TRANSLATABLE("CardName", "Two of spades"),
    },
    {
        DRUVELO_TRANSLATABLE("CardName", "Three of diamonds"),
        DRUVELO_TRANSLATABLE("CardName", "Three of clubs"),
        DRUVELO_TRANSLATABLE("CardName", "Three of hearts"),
        DRUVELO_TRANSLATABLE("CardName", "Three of spades"),
    },
    {
        DRUVELO_TRANSLATABLE("CardName", "Four of diamonds"),
        DRUVELO_TRANSLATABLE("CardName", "Four of clubs"),
        DRUVELO_TRANSLATABLE("CardName", "Four of hearts"),
        DRUVELO_TRANSLATABLE("CardName", "Four of spades"),
    },
    {
        DRUVELO_TRANSLATABLE("CardName", "Five of diamonds"),
        DRUVELO_TRANSLATABLE("CardName", "Five of clubs"),
        DRUVELO_TRANSLATABLE("CardName", "Five of hearts"),
        DRUVELO_TRANSLATABLE("CardName", "Five of spades"),
    },
    {
        DRUVELO_TRANSLATABLE("CardName", "Six of diamonds"),
        DRUVELO_TRANSLATABLE("CardName", "Six of clubs"),
        DRUVELO_TRANSLATABLE("CardName", "Six of hearts"),
        DRUVELO_TRANSLATABLE("CardName", "Six of spades"),
    },
};

// The same names as they read inside a sentence, each its own text under a
// context of its own, so that a language can give them the article, the
// case or the small letter that a sentence needs. English reads them alike.
const char* const NamesInSentence[ValueCount][SuitCount] = {
    {
        //: A card named inside a sentence, shown and spoken: in the hint's list of cards to
        //: exchange and when a card cannot be marked. Lower case, with the article or case the
        //: sentences around it need (they are in the context TGameWords and TGameAnnouncer).
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Ace of diamonds"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Ace of clubs"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Ace of hearts"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Ace of spades"),
    },
    {
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Two of diamonds"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Two of clubs"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Two of hearts"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Two of spades"),
    },
    {
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Three of diamonds"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Three of clubs"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Three of hearts"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Three of spades"),
    },
    {
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Four of diamonds"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Four of clubs"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Four of hearts"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Four of spades"),
    },
    {
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Five of diamonds"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Five of clubs"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Five of hearts"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Five of spades"),
    },
    {
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Six of diamonds"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Six of clubs"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Six of hearts"),
        DRUVELO_TRANSLATABLE("CardNameInSentence", "Six of spades"),
    },
};

} // namespace

std::string CardName(int value, int suit) {
  if (value < 1 || value > ValueCount || suit < 1 || suit > SuitCount)
    return {};
  return Names[value - 1][suit - 1];
}

std::string CardNameInSentence(int value, int suit) {
  if (value < 1 || value > ValueCount || suit < 1 || suit > SuitCount)
    return {};
  return NamesInSentence[value - 1][suit - 1];
}
