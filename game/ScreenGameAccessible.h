#pragma once

// What a screen reader finds on the game screen, which paints its cards and
// buttons itself: the table with the dealer's and the player's five cards and
// the two hand names, Bet and Accept as push buttons, the bet, the money and
// the result, published through Qt's accessibility (AT-SPI on Linux). A
// screen reader's actions go through the same handlers as the mouse.

#include "game/Rules.h"

#include <QString>
#include <array>
#include <functional>

class QAccessibleEvent;
class QAccessibleInterface;
class TFrameGame;

// A card of a row as its picture shows it now: its value and suit, a
// face-down card, or an empty place.
QString CardText(const TFrameGame& game, TSide row, int slot);

// Watches what the table shows and sends the events that make a screen
// reader speak a change: a card's new name or mark, the bet, the hand names,
// and the result as a notification. The money labels announce themselves.
class TGameAccessibility {
public:
  // The table's children: the dealer's cards, the dealer's hand name, the
  // player's hand name, the player's cards, top to bottom.
  static constexpr int TableChildren = 2 * HandSize + 2;

  // Made before the game's controls, so that a screen reader never meets
  // them without their own interfaces.
  explicit TGameAccessibility(TFrameGame& game);

  void Update();
  // Tab moved the keyboard's focus: the screen reader follows it.
  void FocusMoved();

  // Where the events go: Qt's accessibility, which hands them to the
  // platform's bridge; tests record them.
  std::function<void(QAccessibleEvent&)> FTell;

private:
  void Tell(QAccessibleEvent&& event) { FTell(event); }

  TFrameGame& FGame;
  std::array<QString, TableChildren> FNames;
  std::array<bool, TableChildren> FChecked{};
  QString FBet;
  QString FResult;
};
