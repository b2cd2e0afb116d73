// The keyboard on the game screen. Every key presses or clicks what the mouse
// would, through the mouse's own handlers, so a key acts exactly where and
// when the mouse acts: the same phase, sound, pressed look and pause. The
// hint key alone has no mouse input: it asks for the best play (see
// ScreenGameHint.cpp).

#include "game/GameAnnouncer.h"
#include "game/ScreenGame.h"
#include "game/ScreenGameAccessible.h"
#include "game/ScreenGameControls.h"

#include <QKeyEvent>

namespace {

struct TKeyBinding {
  int Key;
  int Target;
};

// Keys that press one thing whatever has the keyboard's focus. Enter and
// Space press the focused thing instead once Tab has given one the focus.
const TKeyBinding KeyBindings[] = {
    {Qt::Key_1, 1},
    {Qt::Key_2, 2},
    {Qt::Key_3, 3},
    {Qt::Key_4, 4},
    {Qt::Key_5, 5},
    {Qt::Key_B, TargetBet},
    {Qt::Key_Return, TargetAccept},
    {Qt::Key_Enter, TargetAccept},
    {Qt::Key_Space, TargetAccept},
    {Qt::Key_H, TargetHint},
};

constexpr int TargetCount = TargetAccept;
constexpr int Forward = 1;
constexpr int Backward = -1;

bool PressesFocused(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

} // namespace

// Keys with Ctrl, Alt or Meta belong to the menus and the desktop. A key
// held down presses once, as a held mouse button does.
bool TFrameGame::FrameKeyDown(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (event.key() == Qt::Key_Backtab || (event.key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier)) {
    MoveKeyFocus(Backward);
    return true;
  }
  if (modifiers != Qt::NoModifier)
    return false;
  if (event.key() == Qt::Key_Tab) {
    MoveKeyFocus(Forward);
    return true;
  }
  for (const TKeyBinding& binding : KeyBindings) {
    if (binding.Key != event.key())
      continue;
    if (!event.isAutoRepeat())
      PressTarget(PressesFocused(event.key()) && FKeyFocus != TargetNone ? FKeyFocus : binding.Target);
    return true;
  }
  return false;
}

// A card gets a press on the middle of its place; a button gets a whole
// click: its press, the click's action, its release.
void TFrameGame::PressTarget(int target) {
  if (target >= 1 && target <= HandSize) {
    const QPoint middle = PlayerPlace(target).center();
    PaintBoxScreenMouseDown(middle.x(), middle.y());
  } else if (target == TargetBet) {
    ClickButton(PaintBoxBetButton);
  } else if (target == TargetAccept) {
    ClickButton(PaintBoxAcceptButton);
  } else if (target == TargetHint) {
    AskHint();
  }
  TellAccessibility();
}

// The action paints the button pressed before its pause, as it does for a
// mouse click; a click that does nothing in this phase shows nothing.
void TFrameGame::ClickButton(TPaintBox* box) {
  PaintBoxAcceptButtonMouseDown(box);
  if (box->FOnClick)
    box->FOnClick();
  PaintBoxAcceptButtonMouseUp(box);
}

// The first Tab of the run puts the focus on the first card (Shift+Tab on
// Accept); from then on the ring goes round, and stays on the table.
void TFrameGame::MoveKeyFocus(int step) {
  if (FKeyFocus == TargetNone)
    FKeyFocus = step == Forward ? 1 : TargetAccept;
  else
    FKeyFocus = (FKeyFocus - 1 + step + TargetCount) % TargetCount + 1;
  PaintBoxScreen->update();
  PaintBoxAcceptButton->update();
  PaintBoxBetButton->update();
  if (FAccessibility)
    FAccessibility->FocusMoved();
}

void TFrameGame::TellAccessibility() {
  if (FAccessibility)
    FAccessibility->Update();
  if (FAnnouncer)
    FAnnouncer->Flush();
}
