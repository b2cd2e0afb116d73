#pragma once

#include "game/AccessibleTableItem.h"
#include "game/ScreenGame.h"
#include "game/ScreenGameControls.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QStringList>

// A card says what its picture shows. The player's cards are check boxes,
// checked while marked, and their action is a press on the card.
class TCardItem : public TTableItem, public QAccessibleActionInterface {
public:
  TCardItem(QAccessibleInterface* table, TFrameGame* game, TSide row, int slot)
      : TTableItem(table, game, row), FSlot(slot) {}

  QString text(QAccessible::Text t) const override {
    if (!FGame)
      return {};
    if (t == QAccessible::Name)
      return FGame->CardText(FRow, FSlot);
    if (t != QAccessible::Description)
      return {};
    //: The screen reader's description of one of the player's cards: %1 is its place, 1 to 5.
    if (FRow == TSide::Player)
      return QCoreApplication::translate("TGameAccessibility", "Your card %1").arg(FSlot);
    //: The screen reader's description of one of the dealer's cards: %1 is its place, 1 to 5.
    return QCoreApplication::translate("TGameAccessibility", "Dealer's card %1").arg(FSlot);
  }
  QRect rect() const override {
    return FGame ? OnScreen(FGame->PaintBoxScreen, FGame->CardRect(FRow, FSlot)) : QRect();
  }
  QAccessible::Role role() const override {
    return FRow == TSide::Player ? QAccessible::CheckBox : QAccessible::Graphic;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!FGame || FRow != TSide::Player)
      return state;
    state.checkable = true;
    state.checked = FGame->HandsOnTable() && FGame->FRules.FPlayerHand[FSlot].Selected;
    state.focusable = true;
    state.focused = FGame->FKeyFocus == FSlot;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface && FRow == TSide::Player)
      return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& action) override {
    if (action == toggleAction() && FGame)
      FGame->PressTarget(FSlot);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    return action == toggleAction() ? QStringList{QString::number(FSlot)} : QStringList{};
  }

private:
  int FSlot;
};
