#pragma once

// The engine's facts in the player's words: the cards, the hand categories
// and the hint's advice. The engine marks its English texts; their
// translations are looked up here, where Qt is at hand.

#include "engine/Hint.h"
#include "engine/Rules.h"

#include <QCoreApplication>
#include <QString>

class TGameWords {
  Q_DECLARE_TR_FUNCTIONS(TGameWords)

public:
  static QString Card(const TCard& card);
  static QString Category(THandRank rank);
  static QString Hint(const THint& hint);
};
