#pragma once

// Hands written as their values, for the tests and the benchmarks.

#include "engine/Rules.h"

#include <cstdint>
#include <vector>

// A hand from its five values, written left to right; suits are dealt round
// so that no two cards are the same.
inline THand HandOf(const std::vector<int>& values) {
  THand hand;
  int used[ValueCount + 1] = {};
  for (int slot = 1; slot <= HandSize; ++slot) {
    const int value = values[slot - 1];
    hand[slot] = TCard{static_cast<std::uint8_t>(++used[value]), static_cast<std::uint8_t>(value), false};
  }
  return hand;
}
