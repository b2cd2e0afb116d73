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
#include <cstdint>
#include <functional>
#include <optional>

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

  // Tells a screen reader what changed on the table since it was last read.
  // The table is read again only when what its names and states are made of
  // has changed, not on every tick.
  void Update();
  // How many times the table's names and states have been read: a count for
  // tests, which show that a quiet table is not read again.
  int TableReadings() const { return FReadings; }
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
  // What the table's names and states are made of: the phase (and, in the
  // dealing, whether the dealer's backs are out), each card with its mark,
  // the two hands' names and the bet. Cards are packed, one byte each.
  struct TTableState {
    std::uint8_t Phase = 0;
    bool DealerBacksOut = false;
    std::array<std::uint8_t, 2 * HandSize> Cards{};
    THandRank DealerRank = RankNone;
    THandRank PlayerRank = RankNone;
    std::int32_t Bet = 0;
    bool operator==(const TTableState&) const = default;
  };
  TTableState TableState() const;
  void TellTable();
  void Tell(QAccessibleEvent&& event) { FTell(event); }

  TFrameGame& FGame;
  std::array<QString, TableChildren> FNames;
  std::array<bool, TableChildren> FChecked{};
  QString FBet;
  // What the table was made of when it was last read; none before the first.
  std::optional<TTableState> FRead;
  int FReadings = 0;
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
