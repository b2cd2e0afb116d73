#include "game/AccessibleListening.h"

// Qt keeps the observer to the end of the run, past static destruction.
TListening& Listening() {
  static auto* const listening = new TListening;
  return *listening;
}

bool AnyoneListens() { return QAccessible::isActive() || Listening().FActive; }
