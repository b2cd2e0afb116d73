#include "game/GameAnnouncer.h"

#include "game/GameWords.h"
#include "game/ScreenGame.h"

// A text of the status bar is a phrase; spoken it ends as a sentence does,
// unless its last letter is a punctuation mark already: a full stop, an
// exclamation or question mark, a colon or an ellipsis, of any script.
QString TGameAnnouncer::AsSentence(const QString& text) {
  if (!text.isEmpty() && text.back().category() == QChar::Punctuation_Other)
    return text;
  //: A phrase of the status bar (%1), such as the prompt, made a spoken sentence.
  return tr("%1.").arg(text);
}

TGameAnnouncer::TGameAnnouncer(const TFrameGame& game) : FGame(game) {}

void TGameAnnouncer::NewGame() {
  //: Spoken when a game starts: the player's money and the bank's.
  Add(tr("New game. Money %1, bank %2.")
          .arg(TGameWords::Number(FGame.FRules.FMoney))
          .arg(TGameWords::Number(FGame.FRules.FBank)));
}

// The dealer's cards lie face down and are not named.
void TGameAnnouncer::Dealt() {
  //: Spoken after the deal: %1 is the list of the player's five cards.
  Add(tr("Your cards: %1.").arg(Cards(TSide::Player)));
}

// A press that cannot mark a fourth card says why nothing moved.
void TGameAnnouncer::Marked(int slot, bool wasMarked) {
  const bool marked = FGame.FRules.FPlayerHand[slot].Selected;
  const QString card = FGame.CardText(TSide::Player, slot);
  if (marked == wasMarked)
    //: Spoken when the player tries to mark one card too many: %1 is the card as named inside
    //: a sentence (context CardNameInSentence), so it is best not put first.
    Add(tr("%1 not marked: %n cards are marked already.", nullptr, MaxMarks)
            .arg(TGameWords::CardInSentence(FGame.FRules.FPlayerHand[slot])));
  else if (marked)
    //: Spoken when the player marks a card (%1) to be exchanged.
    Add(tr("%1 marked.").arg(card));
  else
    //: Spoken when the player takes the mark off a card (%1).
    Add(tr("%1 unmarked.").arg(card));
}

void TGameAnnouncer::BetRaised() {
  //: Spoken when the player raises the bet: the bet and the money left.
  Add(tr("Bet %1, money %2.")
          .arg(TGameWords::Number(FGame.FRules.FBet))
          .arg(TGameWords::Number(FGame.FRules.FMoney)));
}

void TGameAnnouncer::BetAtMost() {
  //: Spoken when the player tries to raise a bet that is at its highest already.
  Add(tr("Bet %1 is the highest.").arg(TGameWords::Number(FGame.FRules.FBet)));
}

// The new cards by the places they took, left to right.
void TGameAnnouncer::Exchanged(const THand& dealt) {
  QStringList received;
  for (int slot = 1; slot <= HandSize; ++slot)
    if (dealt[slot].Selected)
      //: One new card in the spoken list of new cards: %1 is its place (1 to 5 from the
      //: left), %2 the card.
      received << tr("%1, %2", "place and card")
                      .arg(TGameWords::Number(slot))
                      .arg(FGame.CardText(TSide::Player, slot));
  //: Separates the new cards in the spoken list of new cards.
  const QString separator = tr("; ", "between new cards");
  if (received.isEmpty())
    //: Spoken after the exchange when the player gave up no card.
    Add(tr("You keep your cards."));
  else
    //: Spoken after the exchange: %1 is the list of the new cards, each with its place.
    Add(tr("New cards: %1.").arg(received.join(separator)));
}

void TGameAnnouncer::DealerExchanges() {
  const int marked = MarkedCount(FGame.FRules.FDealerHand);
  if (marked == 0)
    //: Spoken when the dealer gives up no card.
    Add(tr("The dealer keeps his cards."));
  else
    //: Spoken when the dealer exchanges cards: %n is how many (1 to 3).
    Add(tr("The dealer exchanges %n card(s).", nullptr, marked));
}

// Who won comes first; the hands and the money follow while the table
// still shows them.
void TGameAnnouncer::Result(const QString& result) {
  const TRules& rules = FGame.FRules;
  //: Spoken at the showdown: %1 is the result as a sentence ("You win!"), %2 the dealer's hand
  //: category, %3 the dealer's five cards, %4 the player's hand category, %5 the player's money,
  //: %6 the bank's.
  Add(tr("%1 Dealer: %2, %3. You: %4. Money %5, bank %6.")
          .arg(AsSentence(result), TGameWords::Category(rules.FDealerRank), Cards(TSide::Dealer),
               TGameWords::Category(rules.FPlayerRank))
          .arg(TGameWords::Number(rules.FMoney))
          .arg(TGameWords::Number(rules.FBank)));
}

void TGameAnnouncer::Status(const QString& text) {
  if (text == FStatus)
    return;
  FStatus = text;
  FPendingStatus = text.isEmpty() ? QString() : AsSentence(text);
}

void TGameAnnouncer::StatusBack(const QString& text) {
  FStatus = text;
  FPendingStatus.clear();
}

QString TGameAnnouncer::WhereAmI() const {
  QStringList parts;
  if (!FStatus.isEmpty())
    parts << AsSentence(FStatus);
  if (FGame.HandsOnTable())
    //: Spoken when the table takes the focus during a turn: the bet, the player's money, the bank's.
    parts << tr("Bet %1, money %2, bank %3.")
                 .arg(TGameWords::Number(FGame.FRules.FBet))
                 .arg(TGameWords::Number(FGame.FRules.FMoney))
                 .arg(TGameWords::Number(FGame.FRules.FBank));
  else
    //: Spoken when the table takes the focus between turns: the player's money, the bank's.
    parts << tr("Money %1, bank %2.")
                 .arg(TGameWords::Number(FGame.FRules.FMoney))
                 .arg(TGameWords::Number(FGame.FRules.FBank));
  return parts.join(QLatin1Char(' '));
}

void TGameAnnouncer::Flush() {
  if (!FPendingStatus.isEmpty())
    FPending << FPendingStatus;
  FPendingStatus.clear();
  if (FPending.isEmpty())
    return;
  const QString utterance = FPending.join(QLatin1Char(' '));
  FPending.clear();
  if (FSay)
    FSay(utterance);
}

void TGameAnnouncer::Add(const QString& sentence) { FPending << sentence; }

QString TGameAnnouncer::Cards(TSide row) const {
  QStringList names;
  for (int slot = 1; slot <= HandSize; ++slot)
    names << FGame.CardText(row, slot);
  //: Separates the cards in a spoken list of a hand's five cards.
  return names.join(tr(", ", "between cards"));
}
