/*
 * Describes one card by asking the game afresh on each call, with the row and slot as its key.
 * Only the player's row gets the check box role, the state flags and the action interface.
 */
#include "game/AccessibleCard.h"

#include "game/GameWords.h"
#include "game/ScreenGameControls.h"
#include <QCoreApplication>

QString TCardItem::text(QAccessible::Text t) const {
  if (!FGame)
    return {};
  if (t == QAccessible::Name)
    return FGame->CardText(FRow, FSlot);
  if (t != QAccessible::Description)
    return {};
  //: The screen reader's description of one of the player's cards: %1 is its place, 1 to 5.
  if (FRow == TSide::Player)
    return QCoreApplication::translate("TGameAccessibility", "Your card %1").arg(TGameWords::Number(FSlot));
  //: The screen reader's description of one of the dealer's cards: %1 is its place, 1 to 5.
  return QCoreApplication::translate("TGameAccessibility", "Dealer's card %1").arg(TGameWords::Number(FSlot));
}

QRect TCardItem::rect() const {
  return FGame ? OnScreen(FGame->PaintBoxScreen, FGame->CardRect(FRow, FSlot)) : QRect();
}

QAccessible::Role TCardItem::role() const {
  return FRow == TSide::Player ? QAccessible::CheckBox : QAccessible::Graphic;
}

QAccessible::State TCardItem::state() const {
  QAccessible::State state;
  if (!FGame || FRow != TSide::Player)
    return state;
  state.checkable = true;
  // The hand is read only while HandsOnTable() holds; at other times the card counts as unchecked,
  // whatever Selected says.
  state.checked = FGame->HandsOnTable() && FGame->FRules.FPlayerHand[FSlot].Selected;
  state.focusable = true;
  state.focused = FGame->FKeyFocus == FSlot;
  return state;
}

void* TCardItem::interface_cast(QAccessible::InterfaceType type) {
  // Qt finds the action interface through this cast, so null keeps the dealer's cards from
  // offering a press. The static_cast picks the right base: the second base has its own address
  // within the object, which a bare void* would lose.
  if (type == QAccessible::ActionInterface && FRow == TSide::Player)
    return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

void TCardItem::doAction(const QString& action) {
  // The slot doubles as the press target: the second card calls PressTarget(2).
  if (action == toggleAction() && FGame)
    FGame->PressTarget(FSlot);
}

QStringList TCardItem::keyBindingsForAction(const QString& action) const {
  return action == toggleAction() ? QStringList{QString::number(FSlot)} : QStringList{};
}
