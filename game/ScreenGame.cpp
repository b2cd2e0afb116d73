// The turn sequencer of the game screen: the tick, the phases of a turn and
// what the player's Bet and Accept do to them. The table's controls and the
// player's presses are in ScreenGameView.cpp, its painting in
// TablePainter.cpp, the keys in ScreenGameKeys.cpp, the hint in
// ScreenGameHint.cpp, and the sounds and the search for data.dat in
// ScreenGameSound.cpp.

#include "game/ScreenGame.h"
#include "archive/Resources.h"
#include "game/GameAnnouncer.h"
#include "game/GameWords.h"
#include "game/ScreenGameAccessible.h"
#include "game/ScreenGameControls.h"

#include <QLabel>
#include <QMessageBox>
#include <QThread>

namespace {

// The ticks at which the phases act.
constexpr int ShuffleTick = 1;
constexpr int DealTick = 60;
constexpr int PauseTicks = 50;
constexpr int DealerActsTick = 1;
constexpr int ShortPauseTicks = 10;
constexpr int ShowdownTick = 1;
constexpr int ResultTick = 2;
constexpr int ResultTicks = 100;

constexpr int BetPauseMs = 100;
constexpr int AcceptPauseMs = 500;

} // namespace

TFrameGame::TFrameGame(QWidget* parent) : TFrameScreen(parent) {
  FAccessibility = std::make_unique<TGameAccessibility>(*this);
  CreateControls();
  FAnnouncer = std::make_unique<TGameAnnouncer>(*this);
  FAnnouncer->FSay = [this](const QString& sentence) { FAccessibility->Announce(sentence); };
  FRules.FOnSelect = [this] { StartSound(&TFrameGame::FSoundSelect); };
  FPause = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
  FMessage = [this](const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, window()->windowTitle(), text, QMessageBox::Ok, window());
    box.exec();
  };
  FFindData = &TFrameGame::FindDataFile;
  SetUpHint();
}

// The open device is held until the program ends; the decoded sounds go with
// the screen. A hint still being worked out is not waited for.
TFrameGame::~TFrameGame() = default;

// The first activation opens the sound, colours the table and starts the
// first game; later ones leave the game exactly where it was.
void TFrameGame::Activate() {
  TFrameScreen::Activate();
  if (!FReady) {
    OpenAudio();
    SetUpPanels();
    LoadSounds();
    NewGame();
  }
  FReady = true;
}

// The turn moves on every tick, whether or not the game is the current
// screen. Only the rows of the phase found at the start of the tick apply;
// a game that ends at the showdown has restarted its count, so the result
// of that last turn is neither shown nor sounded.
void TFrameGame::TimerTimer() {
  if (!FReady)
    return;
  KeepSoundPlaying();
  ++FPhaseTicks;
  switch (FPhase) {
  case PhaseDealing:
    if (FPhaseTicks == ShuffleTick)
      StartSound(&TFrameGame::FSoundShuffle);
    if (FPhaseTicks == DealTick) {
      FRules.Deal();
      NextPhase();
      FAnnouncer->Dealt();
      FRules.FBet = 0;
      // The minimum stake is a raise like the player's own.
      ImageBetClick();
    }
    break;
  case PhasePlayerDrawn:
    if (FPhaseTicks == PauseTicks)
      NextPhase();
    break;
  case PhaseDealerChooses:
    if (FPhaseTicks == DealerActsTick) {
      FRules.DealerChoose();
      FAnnouncer->DealerExchanges();
    }
    if (FPhaseTicks == PauseTicks)
      NextPhase();
    break;
  case PhaseDealerDraws:
    if (FPhaseTicks == DealerActsTick)
      FRules.DealerDraw();
    if (FPhaseTicks == PauseTicks)
      NextPhase();
    break;
  case PhaseBeforeShowdown:
    if (FPhaseTicks == ShortPauseTicks)
      NextPhase();
    break;
  case PhaseShowdown:
    if (FPhaseTicks == ShowdownTick)
      Showdown();
    if (FPhaseTicks == ResultTick)
      ShowResult();
    if (FPhaseTicks == ResultTicks) {
      NextPhase();
      LabelWinLose->clear();
    }
    break;
  default: break;
  }
  TickHint();
  RepaintTable();
  TellAccessibility();
}

void TFrameGame::NextPhase() {
  FPhase = FPhase == PhaseShowdown ? PhaseDealing : FPhase + 1;
  FPhaseTicks = 0;
  EndHint();
  ShowLabelWinLose();
  ShowStatus(PromptOf(FPhase));
}

