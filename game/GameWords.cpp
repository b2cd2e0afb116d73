#include "game/GameWords.h"

#include "engine/CardNames.h"
#include "engine/Odds.h"

#include <QLocale>

#include <cstdlib>

namespace {

constexpr double Hundredths = 100.0;

// The player's language writes numbers as its locale does: Arabic with its
// own digits and minus sign, the rest as English does. Without group
// separators, since money is shown as plain decimal text.
QLocale NumberLocale() {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

} // namespace

QString TGameWords::Card(const TCard& card) {
  return QCoreApplication::translate("CardName", CardName(card.Value, card.Suit).c_str());
}

QString TGameWords::CardInSentence(const TCard& card) {
  return QCoreApplication::translate("CardNameInSentence", CardNameInSentence(card.Value, card.Suit).c_str());
}

QString TGameWords::Category(THandRank rank) {
  return QCoreApplication::translate("HandCategory", RankName(rank));
}

QString TGameWords::Number(std::int64_t number) { return NumberLocale().toString(qint64(number)); }

// Both hints state the same thing: what the turn gains on average, in money,
// for a player who follows the advice, with the bet already placed and any
// raise to come counted. Always with its sign: "+0.55", "-0.12".
QString TGameWords::Gain(std::int32_t hundredths) {
  const QLocale locale = NumberLocale();
  return (hundredths < 0 ? locale.negativeSign() : locale.positiveSign()) +
         locale.toString(std::abs(hundredths) / Hundredths, 'f', 2);
}

QString TGameWords::Hint(const THint& hint) {
  const QString gain = Gain(hint.GainHundredths);
  switch (hint.Play) {
  case THintPlay::Exchange: {
    // "A", "A and B", "A, B and C".
    //: Joins the last two cards in the hint's list of cards: "Two of clubs and Six of hearts".
    const QString lastTwo = tr("%1 and %2");
    //: Joins a card to the rest of the hint's list of cards: "Ace of spades, Two of clubs and ...".
    const QString more = tr("%1, %2");
    QString list = CardInSentence(hint.Cards.back());
    for (std::size_t i = hint.Cards.size() - 1; i-- > 0;)
      list = (i + 2 == hint.Cards.size() ? lastTwo : more).arg(CardInSentence(hint.Cards[i]), list);
    //: The hint, in the status bar (one line of about 70 letters) and spoken. %1 is a list of
    //: cards as named inside a sentence (context CardNameInSentence), %2 what the turn gains on
    //: average, in money, for a player who follows the hint, with its sign, such as +0.55.
    return tr("Hint: exchange %1, gain %2 on average.").arg(list, gain);
  }
  //: The hint, in the status bar (one line of about 70 letters) and spoken. %1 is the bet it
  //: advises, %2 what the turn gains on average, in money, with its sign, such as +4.95.
  case THintPlay::Raise: return tr("Hint: raise to %1, gain %2 on average.").arg(Number(MaxBet), gain);
  //: The hint, in the status bar (one line of about 70 letters) and spoken. %1 is what the turn
  //: gains on average, in money, with its sign, such as -0.12.
  case THintPlay::KeepBet: return tr("Hint: keep the bet, gain %1 on average.").arg(gain);
  case THintPlay::KeepAll: break;
  }
  //: The hint, in the status bar (one line of about 70 letters) and spoken. %1 is what the turn
  //: gains on average, in money, for a player who then raises as the next hint advises, with
  //: its sign, such as +0.05.
  return tr("Hint: keep all five, gain %1 on average.").arg(gain);
}
