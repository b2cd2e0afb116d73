#pragma once

#include "game/AccessibleTableItem.h"
#include "game/ScreenGame.h"

#include <QAccessible>

// The name of a hand, painted at the showdown; empty otherwise. It always
// counts as showing: a screen reader keeps the showing state it first read
// for an object, and one first met hidden would stay unread in its review.
class THandNameItem : public TTableItem {
public:
  using TTableItem::TTableItem;

  QString text(QAccessible::Text t) const override;
  // Never without size: the bridge offers a place on the screen only for
  // an object that has one when first asked, and a screen reader keeps that
  // answer; before the showdown the place is a pixel wide.
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override { return {}; }
};
