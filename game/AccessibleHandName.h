#pragma once

#include "game/AccessibleTableItem.h"
#include "game/GameWords.h"
#include "game/ScreenGame.h"
#include "game/ScreenGameControls.h"

#include <QAccessible>
#include <QCoreApplication>
#include <algorithm>

// The name of a hand, painted at the showdown; empty otherwise. It always
// counts as showing: a screen reader keeps the showing state it first read
// for an object, and one first met hidden would stay unread in its review.
class THandNameItem : public TTableItem {
public:
  using TTableItem::TTableItem;

  QString text(QAccessible::Text t) const override {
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
  // Never without size: the bridge offers a place on the screen only for
  // an object that has one when first asked, and a screen reader keeps that
  // answer; before the showdown the place is a pixel wide.
  QRect rect() const override {
    if (!FGame)
      return {};
    QRect place = FGame->HandNameRect(FRow);
    place.setWidth(std::max(place.width(), 1));
    return OnScreen(FGame->PaintBoxScreen, place);
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override { return {}; }
};
