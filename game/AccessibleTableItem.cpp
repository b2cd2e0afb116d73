/*
 * Only the corner is mapped to the screen; the size stays unchanged.
 */
#include "game/AccessibleTableItem.h"

QRect OnScreen(const QWidget* widget, const QRect& local) {
  return {widget->mapToGlobal(local.topLeft()), local.size()};
}
