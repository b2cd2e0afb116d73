/*
 * Answers questions about a painted button from the game's current fields and sends its press back
 * through PressTarget.
 */
#include "game/AccessibleButton.h"

QString TAccessibleButton::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? FName : QAccessibleWidget::text(t);
}

QAccessible::State TAccessibleButton::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // With the game gone, only the widget's own state is left to report.
  if (!FGame)
    return state;
  state.focusable = true;
  state.focused = FGame->FKeyFocus == FTarget;
  state.pressed = FTarget == TargetBet ? FGame->FBetDown : FGame->FAcceptDown;
  return state;
}

void TAccessibleButton::doAction(const QString& action) {
  if (action == pressAction() && FGame)
    FGame->PressTarget(FTarget);
}

QStringList TAccessibleButton::keyBindingsForAction(const QString& action) const {
  return action == pressAction() ? QStringList{FKey} : QStringList{};
}
