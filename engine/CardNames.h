#pragma once

// A card in words, as a person reads its picture: "Ace of diamonds", "Four
// of spades". Plain text without Qt, so that the hint's advice and what a
// screen reader says of the table name the same card the same way.

#include <string>

// Value 1..6 (the ace is 1), suit 1..4 (diamonds, clubs, hearts, spades);
// empty for anything else.
std::string CardName(int value, int suit);
// The card as it is named inside a sentence; the same English words, looked
// up under a context of their own.
std::string CardNameInSentence(int value, int suit);
