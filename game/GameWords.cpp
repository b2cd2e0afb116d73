#include "game/GameWords.h"

#include "engine/CardNames.h"
#include "engine/Odds.h"

#include <QLocale>

#include <cstdlib>

namespace {

constexpr double Hundredths = 100.0;

} // namespace

QString TGameWords::Card(const TCard& card) {
  return QCoreApplication::translate("CardName", CardName(card.Value, card.Suit).c_str());
}

QString TGameWords::Category(THandRank rank) {
  return QCoreApplication::translate("HandCategory", RankName(rank));
}

// The gain is written as the player's locale writes numbers, always with its
// sign: "+0.55", "-0.12".
QString TGameWords::Hint(const THint& hint) {
  const QLocale locale;
  const QString gain = (hint.GainHundredths < 0 ? locale.negativeSign() : locale.positiveSign()) +
                       locale.toString(std::abs(hint.GainHundredths) / Hundredths, 'f', 2);
  switch (hint.Play) {
  case THintPlay::Exchange: {
    // "A", "A and B", "A, B and C".
    //: Joins the last two cards in the hint's list of cards: "Two of clubs and Six of hearts".
    const QString lastTwo = tr("%1 and %2");
    //: Joins a card to the rest of the hint's list of cards: "Ace of spades, Two of clubs and ...".
    const QString more = tr("%1, %2");
    QString list = Card(hint.Cards.back());
    for (std::size_t i = hint.Cards.size() - 1; i-- > 0;)
      list = (i + 2 == hint.Cards.size() ? lastTwo : more).arg(Card(hint.Cards[i]), list);
    //: The hint, in the status bar (one line of about 70 letters) and spoken. %1 is a list of
    //: cards, %2 the expected gain per unit bet with its sign, such as +0.55.
    return tr("Hint: exchange %1, gain %2 per unit bet.").arg(list, gain);
  }
  //: The hint, in the status bar (one line of about 70 letters) and spoken. %1 is the bet it
  //: advises, %2 the expected gain per unit bet with its sign, such as +0.55.
  case THintPlay::Raise: return tr("Hint: raise to %1, gain %2 per unit bet.").arg(MaxBet).arg(gain);
  //: The hint, in the status bar (one line of about 70 letters) and spoken. %1 is the expected
  //: gain per unit bet with its sign, such as -0.12.
  case THintPlay::KeepBet: return tr("Hint: keep the bet, gain %1 per unit bet.").arg(gain);
  case THintPlay::KeepAll: break;
  }
  //: The hint, in the status bar (one line of about 70 letters) and spoken. %1 is the expected
  //: gain per unit bet with its sign, such as +0.05.
  return tr("Hint: keep all five, gain %1 per unit bet.").arg(gain);
}
