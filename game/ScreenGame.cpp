// The turn sequencer of the game screen and its sounds. The table view, its
// controls and the player's presses are in ScreenGameView.cpp.

#include "game/ScreenGame.h"
#include "archive/Resources.h"
#include "game/GameAnnouncer.h"
#include "game/ScreenGameAccessible.h"
#include "game/ScreenGameControls.h"
#include "sound/Mixer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QThread>

#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

// A game starts with this much money against the bank.
constexpr std::int32_t StartMoney = 10;
constexpr std::int32_t StartBank = 100;
constexpr std::int32_t MaxBet = 5;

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

const QString PromptSelect = QStringLiteral("Select cards and/or accept");
const QString PromptIncrease = QStringLiteral("Increase bet and/or accept");

// The audio device: 44100 Hz, signed 16-bit samples low byte first, stereo,
// a buffer of 4096 samples.
constexpr int AudioRate = 44100;
constexpr Uint16 AudioFormat = AUDIO_S16LSB;
constexpr int AudioChannels = 2;
constexpr int AudioBuffer = 4096;
static_assert(AudioFormat == 0x8010);

// The music plays under the effects, which take turns on a channel of their
// own: a new effect cuts off the one before it.
constexpr int MusicChannel = 0;
constexpr int EffectsChannel = 1;
constexpr int MusicVolume = 48;
constexpr int EffectsVolume = 128;
constexpr int PlayOnce = 0;
constexpr int LoopForever = -1;
constexpr int NoTimeLimit = -1;

const char* const DataFileName = "data.dat";

struct TSoundEntry {
  const char* Name;
  Mix_Chunk* TFrameGame::*Field;
  int Channel;
  int Loops;
};

// The sounds in the order they are decoded.
const TSoundEntry Sounds[] = {
    {"bet.wav", &TFrameGame::FSoundBet, EffectsChannel, PlayOnce},
    {"select.wav", &TFrameGame::FSoundSelect, EffectsChannel, PlayOnce},
    {"shuffle.wav", &TFrameGame::FSoundShuffle, EffectsChannel, PlayOnce},
    {"player_wins.wav", &TFrameGame::FSoundPlayerWins, EffectsChannel, PlayOnce},
    {"dealer_wins.wav", &TFrameGame::FSoundDealerWins, EffectsChannel, PlayOnce},
    {"draw.wav", &TFrameGame::FSoundDraw, EffectsChannel, PlayOnce},
    {"accept.wav", &TFrameGame::FSoundAccept, EffectsChannel, PlayOnce},
    {"music.ogg", &TFrameGame::FMusic, MusicChannel, LoopForever},
};

void Warn(const QString& text) { std::fprintf(stderr, "druvelo: %s\n", qPrintable(text)); }

// The decoded sounds belong to the whole run: nothing frees them, and they go
// with the process. A list that lives as long as the process keeps them
// reachable after the window that played them is gone.
void KeepForTheRun(Mix_Chunk* sound) {
  static auto* const kept = new std::vector<Mix_Chunk*>;
  kept->push_back(sound);
}

// A sound server's volume control lists the stream under the game's name, its
// role and its icon, where a player turns the game down. SDL passes the role
// on to PipeWire only, which spells it "Game"; PulseAudio takes the role,
// spelt "game", and the icon from the client's properties in the
// environment. PipeWire's streams take the icon from PIPEWIRE_PROPS, whose
// later keys win, so the user's own properties there come after the icon.
// What the user set (the SDL hints, PULSE_PROP_..., PIPEWIRE_PROPS) wins.
const char* const StreamAppName = "Druvelo";
const char* const StreamName = "Music and effects";
const char* const StreamIcon = "druvelo";
const char* const PipeWireStreamRole = "Game";
const char* const ServerProperties[][2] = {
    {"PULSE_PROP_media.role", "game"},
    {"PULSE_PROP_application.icon_name", StreamIcon},
};
const char* const PipeWireProperties = "PIPEWIRE_PROPS";

void NameAudioStream() {
  SdlSetHintWithPriority(SDL_HINT_APP_NAME, StreamAppName, SDL_HINT_NORMAL);
  SdlSetHintWithPriority(SDL_HINT_AUDIO_DEVICE_APP_NAME, StreamAppName, SDL_HINT_NORMAL);
  SdlSetHintWithPriority(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, StreamName, SDL_HINT_NORMAL);
  SdlSetHintWithPriority(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, PipeWireStreamRole, SDL_HINT_NORMAL);
  for (const auto& [variable, value] : ServerProperties)
    if (!qEnvironmentVariableIsSet(variable))
      qputenv(variable, value);
  QByteArray user = qgetenv(PipeWireProperties).trimmed();
  if (user.startsWith('{') && user.endsWith('}'))
    user = user.mid(1, user.size() - 2);
  qputenv(PipeWireProperties, "{ application.icon-name = " + QByteArray(StreamIcon) + ' ' + user + " }");
}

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
}

// The decoded sounds and the open device are held until the program ends.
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

