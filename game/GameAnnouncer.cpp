#include "game/GameAnnouncer.h"

#include "game/ScreenGame.h"

namespace {

const QString Separator = QStringLiteral(", ");
const QString SentenceEnd = QStringLiteral(".");

// A text of the status bar is a phrase; spoken it ends as a sentence does.
QString AsSentence(const QString& text) {
  return text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('!')) ? text : text + SentenceEnd;
}

} // namespace

TGameAnnouncer::TGameAnnouncer(const TFrameGame& game) : FGame(game) {}

void TGameAnnouncer::NewGame() {
  Add(QStringLiteral("New game. Money %1, bank %2.").arg(FGame.FRules.FMoney).arg(FGame.FRules.FBank));
}

// The dealer's cards lie face down and are not named.
void TGameAnnouncer::Dealt() { Add(QStringLiteral("Your cards: %1.").arg(Cards(TSide::Player))); }

// A press that cannot mark a fourth card says why nothing moved.
void TGameAnnouncer::Marked(int slot, bool wasMarked) {
  const bool marked = FGame.FRules.FPlayerHand[slot].Selected;
  const QString card = FGame.CardText(TSide::Player, slot);
  if (marked == wasMarked)
    Add(QStringLiteral("%1 not marked: %2 cards are marked already.").arg(card).arg(MaxMarks));
  else
    Add(card + (marked ? QStringLiteral(" marked.") : QStringLiteral(" unmarked.")));
}

void TGameAnnouncer::BetRaised() {
  Add(QStringLiteral("Bet %1, money %2.").arg(FGame.FRules.FBet).arg(FGame.FRules.FMoney));
}

void TGameAnnouncer::BetAtMost() { Add(QStringLiteral("Bet %1 is the highest.").arg(FGame.FRules.FBet)); }

// The new cards by the places they took, left to right.
void TGameAnnouncer::Exchanged(const THand& dealt) {
  QStringList received;
  for (int slot = 1; slot <= HandSize; ++slot)
    if (dealt[slot].Selected)
      received << QStringLiteral("%1, %2").arg(slot).arg(FGame.CardText(TSide::Player, slot));
  if (received.isEmpty())
    Add(QStringLiteral("You keep your cards."));
  else
    Add(QStringLiteral("New cards: %1.").arg(received.join(QStringLiteral("; "))));
}

void TGameAnnouncer::DealerExchanges() {
  int marked = 0;
  for (const TCard& card : FGame.FRules.FDealerHand.Cards)
    marked += card.Selected;
  if (marked == 0)
    Add(QStringLiteral("The dealer keeps his cards."));
  else if (marked == 1)
    Add(QStringLiteral("The dealer exchanges 1 card."));
  else
    Add(QStringLiteral("The dealer exchanges %1 cards.").arg(marked));
}

// Who won comes first; the hands and the money follow while the table
// still shows them.
void TGameAnnouncer::Result(const QString& result) {
  const TRules& rules = FGame.FRules;
  Add(QStringLiteral("%1 Dealer: %2, %3. You: %4. Money %5, bank %6.")
          .arg(AsSentence(result), QString::fromLatin1(RankName(rules.FDealerRank)), Cards(TSide::Dealer),
               QString::fromLatin1(RankName(rules.FPlayerRank)))
          .arg(rules.FMoney)
          .arg(rules.FBank));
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
  QString money = QStringLiteral("Money %1, bank %2.").arg(FGame.FRules.FMoney).arg(FGame.FRules.FBank);
  if (FGame.HandsOnTable())
    money = QStringLiteral("Bet %1, ").arg(FGame.FRules.FBet) + money.toLower();
  parts << money;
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
  return names.join(Separator);
}
