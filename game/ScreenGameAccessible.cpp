#include "game/ScreenGameAccessible.h"

#include "game/AccessibleInterfaces.h"
#include "game/AccessibleListening.h"
#include "game/AccessibleTable.h"
#include "game/GameAnnouncer.h"
#include "game/GameWords.h"
#include "game/ScreenGame.h"
#include "game/ScreenGameControls.h"

#include <QAccessible>
#include <QPointer>
#include <utility>

TGameAccessibility::TGameAccessibility(TFrameGame& game)
    : FTell([](QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); }), FGame(game) {
  static const bool installed = [] {
    QAccessible::installFactory(&GameInterface);
    QAccessible::installActivationObserver(&Listening());
    return true;
  }();
  (void)installed;
}

// Compares what is shown with what was last told. Without a screen reader
// listening there is nothing to tell, and nothing is looked at. While the
// table is out of view (the rules are read, say), its changes would keep
// the screen reader busy with objects it does not show, and the keys read
// the rules late; they are told once the table is back.
void TGameAccessibility::Update() {
  if (!AnyoneListens() || !FGame.isVisible())
    return;
  const TTableState state = TableState();
  if (state != FRead) {
    FRead = state;
    TellTable();
  }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Said after the table has taken the focus again, which a screen reader
  // speaks at once, cutting short whatever it was saying: the latest
  // sentence said away from the table, or else where the player is, unless
  // something new has been or is about to be said.
  if (FBack) {
    FBack = false;
    if (!FUnsaid.isEmpty())
      Announce(std::exchange(FUnsaid, QString()));
    else if (!FSaidSinceBack && FGame.FAnnouncer && !FGame.FAnnouncer->Pending())
      Announce(FGame.FAnnouncer->WhereAmI());
  }
#endif
}

// The cards' names change with the phase that shows them, the dealer's backs
// with the dealing's count, the hands' names at the showdown.
TGameAccessibility::TTableState TGameAccessibility::TableState() const {
  TTableState state;
  state.Phase = FGame.FPhase;
  state.DealerBacksOut = FGame.FPhase == PhaseDealing && FGame.FPhaseTicks >= TFrameGame::DealSpreadTicks;
  constexpr int MarkBit = 0x80;
  constexpr int SuitShift = 4;
  for (int slot = 1; slot <= HandSize; ++slot)
    for (const auto& [hand, offset] :
         {std::pair{&FGame.FRules.FDealerHand, 0}, std::pair{&FGame.FRules.FPlayerHand, int(HandSize)}}) {
      const TCard& card = (*hand)[slot];
      state.Cards[offset + slot - 1] =
          std::uint8_t((card.Suit << SuitShift) | card.Value | (card.Selected ? MarkBit : 0));
    }
  state.DealerRank = FGame.FRules.FDealerRank;
  state.PlayerRank = FGame.FRules.FPlayerRank;
  state.Bet = FGame.FRules.FBet;
  return state;
}

// Compares the table's names and states with what was last told.
void TGameAccessibility::TellTable() {
  ++FReadings;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(FGame.PaintBoxScreen);
  for (int index = 0; table && index < TableChildren; ++index) {
    QAccessibleInterface* item = table->child(index);
    const QString name = item->text(QAccessible::Name);
    if (name != FNames[index]) {
      FNames[index] = name;
      Tell(QAccessibleEvent(item, QAccessible::NameChanged));
    }
    const bool checked = item->state().checked;
    if (checked != FChecked[index]) {
      FChecked[index] = checked;
      QAccessible::State changed;
      changed.checked = true;
      Tell(QAccessibleStateChangeEvent(item, changed));
    }
  }
  const QString bet = TGameWords::Number(FGame.FRules.FBet);
  if (bet != FBet) {
    FBet = bet;
    Tell(QAccessibleEvent(FGame.PaintBoxBet, QAccessible::NameChanged));
  }
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// A screen reader says an announcement as it comes, by its words alone.
void TGameAccessibility::Announce(const QString& sentence) {
  if (!AnyoneListens() || sentence.isEmpty())
    return;
  if (!FGame.isVisible()) {
    FUnsaid = sentence;
    return;
  }
  if (!FUnsaid.isEmpty())
    Tell(QAccessibleAnnouncementEvent(FGame.PaintBoxScreen, std::exchange(FUnsaid, QString())));
  Tell(QAccessibleAnnouncementEvent(FGame.PaintBoxScreen, sentence));
  FSaidSinceBack = true;
}
#else
// Hidden, named and shown again: the showing is what a screen reader
// speaks. Without a listener nothing is made.
void TGameAccessibility::Announce(const QString& sentence) {
  if (!AnyoneListens() || sentence.isEmpty())
    return;
  QPointer<QWidget>& notice = FNotices[FNextNotice];
  FNextNotice = (FNextNotice + 1) % NoticeCount;
  if (!notice) {
    notice = new QWidget(FGame.PanelScreen);
    notice->setObjectName(AnnouncementName);
    notice->setGeometry(0, 0, 0, 0);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->lower();
  }
  // Away from the table the notification shows only when the table comes
  // back, and then only the latest one.
  if (!FGame.isVisible())
    for (const QPointer<QWidget>& other : FNotices)
      if (other)
        other->hide();
  notice->hide();
  notice->setAccessibleName(sentence);
  notice->show();
}
#endif

// The page's children do not tell a screen reader when the page shows or
// hides them; each is told here as what it shows now.
void TGameAccessibility::ScreenShown(TShown shown) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (shown == TShown::Yes) {
    FBack = true;
    FSaidSinceBack = false;
  }
#else
  // A notification still shown when the page hides would show again with
  // it, and be said again.
  if (shown == TShown::No)
    for (const QPointer<QWidget>& notice : FNotices)
      if (notice)
        notice->hide();
#endif
  if (!AnyoneListens())
    return;
  const auto tell = [this, shown](QAccessibleInterface* item) {
    const bool showing = shown == TShown::Yes && !item->state().invisible;
    Tell(QAccessibleEvent(item, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide));
  };
  for (QWidget* widget : FGame.PanelScreen->findChildren<QWidget*>()) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (widget->objectName() == AnnouncementName)
      continue;
#endif
    if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(widget))
      tell(item);
  }
  if (QAccessibleInterface* table = QAccessible::queryAccessibleInterface(FGame.PaintBoxScreen))
    for (int index = 0; index < TableChildren; ++index)
      tell(table->child(index));
}

void TGameAccessibility::FocusMoved() {
  if (!AnyoneListens())
    return;
  const int target = FGame.FKeyFocus;
  if (target >= 1 && target <= HandSize) {
    if (QAccessibleInterface* table = QAccessible::queryAccessibleInterface(FGame.PaintBoxScreen))
      Tell(QAccessibleEvent(table->child(FirstPlayerCard + target - 1), QAccessible::Focus));
  } else if (target == TargetBet || target == TargetAccept) {
    Tell(QAccessibleEvent(target == TargetBet ? FGame.PaintBoxBetButton : FGame.PaintBoxAcceptButton,
                          QAccessible::Focus));
  }
}
