#include "game/AccessibleHandName.h"

#include "game/GameWords.h"
#include "game/ScreenGameControls.h"
#include <QCoreApplication>
#include <algorithm>

QString THandNameItem::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || !FGame || FGame->FPhase != PhaseShowdown)
    return {};
  const THandRank rank = FRow == TSide::Player ? FGame->FRules.FPlayerRank : FGame->FRules.FDealerRank;
  const QString name = TGameWords::Category(rank);
  if (name.isEmpty())
    return {};
  //: What the screen reader reads for the player's hand at the showdown: %1 is its category.
  if (FRow == TSide::Player)
    return QCoreApplication::translate("TGameAccessibility", "Your hand: %1").arg(name);
  //: What the screen reader reads for the dealer's hand at the showdown: %1 is its category.
  return QCoreApplication::translate("TGameAccessibility", "Dealer's hand: %1").arg(name);
}

QRect THandNameItem::rect() const {
  if (!FGame)
    return {};
  QRect place = FGame->HandNameRect(FRow);
  place.setWidth(std::max(place.width(), 1));
  return OnScreen(FGame->PaintBoxScreen, place);
}
