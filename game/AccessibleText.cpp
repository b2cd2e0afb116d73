/*
 * Runs the name callback on each query, so the words are never stored here.
 */
#include "game/AccessibleText.h"

#include <QWidget>

QString TAccessibleText::text(QAccessible::Text t) const {
  if (t != QAccessible::Name)
    return QAccessibleWidget::text(t);
  // A Showing text never reports itself invisible, so a hidden widget gives an empty name instead.
  return FWhileEmpty == TWhileEmpty::Showing && !widget()->isVisible() ? QString() : FName();
}

QAccessible::State TAccessibleText::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (FWhileEmpty == TWhileEmpty::Showing)
    state.invisible = false;
  else
    state.invisible = state.invisible || FName().isEmpty();
  return state;
}
