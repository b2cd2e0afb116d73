// How the table is painted, phase by phase: the cards and their places, the
// hand names at the showdown, the chips of the bet, the pressed buttons and
// the keyboard's focus ring. It only reads the game's state.

#include "game/TablePainter.h"

#include "game/GameWords.h"
#include "game/ScreenGame.h"
#include "game/ScreenGameControls.h"

#include <QPainter>
#include <algorithm>

namespace {

// Card-area coordinates.
constexpr QPoint PlayerSlots(32, 168);
constexpr QPoint DealerSlots(32, 22);
constexpr int CardLeft = 34;
constexpr int CardPitch = 56;
constexpr int CardWidth = 50;
constexpr int CardHeight = 70;
constexpr int PlayerRowY = 170;
constexpr int DealerRowY = 24;
// A marked card moves toward the middle of the table.
constexpr int SelectedShift = 10;
constexpr int DealSpreadStep = 2;
constexpr QPoint PlayerNameAt(38, 152);
constexpr QPoint DealerNameAt(38, 98);
constexpr int ChipPitch = 24;
constexpr int BackIndex = 0;

// The keyboard's focus ring: around a card, clear of its slot outline and of
// the next card's ring; inside a button's outline.
constexpr QColor FocusRingColour(255, 221, 0);
constexpr int FocusRingWidth = 2;
constexpr int RingGap = 3;
constexpr QRect AcceptRing(3, 3, 77, 23);
constexpr QRect BetRing(3, 3, 40, 23);

// Where a card is drawn once dealt: a marked one moves toward the middle of
// the table.
QPoint CardAt(TSide row, const TCard& card, int column) {
  int y = row == TSide::Player ? PlayerRowY : DealerRowY;
  if (card.Selected)
    y += row == TSide::Player ? -SelectedShift : SelectedShift;
  return {CardLeft + CardPitch * column, y};
}

// A back of the dealing: back k moves 2k pixels a tick from the first place,
// the player's row first, then the dealer's.
QPoint DealtBackAt(TSide row, int slot, int ticks) {
  const int started = row == TSide::Player ? ticks : ticks - TFrameGame::DealSpreadTicks;
  const int spread = std::clamp(started, 0, int(TFrameGame::DealSpreadTicks));
  return {CardLeft + DealSpreadStep * spread * (slot - 1), row == TSide::Player ? PlayerRowY : DealerRowY};
}

} // namespace

void TTablePainter::PaintTable(QPainter& canvas) const {
  canvas.setPen(TTablePainter::TextColour);
  canvas.drawPixmap(PlayerSlots, FGame.ImageSlots->FPicture.Pixmap());
  canvas.drawPixmap(DealerSlots, FGame.ImageSlots->FPicture.Pixmap());
  if (FGame.FPhase == PhaseDealing) {
    // The backs fan out from a stack on the first place: first the
    // player's row, then the dealer's.
    for (int slot = 1; slot <= HandSize; ++slot)
      canvas.drawPixmap(DealtBackAt(TSide::Player, slot, FGame.FPhaseTicks),
                        FGame.ImagesDeck[BackIndex].Pixmap());
    if (FGame.FPhaseTicks >= TFrameGame::DealSpreadTicks)
      for (int slot = 1; slot <= HandSize; ++slot)
        canvas.drawPixmap(DealtBackAt(TSide::Dealer, slot, FGame.FPhaseTicks),
                          FGame.ImagesDeck[BackIndex].Pixmap());
  }
  if (FGame.HandsOnTable()) {
    for (int column = 0; column < HandSize; ++column)
      DrawCard(canvas, TSide::Dealer, FGame.FaceOf(TSide::Dealer), FGame.FRules.FDealerHand[column + 1],
               column);
    for (int column = 0; column < HandSize; ++column)
      DrawCard(canvas, TSide::Player, FGame.FaceOf(TSide::Player), FGame.FRules.FPlayerHand[column + 1],
               column);
    if (FGame.FPhase == PhaseShowdown) {
      DrawName(canvas, PlayerNameAt.x(), PlayerNameAt.y(), FGame.FRules.FPlayerRank);
      DrawName(canvas, DealerNameAt.x(), DealerNameAt.y(), FGame.FRules.FDealerRank);
    }
    if (FGame.FKeyFocus >= 1 && FGame.FKeyFocus <= HandSize)
      DrawFocusRing(canvas,
                    CardRect(TSide::Player, FGame.FKeyFocus).adjusted(-RingGap, -RingGap, RingGap, RingGap));
  }
}

