#pragma once

// The engine's facts in the player's words: the cards, the hand categories
// and the hint's advice. The engine marks its English texts; their
// translations are looked up here, where Qt is at hand.

#include "engine/Hint.h"
#include "engine/Rules.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>

class TGameWords {
  Q_DECLARE_TR_FUNCTIONS(TGameWords)

public:
  static QString Card(const TCard& card);
  // The card as it is named inside a sentence: in lower case, with the
  // article or case where the language needs one.
  static QString CardInSentence(const TCard& card);
  static QString Category(THandRank rank);
  // A number as the player's language writes it.
  static QString Number(std::int64_t number);
  // The hint's gain in hundredths, with its sign.
  static QString Gain(std::int32_t hundredths);
  static QString Hint(const THint& hint);
};
