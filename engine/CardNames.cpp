#include "engine/CardNames.h"
#include "engine/Rules.h"
#include "engine/Translatable.h"

namespace {

// Each card's name is one text, so that a language can inflect the value
// with the suit. The picture marks value 1 with the letter A.
const char* const Names[ValueCount][SuitCount] = {
    {
        //: A card, as the screen reader says it and the hint names it.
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

} // namespace

std::string CardName(int value, int suit) {
  if (value < 1 || value > ValueCount || suit < 1 || suit > SuitCount)
    return {};
  return Names[value - 1][suit - 1];
}