bool TFrameGame::PlayerDecides() const { return FPhase == PhasePlayerChooses || FPhase == PhasePlayerRaises; }

QString TFrameGame::PromptOf(std::uint8_t phase) {
  //: The prompt in the status bar (one line of about 70 letters), also spoken.
  if (phase == PhasePlayerChooses)
    return tr("Select cards and/or accept");
  //: The prompt in the status bar (one line of about 70 letters), also spoken.
  if (phase == PhasePlayerRaises)
    return tr("Increase bet and/or accept");
  return QString();
}

void TFrameGame::ShowStatus(const QString& text) {
  if (!FOnStatus)
    return;
  FOnStatus(text);
  FAnnouncer->Status(text);
}

// A bet on the table is lost, and the hands stay until the next deal, which
// the dealing phase does not show. A hint on show gives way to the prompt it
// covered, which stays until the next phase begins.
void TFrameGame::NewGame() {
  if (FHintTicks > 0)
    RestorePrompt();
  EndHint();
  StartSound(&TFrameGame::FMusic);
  FPhase = PhaseDealing;
  FPhaseTicks = 0;
  FRules.FMoney = StartMoney;
  FRules.FBank = StartBank;
  FRules.FBet = 0;
  ShowMoney();
  LabelWinLose->clear();
  FAnnouncer->NewGame();
}

// Each raise is taken from the money at once, whatever the money is. The
// hint counts the bet, so a raise makes the one on show, and those still
// being worked out, out of date: the prompt it covered comes back.
void TFrameGame::ImageBetClick() {
  if (!PlayerDecides())
    return;
  if (FRules.FBet < MaxBet) {
    if (FHintTicks > 0)
      RestorePrompt();
    EndHint();
    ++FRules.FBet;
    --FRules.FMoney;
    StartSound(&TFrameGame::FSoundBet);
    PaintBoxBetButton->repaint();
    FPause(BetPauseMs);
    FAnnouncer->BetRaised();
  } else {
    FAnnouncer->BetAtMost();
  }
  ShowMoney();
}

void TFrameGame::ImageAcceptClick() {
  if (!PlayerDecides())
    return;
  StartSound(&TFrameGame::FSoundAccept);
  PaintBoxAcceptButton->repaint();
  FPause(AcceptPauseMs);
  if (FPhase == PhasePlayerChooses) {
    FPlayerDealt = FRules.FPlayerHand;
    FRules.PlayerDraw();
    FAnnouncer->Exchanged(FPlayerDealt);
  }
  NextPhase();
}

// A game ends only at exactly zero; the player's money is looked at first.
void TFrameGame::Showdown() {
  FRules.RankAndSettle();
  ShowMoney();
  if (FRules.FMoney == 0)
    //: The message box at the end of a game, with an OK button.
    EndGame(tr("You lost all your money"));
  else if (FRules.FBank == 0)
    //: The message box at the end of a game, with an OK button.
    EndGame(tr("You beat the bank!"));
}

// The message is opened from inside this screen's own tick, and Qt does not
// deliver a timer's event again while that timer's handler runs, so the
// table under the message is painted from here: its empty places.
void TFrameGame::EndGame(const QString& message) {
  FPhase = PhaseOver;
  PanelScreen->update();
  FMessage(message);
  NewGame();
}

// The text is on screen before its sound starts.
void TFrameGame::ShowResult() {
  Mix_Chunk* TFrameGame::*sound = &TFrameGame::FSoundDraw;
  //: The result of a turn, painted on the table (about 20 letters fit) and spoken.
  QString text = tr("It's a draw!");
  if (FRules.FDealerRank < FRules.FPlayerRank) {
    sound = &TFrameGame::FSoundPlayerWins;
    //: The result of a turn, painted on the table (about 20 letters fit) and spoken.
    text = tr("You win!");
  } else if (FRules.FDealerRank > FRules.FPlayerRank) {
    sound = &TFrameGame::FSoundDealerWins;
    //: The result of a turn, painted on the table (about 20 letters fit) and spoken.
    text = tr("Dealer wins!");
  }
  LabelWinLose->setText(text);
  LabelWinLose->repaint();
  FAnnouncer->Result(text);
  StartSound(sound);
}

void TFrameGame::ShowMoney() {
  LabelScore->setText(TGameWords::Number(FRules.FMoney));
  LabelBank->setText(TGameWords::Number(FRules.FBank));
}
