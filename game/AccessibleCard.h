#pragma once

#include "game/AccessibleTableItem.h"
#include "game/ScreenGame.h"

#include <QAccessible>
#include <QStringList>

// A card says what its picture shows. The player's cards are check boxes,
// checked while marked, and their action is a press on the card.
class TCardItem : public TTableItem, public QAccessibleActionInterface {
public:
  TCardItem(QAccessibleInterface* table, TFrameGame* game, TSide row, int slot)
      : TTableItem(table, game, row), FSlot(slot) {}

  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;

private:
  int FSlot;
};
