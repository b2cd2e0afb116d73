// The hint key's answer: the exact best play for the cards the player knows,
// worked out off the user-interface thread and shown by the tick in the
// status bar for a while in place of the prompt.

#include "engine/Hint.h"
#include "game/GameAnnouncer.h"
#include "game/GameWords.h"
#include "game/ScreenGame.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

namespace {

THint EngineHint(const TFrameGame::THintQuestion& question) {
  return question.Exchange ? ExchangeHint(question.Hand, question.Bet)
                           : RaiseHint(question.Dealt, question.Hand, question.Bet);
}

// Nothing waits for the thread: the screen may go while it works, and its
// answer then goes nowhere. The thread may even outlive main(), working on
// while the program's static objects are destroyed. That is safe because the
// work holds only its own copies (the question, the promise, a plain
// function) and the engine keeps no static state that is built or destroyed
// at run time, only constant tables: test_engine_statics holds it to that.
bool RunDetached(std::function<void()> work) {
  try {
    std::thread(std::move(work)).detach();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

void WarnHintFailed(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "druvelo: the hint failed: %s\n", error.what());
  } catch (...) {
    std::fputs("druvelo: the hint failed\n", stderr);
  }
}

} // namespace

void TFrameGame::SetUpHint() {
  FWorkOutHint = &EngineHint;
  FRunAside = &RunDetached;
}

// The player decides in two phases: which cards to exchange, and then
// whether to raise. The answer takes up to tens of milliseconds, longer than
// a tick may, so it is worked out on a thread of its own from copies of the
// player's cards; asking again while it is worked out starts nothing new.
// Where no thread can start, the answer is worked out at once, and the
// player waits that moment for it.
void TFrameGame::AskHint() {
  if (!PlayerDecides())
    return;
  for (const THintJob& job : FHintJobs)
    if (job.PhaseSerial == FPhaseSerial)
      return;
  const THintQuestion question{FPhase == PhasePlayerChooses, FPlayerDealt, FRules.FPlayerHand, FRules.FBet};
  auto answer = std::make_shared<std::promise<THint>>();
  FHintJobs.push_back({FPhaseSerial, answer->get_future()});
  const std::function<void()> work = [answer, question, workOut = FWorkOutHint] {
    try {
      answer->set_value(workOut(question));
    } catch (...) {
      answer->set_exception(std::current_exception());
    }
  };
  if (!FRunAside(work))
    work();
}

// The hint's time runs out first, so that an answer arriving in the same
// tick gets its full time. An engine that fails says so in place of the
// hint, and the game goes on.
void TFrameGame::TickHint() {
  if (FHintTicks > 0 && --FHintTicks == 0)
    RestorePrompt();
  for (auto job = FHintJobs.begin(); job != FHintJobs.end();) {
    if (job->Answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++job;
      continue;
    }
    QString text;
    try {
      text = TGameWords::Hint(job->Answer.get());
    } catch (...) {
      WarnHintFailed(std::current_exception());
      //: Shown in the status bar in place of a hint, and spoken, when the
      //: best play could not be worked out. The status bar is one short line.
      text = tr("Hint: it could not be worked out.");
    }
    const bool current = job->PhaseSerial == FPhaseSerial;
    job = FHintJobs.erase(job);
    if (current)
      ShowHint(text);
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
