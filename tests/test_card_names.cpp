// The cards in words, as the announcements and the screen reader's view of
// the table name them.
#include "engine/CardNames.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(CardNames, ValueAndSuitInWords) {
  EXPECT_EQ(CardName(1, 1), "Ace of diamonds");
  EXPECT_EQ(CardName(2, 2), "Two of clubs");
  EXPECT_EQ(CardName(5, 3), "Five of hearts");
  EXPECT_EQ(CardName(6, 4), "Six of spades");
  for (auto [value, suit] : {std::pair{0, 1}, {7, 1}, {1, 0}, {1, 5}})
    EXPECT_EQ(CardName(value, suit), "") << value << "," << suit;
}

// The names inside a sentence are the window's keys for a language's own
// forms: in English they read as the names do, card for card.
TEST(CardNames, InASentenceTheSameEnglishWords) {
  for (int value = 0; value <= 7; ++value)
    for (int suit = 0; suit <= 5; ++suit)
      EXPECT_EQ(CardNameInSentence(value, suit), CardName(value, suit)) << value << "," << suit;
}

} // namespace
