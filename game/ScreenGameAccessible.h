#pragma once

// What a screen reader finds on the game screen, which paints its cards and
// buttons itself: the table with the dealer's and the player's five cards and
// the two hand names, Bet and Accept as push buttons, the bet, the money and
// the result, published through Qt's accessibility (AT-SPI on Linux). A
// screen reader's actions go through the same handlers as the mouse.

#include "engine/Rules.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QAccessibleEvent;
class QAccessibleInterface;
class TFrameGame;

enum class TShown { No, Yes };

// Watches what the table shows and sends the events that keep a screen
// reader's view of it current: a card's new name or mark, the bet, the hand
// names. What happens on the table is said in words: through Qt's
// announcements where Qt has them, through notifications before.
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
  // Says a sentence without moving the focus. Away from the table (in the
  // rules, say) only the latest one is kept, and said once the table is back.
  void Announce(const QString& sentence);
  // The game's page came into view or left it: a screen reader that met the
  // table while it was hidden learns what is showing now.
  void ScreenShown(TShown shown);

  // Where the events go: Qt's accessibility, which hands them to the
  // platform's bridge; tests record them.
  std::function<void(QAccessibleEvent&)> FTell;

private:
  void Tell(QAccessibleEvent&& event) { FTell(event); }

  TFrameGame& FGame;
  std::array<QString, TableChildren> FNames;
  std::array<bool, TableChildren> FChecked{};
  QString FBet;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Said away from the table, and not yet said.
  QString FUnsaid;
  // The table came into view again, and whether anything was said since.
  bool FBack = false;
  bool FSaidSinceBack = false;
#else
  // Before Qt's announcements, a screen reader spoke a notification when it
  // appeared. Two take turns, so that a sentence is still there when the
  // reader comes to ask for it, even while the next one appears. They have
  // no size and paint nothing.
  static constexpr int NoticeCount = 2;
  std::array<QPointer<QWidget>, NoticeCount> FNotices;
  int FNextNotice = 0;
#endif
};
