// The hint key's answer: the exact best play for the cards the player knows,
// worked out off the user-interface thread and shown by the tick in the
// status bar for a while in place of the prompt.

#include "engine/Hint.h"
#include "game/GameAnnouncer.h"
#include "game/GameWords.h"
#include "game/ScreenGame.h"

#include <chrono>
#include <utility>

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
  std::future<THint> answer;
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
    const THint hint = job->Answer.get();
    const bool current = job->PhaseSerial == FPhaseSerial;
    job = FHintJobs.erase(job);
    if (current)
      ShowHint(TGameWords::Hint(hint));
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
