#pragma once

#include <QAccessible>

// Whether anything listens: the platform's bridge once a screen reader is
// on, or whoever turned accessibility on by hand.
class TListening : public QAccessible::ActivationObserver {
public:
  void accessibilityActiveChanged(bool active) override { FActive = active; }
  bool FActive = false;
};

TListening& Listening();
bool AnyoneListens();
