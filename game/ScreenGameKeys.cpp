// The keyboard on the game screen. Every key presses or clicks what the mouse
// would, through the mouse's own handlers, so a key acts exactly where and
// when the mouse acts: the same phase, sound, pressed look and pause. The
// hint key alone has no mouse input: it asks for the best play (see
// ScreenGameHint.cpp).

#include "game/GameAnnouncer.h"
#include "game/ScreenGame.h"
#include "game/ScreenGameAccessible.h"
#include "game/ScreenGameControls.h"
#include "game/TableKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

constexpr int TargetCount = TargetAccept;
constexpr int Forward = 1;
constexpr int Backward = -1;

} // namespace

// Keys that press one thing whatever has the keyboard's focus; Enter and
// Space press the focused thing instead once Tab has given one the focus.
// What a key means on the player's layout is TableKeyOf's to say. A key held
// down presses once, as a held mouse button does.
bool TFrameGame::FrameKeyDown(const QKeyEvent& event) {
  const TTableKey key = TableKeyOf(event, QGuiApplication::platformName());
  int target = CardOf(key);
  switch (key) {
  case TTableKey::None: return false;
  case TTableKey::FocusNext: MoveKeyFocus(Forward); return true;
  case TTableKey::FocusBack: MoveKeyFocus(Backward); return true;
  case TTableKey::Bet: target = TargetBet; break;
  case TTableKey::Hint: target = TargetHint; break;
  case TTableKey::Accept: target = FKeyFocus != TargetNone ? FKeyFocus : TargetAccept; break;
  default: break;
  }
  if (!event.isAutoRepeat())
    PressTarget(target);
  return true;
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
