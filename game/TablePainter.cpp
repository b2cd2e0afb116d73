// How the table is painted, phase by phase: the cards and their places, the
// hand names at the showdown, the chips of the bet, the pressed buttons and
// the keyboard's focus ring. It only reads the game's state.

#include "game/GameWords.h"
#include "game/ScreenGame.h"
#include "game/ScreenGameControls.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr QColor TextColour(255, 255, 255);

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

void TFrameGame::PaintBoxScreenPaint(QPainter& canvas) {
  canvas.setPen(TextColour);
  canvas.drawPixmap(PlayerSlots, ImageSlots->FPicture.Pixmap());
  canvas.drawPixmap(DealerSlots, ImageSlots->FPicture.Pixmap());
  if (FPhase == PhaseDealing) {
    // The backs fan out from a stack on the first place: first the
    // player's row, then the dealer's.
    for (int slot = 1; slot <= HandSize; ++slot)
      canvas.drawPixmap(DealtBackAt(TSide::Player, slot, FPhaseTicks), ImagesDeck[BackIndex].Pixmap());
    if (FPhaseTicks >= DealSpreadTicks)
      for (int slot = 1; slot <= HandSize; ++slot)
        canvas.drawPixmap(DealtBackAt(TSide::Dealer, slot, FPhaseTicks), ImagesDeck[BackIndex].Pixmap());
  }
  if (HandsOnTable()) {
    for (int column = 0; column < HandSize; ++column)
      DrawCard(canvas, TSide::Dealer, FaceOf(TSide::Dealer), FRules.FDealerHand[column + 1], column);
    for (int column = 0; column < HandSize; ++column)
      DrawCard(canvas, TSide::Player, FaceOf(TSide::Player), FRules.FPlayerHand[column + 1], column);
    if (FPhase == PhaseShowdown) {
      DrawName(canvas, PlayerNameAt.x(), PlayerNameAt.y(), FRules.FPlayerRank);
      DrawName(canvas, DealerNameAt.x(), DealerNameAt.y(), FRules.FDealerRank);
    }
    if (FKeyFocus >= 1 && FKeyFocus <= HandSize)
      DrawFocusRing(canvas,
                    CardRect(TSide::Player, FKeyFocus).adjusted(-RingGap, -RingGap, RingGap, RingGap));
  }
}

void TFrameGame::DrawCard(QPainter& canvas, TSide row, TFace face, const TCard& card, int column) {
  const int index = face == TFace::Up ? (card.Suit - 1) * ValueCount + card.Value : BackIndex;
  if (index < 0 || index >= CardPictureCount)
    return;
  canvas.drawPixmap(CardAt(row, card, column), ImagesDeck[index].Pixmap());
}

QRect TFrameGame::CardRect(TSide row, int slot) const {
  const QSize size(CardWidth, CardHeight);
  if (FPhase == PhaseDealing)
    return {DealtBackAt(row, slot, FPhaseTicks), size};
  const THand& hand = row == TSide::Player ? FRules.FPlayerHand : FRules.FDealerHand;
  return {CardAt(row, HandsOnTable() ? hand[slot] : TCard{}, slot - 1), size};
}

QRect TFrameGame::PlayerPlace(int slot) {
  return {CardLeft + CardPitch * (slot - 1), PlayerRowY, CardWidth, CardHeight};
}

// A ring two pixels wide, drawn only once the keyboard has moved its focus.
void TFrameGame::DrawFocusRing(QPainter& canvas, QRect around) {
  canvas.save();
  canvas.setPen(FocusRingColour);
  canvas.setBrush(Qt::NoBrush);
  for (int line = 0; line < FocusRingWidth; ++line)
    canvas.drawRect(around.adjusted(line, line, -line - 1, -line - 1));
  canvas.restore();
}

QRect TFrameGame::HandNameRect(TSide row) const {
  const QPoint at = row == TSide::Player ? PlayerNameAt : DealerNameAt;
  const THandRank rank = row == TSide::Player ? FRules.FPlayerRank : FRules.FDealerRank;
  const QFontMetrics metrics(PaintBoxScreen->font());
  return {at, QSize(metrics.horizontalAdvance(TGameWords::Category(rank)), metrics.height())};
}

void TFrameGame::DrawName(QPainter& canvas, int x, int y, THandRank rank) {
  const QString name = TGameWords::Category(rank);
  if (name.isEmpty())
    return;
  const QFontMetrics metrics(canvas.font());
  const QRect place(x, y, metrics.horizontalAdvance(name), metrics.height());
  canvas.fillRect(place, PaintBoxScreen->palette().color(QPalette::Window));
  // A face that stands in for letters the font lacks (Chinese) may make the
  // line taller than the font's own; the table has room below the name.
  canvas.drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, name);
}

// One chip per unit of the bet; the box is two columns short of the fifth.
void TFrameGame::PaintBoxBetPaint(QPainter& canvas) {
  for (int k = 0; k < FRules.FBet; ++k)
    canvas.drawPixmap(ChipPitch * k, 0, ImageScore->FPicture.Pixmap());
}

void TFrameGame::PaintBoxAcceptButtonPaint(QPainter& canvas) {
  if (FAcceptDown)
    canvas.drawPixmap(0, 0, ImageAccept->FPicture.Pixmap());
  if (FKeyFocus == TargetAccept)
    DrawFocusRing(canvas, AcceptRing);
}

void TFrameGame::PaintBoxBetButtonPaint(QPainter& canvas) {
  if (FBetDown)
    canvas.drawPixmap(0, 0, ImageBet->FPicture.Pixmap());
  if (FKeyFocus == TargetBet)
    DrawFocusRing(canvas, BetRing);
}
