#pragma once

// The table as the game's state shows it: the slots and the cards, the backs
// of the dealing, the hand names at the showdown, the chips of the bet, the
// pressed buttons and the keyboard's focus ring. It reads the state and
// changes nothing, so a repaint never moves the turn on.

#include "engine/Rules.h"

#include <QColor>
#include <QRect>

class QPainter;
class TFrameGame;
enum class TFace;

class TTablePainter {
public:
  static constexpr QColor TextColour{255, 255, 255};

  explicit TTablePainter(const TFrameGame& game) : FGame(game) {}

  // The card area, the bet box and the two buttons, each on its own canvas.
  void PaintTable(QPainter& canvas) const;
  void PaintBet(QPainter& canvas) const;
  void PaintAcceptButton(QPainter& canvas) const;
  void PaintBetButton(QPainter& canvas) const;
  void DrawCard(QPainter& canvas, TSide row, TFace face, const TCard& card, int column) const;
  // Where a card of a row is drawn now, in card-area coordinates, and where
  // a hand's name is painted at the showdown.
  QRect CardRect(TSide row, int slot) const;
  QRect HandNameRect(TSide row) const;
  // The place of the player's unmarked card in a slot.
  static QRect PlayerPlace(int slot);

private:
  void DrawName(QPainter& canvas, int x, int y, THandRank rank) const;
  static void DrawFocusRing(QPainter& canvas, QRect around);

  const TFrameGame& FGame;
};
