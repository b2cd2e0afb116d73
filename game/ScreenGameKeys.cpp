// The keyboard on the game screen. Every key presses or clicks what the mouse
// would, through the mouse's own handlers, so a key acts exactly where and
// when the mouse acts: the same phase, sound, pressed look and pause. The
// hint key alone has no mouse input: it asks for the best play, which the
// status bar shows for a while in place of the prompt.

#include "engine/Hint.h"
#include "game/GameAnnouncer.h"
#include "game/ScreenGame.h"
#include "game/ScreenGameAccessible.h"
#include "game/ScreenGameControls.h"

#include <QKeyEvent>

#include <chrono>
#include <utility>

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

// The player decides in two phases: which cards to exchange, and then
// whether to raise. The answer takes up to tens of milliseconds, longer than
// a tick may, so it is worked out on a thread of its own from copies of the
// player's cards; asking again while it is worked out starts nothing new.
void TFrameGame::AskHint() {
  if (FPhase != PhasePlayerChooses && FPhase != PhasePlayerRaises)
    return;
  for (const THintJob& job : FHintJobs)
    if (job.PhaseSerial == FPhaseSerial)
      return;
  std::future<std::string> answer;
  if (FPhase == PhasePlayerChooses)
    answer = std::async(std::launch::async, [hand = FRules.FPlayerHand] { return ExchangeHint(hand); });
  else
    answer = std::async(std::launch::async, [dealt = FPlayerDealt, hand = FRules.FPlayerHand,
                                             bet = FRules.FBet] { return RaiseHint(dealt, hand, bet); });
  FHintJobs.push_back({FPhaseSerial, std::move(answer)});
}

// The hint's time runs out first, so that an answer arriving in the same
// tick gets its full time.
void TFrameGame::TickHint() {
  if (FHintTicks > 0 && --FHintTicks == 0)
    RestorePrompt();
  for (auto job = FHintJobs.begin(); job != FHintJobs.end();) {
    if (job->Answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++job;
      continue;
    }
    const std::string text = job->Answer.get();
    const bool current = job->PhaseSerial == FPhaseSerial;
    job = FHintJobs.erase(job);
    if (current)
      ShowHint(QString::fromStdString(text));
  }
}

// The hint is said as it appears. The prompt that comes back after it is
// the one the player has already heard in this phase, so it is not said
// again; a second hint in the same phase is said again.
void TFrameGame::ShowHint(const QString& text) {
  FHintTicks = HintTicks;
  ShowStatus(text);
}

void TFrameGame::RestorePrompt() {
  FHintTicks = 0;
  if (!FOnStatus)
    return;
  const QString prompt = PromptOf(FPhase);
  FOnStatus(prompt);
  FAnnouncer->StatusBack(prompt);
}

// A new phase or a new game makes every hint out of date, the one on show
// and those still being worked out.
void TFrameGame::EndHint() {
  ++FPhaseSerial;
  FHintTicks = 0;
}

void TFrameGame::WaitForHint() {
  for (const THintJob& job : FHintJobs)
    job.Answer.wait();
}
