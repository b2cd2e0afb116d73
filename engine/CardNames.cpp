#include "engine/CardNames.h"

namespace {

// The picture marks value 1 with the letter A.
const char* const ValueWords[] = {"Ace", "Two", "Three", "Four", "Five", "Six"};
const char* const SuitWords[] = {"diamonds", "clubs", "hearts", "spades"};
constexpr int ValueWordCount = sizeof ValueWords / sizeof *ValueWords;
constexpr int SuitWordCount = sizeof SuitWords / sizeof *SuitWords;

} // namespace

std::string CardName(int value, int suit) {
  if (value < 1 || value > ValueWordCount || suit < 1 || suit > SuitWordCount)
    return {};
  return std::string(ValueWords[value - 1]) + " of " + SuitWords[suit - 1];
}