QString TFrameGame::PromptOf(std::uint8_t phase) {
  if (phase == PhasePlayerChooses)
    return PromptSelect;
  if (phase == PhasePlayerRaises)
    return PromptIncrease;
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

// Each raise is taken from the money at once, whatever the money is.
void TFrameGame::ImageBetClick() {
  if (FPhase != PhasePlayerChooses && FPhase != PhasePlayerRaises)
    return;
  if (FRules.FBet < MaxBet) {
    ++FRules.FBet;
    --FRules.FMoney;
    StartSound(&TFrameGame::FSoundBet);
    PaintBoxBetButton->repaint();
    FPause(BetPauseMs);
    FAnnouncer->BetRaised();
  } else {
    FAnnouncer->BetAtMost();
  }
  LabelScore->setText(QString::number(FRules.FMoney));
}

void TFrameGame::ImageAcceptClick() {
  if (FPhase != PhasePlayerChooses && FPhase != PhasePlayerRaises)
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
  FRules.FPlayerRank = TRules::RankHand(FRules.FPlayerHand);
  FRules.FDealerRank = TRules::RankHand(FRules.FDealerHand);
  FRules.Settle();
  ShowMoney();
  if (FRules.FMoney == 0)
    EndGame(QStringLiteral("You lost all your money"));
  else if (FRules.FBank == 0)
    EndGame(QStringLiteral("You beat the bank!"));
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
  QString text = QStringLiteral("It's a draw!");
  if (FRules.FDealerRank < FRules.FPlayerRank) {
    sound = &TFrameGame::FSoundPlayerWins;
    text = QStringLiteral("You win!");
  } else if (FRules.FDealerRank > FRules.FPlayerRank) {
    sound = &TFrameGame::FSoundDealerWins;
    text = QStringLiteral("Dealer wins!");
  }
  LabelWinLose->setText(text);
  LabelWinLose->repaint();
  FAnnouncer->Result(text);
  StartSound(sound);
}

void TFrameGame::ShowMoney() {
  LabelScore->setText(QString::number(FRules.FMoney));
  LabelBank->setText(QString::number(FRules.FBank));
}

// SDL would catch Ctrl+C and SIGTERM once the device is open, and the program
// would then ignore them; it is told to leave them alone.
void TFrameGame::OpenAudio() {
  SdlSetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  NameAudioStream();
  if (!FAudio.Open(AudioRate, AudioFormat, AudioChannels, AudioBuffer)) {
    Warn(QStringLiteral("cannot open the audio device: %1").arg(QString::fromUtf8(SdlGetError())));
    FMessage(QStringLiteral("No sound"));
  }
}

// Whatever is missing stays silent: no archive, an archive that does not
// load, a missing entry or one that does not decode leaves that sound null.
void TFrameGame::LoadSounds() {
  FResources = std::make_unique<TResources>();
  const QString path = FFindData ? FFindData() : QString();
  bool loaded = false;
  if (path.isEmpty())
    Warn(QStringLiteral("%1 not found in the working directory, beside the program or in %2; "
                        "playing without sound")
             .arg(QString::fromLatin1(DataFileName), InstalledDataDir()));
  else if (!(loaded = FResources->Load(QFile::encodeName(path).toStdString())))
    Warn(QStringLiteral("%1: not a readable sound archive; playing without sound").arg(path));
  for (const TSoundEntry& entry : Sounds) {
    this->*entry.Field = nullptr;
    if (!loaded)
      continue;
    const TResource* resource = FResources->Find(entry.Name);
    if (!resource || !resource->FData || resource->FSize <= 0) {
      Warn(QStringLiteral("%1: no entry %2").arg(path, QString::fromLatin1(entry.Name)));
      continue;
    }
    SDL_RWops* stream = SdlRwFromMem(resource->FData, resource->FSize);
    if (stream)
      this->*entry.Field = MixLoadWavRw(stream, 1);
    if (this->*entry.Field)
      KeepForTheRun(this->*entry.Field);
    if (!(this->*entry.Field) && FAudio.Playable())
      Warn(QStringLiteral("%1: %2 does not decode: %3")
               .arg(path, QString::fromLatin1(entry.Name), QString::fromUtf8(SdlGetError())));
  }
  SetVolumes();
  // Decoding the music passes through buffers several times its final size;
  // the memory they took goes back to the system rather than stay with the
  // process for the rest of the run.
  malloc_trim(0);
}

// The game's data directory of an installed game, found from the program's
// own directory, so that the same program works wherever it is installed.
QString TFrameGame::InstalledDataDir() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QStringLiteral(DRUVELO_DATA_DIR_FROM_BIN));
}

QString TFrameGame::FindDataFile() {
  const QString name = QString::fromLatin1(DataFileName);
  const QStringList places = {QDir::currentPath(), QCoreApplication::applicationDirPath(),
                              InstalledDataDir()};
  for (const QString& place : places) {
    const QFileInfo file(QDir(place), name);
    if (file.isFile())
      return file.filePath();
  }
  return QString();
}

// Every sound starts from its beginning on its channel; a sound that could
// not be decoded starts nothing.
void TFrameGame::StartSound(Mix_Chunk* TFrameGame::*sound) {
  for (const TSoundEntry& entry : Sounds) {
    if (entry.Field != sound)
      continue;
    if (FOnSound)
      FOnSound(entry.Channel, QString::fromLatin1(entry.Name), entry.Loops);
    if (this->*sound && FAudio.Playable())
      MixPlayChannelTimed(entry.Channel, this->*sound, entry.Loops, NoTimeLimit);
    return;
  }
}

void TFrameGame::SetVolumes() {
  MixVolume(MusicChannel, MusicVolume);
  MixVolume(EffectsChannel, EffectsVolume);
}

// A device opened again after the sound server came back has fresh channels
// at full volume and silent: the volumes are set again and the music starts
// again from its beginning. The turn's effects come back with its next event.
void TFrameGame::KeepSoundPlaying() {
  if (!FAudio.TickReturned())
    return;
  SetVolumes();
  StartSound(&TFrameGame::FMusic);
}
