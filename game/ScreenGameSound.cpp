// The game screen's sounds: the audio device opened at the first activation,
// the sounds decoded from data.dat and where that file is looked for, and
// each sound started on its channel as the turn goes on.

#include "archive/Resources.h"
#include "game/ScreenGame.h"
#include "sound/Mixer.h"
#include "sound/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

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

// A sound server's volume control lists the stream under the game's name, its
// role and its icon, where a player turns the game down. SDL passes the role
// on to PipeWire only, which spells it "Game"; the icon, and PulseAudio's
// role, come from the environment, which main() sets before any thread
// starts (TAudioDevice::NameStreamForServers). What the user set wins.
const char* const StreamAppName = "Druvelo";
const char* const StreamName = "Music and effects";
const char* const PipeWireStreamRole = "Game";

void NameAudioStream() {
  SdlSetHintWithPriority(SDL_HINT_APP_NAME, StreamAppName, SDL_HINT_NORMAL);
  SdlSetHintWithPriority(SDL_HINT_AUDIO_DEVICE_APP_NAME, StreamAppName, SDL_HINT_NORMAL);
  SdlSetHintWithPriority(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, StreamName, SDL_HINT_NORMAL);
  SdlSetHintWithPriority(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, PipeWireStreamRole, SDL_HINT_NORMAL);
}

} // namespace

// SDL would catch Ctrl+C and SIGTERM once the device is open, and the program
// would then ignore them; it is told to leave them alone.
void TFrameGame::OpenAudio() {
  SdlSetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  NameAudioStream();
  if (!FAudio.Open(AudioRate, AudioFormat, AudioChannels, AudioBuffer)) {
    Warn(QStringLiteral("cannot open the audio device: %1").arg(QString::fromUtf8(SdlGetError())));
    //: A message box when the audio device does not open; the game goes on silent.
    FMessage(tr("No sound"));
  }
}

// Whatever is missing stays silent: no archive, an archive that does not
// load, a missing entry or one that does not decode leaves that sound null.
// The decoded sounds keep nothing of the archive, whose buffer then goes.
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
    this->*entry.Field = FAudio.Decode(resource->FData, resource->FSize);
    if (!(this->*entry.Field) && FAudio.Playable())
      Warn(QStringLiteral("%1: %2 does not decode: %3")
               .arg(path, QString::fromLatin1(entry.Name), QString::fromUtf8(SdlGetError())));
  }
  SetVolumes();
  FResources->Clear();
  // Decoding the music passes through buffers several times its final size;
  // the memory they took goes back to the system rather than stay with the
  // process for the rest of the run.
  ReturnFreedMemory();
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
    FAudio.Play(entry.Channel, this->*sound, entry.Loops);
    return;
  }
}

void TFrameGame::SetVolumes() {
  FAudio.SetVolume(MusicChannel, MusicVolume);
  FAudio.SetVolume(EffectsChannel, EffectsVolume);
}

// A device opened again after the sound server came back has fresh channels
// at full volume and silent: the volumes are set again and the music starts
// again from its beginning. The turn's effects come back with its next event.
void TFrameGame::KeepSoundPlaying() {
  if (!FAudio.ReopenWhenLost())
    return;
  SetVolumes();
  StartSound(&TFrameGame::FMusic);
}