void TTablePainter::DrawCard(QPainter& canvas, TSide row, TFace face, const TCard& card, int column) const {
  const int index = face == TFace::Up ? (card.Suit - 1) * ValueCount + card.Value : BackIndex;
  if (index < 0 || index >= TFrameGame::CardPictureCount)
    return;
  canvas.drawPixmap(CardAt(row, card, column), FGame.ImagesDeck[index].Pixmap());
}

QRect TTablePainter::CardRect(TSide row, int slot) const {
  const QSize size(CardWidth, CardHeight);
  if (FGame.FPhase == PhaseDealing)
    return {DealtBackAt(row, slot, FGame.FPhaseTicks), size};
  const THand& hand = row == TSide::Player ? FGame.FRules.FPlayerHand : FGame.FRules.FDealerHand;
  return {CardAt(row, FGame.HandsOnTable() ? hand[slot] : TCard{}, slot - 1), size};
}

QRect TTablePainter::PlayerPlace(int slot) {
  return {CardLeft + CardPitch * (slot - 1), PlayerRowY, CardWidth, CardHeight};
}

// A ring two pixels wide, drawn only once the keyboard has moved its focus.
void TTablePainter::DrawFocusRing(QPainter& canvas, QRect around) {
  canvas.save();
  canvas.setPen(FocusRingColour);
  canvas.setBrush(Qt::NoBrush);
  for (int line = 0; line < FocusRingWidth; ++line)
    canvas.drawRect(around.adjusted(line, line, -line - 1, -line - 1));
  canvas.restore();
}

QRect TTablePainter::HandNameRect(TSide row) const {
  const QPoint at = row == TSide::Player ? PlayerNameAt : DealerNameAt;
  const THandRank rank = row == TSide::Player ? FGame.FRules.FPlayerRank : FGame.FRules.FDealerRank;
  const QFontMetrics metrics(FGame.PaintBoxScreen->font());
  return {at, QSize(metrics.horizontalAdvance(TGameWords::Category(rank)), metrics.height())};
}

void TTablePainter::DrawName(QPainter& canvas, int x, int y, THandRank rank) const {
  const QString name = TGameWords::Category(rank);
  if (name.isEmpty())
    return;
  const QFontMetrics metrics(canvas.font());
  const QRect place(x, y, metrics.horizontalAdvance(name), metrics.height());
  canvas.fillRect(place, FGame.PaintBoxScreen->palette().color(QPalette::Window));
  // A face that stands in for letters the font lacks (Chinese) may make the
  // line taller than the font's own; the table has room below the name.
  canvas.drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, name);
}

// One chip per unit of the bet; the box is two columns short of the fifth.
void TTablePainter::PaintBet(QPainter& canvas) const {
  for (int k = 0; k < FGame.FRules.FBet; ++k)
    canvas.drawPixmap(ChipPitch * k, 0, FGame.ImageScore->FPicture.Pixmap());
}

void TTablePainter::PaintAcceptButton(QPainter& canvas) const {
  if (FGame.FAcceptDown)
    canvas.drawPixmap(0, 0, FGame.ImageAccept->FPicture.Pixmap());
  if (FGame.FKeyFocus == TargetAccept)
    DrawFocusRing(canvas, AcceptRing);
}

void TTablePainter::PaintBetButton(QPainter& canvas) const {
  if (FGame.FBetDown)
    canvas.drawPixmap(0, 0, FGame.ImageBet->FPicture.Pixmap());
  if (FGame.FKeyFocus == TargetBet)
    DrawFocusRing(canvas, BetRing);
}
