#include "sound/AudioDevice.h"
#include "sound/Mixer.h"
#include "sound/Platform.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// SDL 2 numbers the devices that programs open from 1 upwards and holds at
// most this many at once; the mixer's is the only one the game opens. Past
// them the search stops: a device it does not find is left to the mixer's
// silence.
constexpr SDL_AudioDeviceID FirstOpenedDevice = 1;
constexpr SDL_AudioDeviceID MaxOpenDevices = 16;
// A reopened device must keep the mixer's format: SDL converts for the server.
constexpr int NoChanges = 0;
const char* const ThreadName = "druvelo-audio";

// PulseAudio takes the stream's role, spelt "game", and its icon from the
// client's properties in the environment. PipeWire's streams take the icon
// from PIPEWIRE_PROPS, whose later keys win, so the user's own properties
// there come after the icon. What the user set wins.
const char* const StreamIcon = "druvelo";
const char* const ServerProperties[][2] = {
    {"PULSE_PROP_media.role", "game"},
    {"PULSE_PROP_application.icon_name", StreamIcon},
};
const char* const PipeWireProperties = "PIPEWIRE_PROPS";
const char* const Blanks = " \t\n\v\f\r";

using TWork = std::function<void()>;

// Buffers mixed since the program started, counted on SDL's audio thread.
std::atomic<std::uint64_t> Mixes{0};

void CountMix(void*, Uint8*, int) { Mixes.fetch_add(1, std::memory_order_relaxed); }

int RunWork(void* data) {
  const std::unique_ptr<TWork> work(static_cast<TWork*>(data));
  (*work)();
  return 0;
}

} // namespace

// One attempt, shared with the thread that runs it: the thread may outlive
// the game screen when the program ends during an attempt.
struct TAudioDevice::TAttempt {
  enum : int { Running, Failed, Opened };
  std::atomic<int> Result{Running};
};

// The decoded sounds, freed with the last of the device and the attempt
// that may outlive it. Freeing a sound stops the channels that play it.
struct TAudioDevice::TSounds {
  std::vector<Mix_Chunk*> Decoded;
  TSounds() = default;
  TSounds(const TSounds&) = delete;
  TSounds& operator=(const TSounds&) = delete;
  ~TSounds() {
    for (Mix_Chunk* sound : Decoded)
      MixFreeChunk(sound);
  }
};

void TAudioDevice::NameStreamForServers() {
  if (!ServersReadStreamNames())
    return;
  constexpr bool KeepTheUsers = false;
  for (const auto& [variable, value] : ServerProperties)
    PutVariable(variable, value, KeepTheUsers);
  const char* set = std::getenv(PipeWireProperties);
  std::string user = set ? set : "";
  user.erase(0, user.find_first_not_of(Blanks));
  user.erase(user.find_last_not_of(Blanks) + 1);
  if (!user.empty() && user.front() == '{' && user.back() == '}')
    user = user.size() > 1 ? user.substr(1, user.size() - 2) : std::string();
  const std::string properties = "{ application.icon-name = " + std::string(StreamIcon) + ' ' + user + " }";
  PutVariable(PipeWireProperties, properties.c_str(), true);
}

TAudioDevice::TAudioDevice() : FSounds(std::make_shared<TSounds>()) {
  // SDL says a lost device has stopped only of a device it was asked about:
  // one not found is never taken for a stopped one, which would be opened
  // again on every tick.
  FStopped = [this] {
    return (FDevice != NoDevice && SdlGetAudioDeviceStatus(FDevice) == SDL_AUDIO_STOPPED) || Silent();
  };
  FFindDevice = &TAudioDevice::FindMixerDevice;
  FReopen = &TAudioDevice::Reopen;
  FRunAside = &TAudioDevice::RunOnThread;
  FNow = &TClock::now;
}

// The open device is held until the program ends; the sounds go with the
// device, or after the attempt that still runs beside.
TAudioDevice::~TAudioDevice() = default;

// The driver that opened the device is the one tried again: while the server
// is away, SDL would otherwise go on to the next driver, and ALSA could take
// the sound card from the server that is about to come back.
bool TAudioDevice::Open(int frequency, std::uint16_t format, int channels, int buffer) {
  if (MixOpenAudio(frequency, format, channels, buffer) == -1)
    return false;
  MixSetPostMix(&CountMix, nullptr);
  Uint16 opened = 0;
  MixQuerySpec(&FOpening.Frequency, &opened, &FOpening.Channels);
  FOpening.Format = opened;
  FOpening.Buffer = buffer;
  if (const char* driver = SdlGetCurrentAudioDriver())
    SdlSetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_NORMAL);
  Opened();
  return true;
}

bool TAudioDevice::Playable() const { return FState == TState::Playing; }

// The stream is closed by the mixer once it has decoded it, and the sound
// keeps nothing of the bytes.
Mix_Chunk* TAudioDevice::Decode(std::uint8_t* bytes, std::int32_t size) {
  if (!Playable())
    return nullptr;
  SDL_RWops* stream = SdlRwFromMem(bytes, size);
  Mix_Chunk* sound = stream ? MixLoadWavRw(stream, 1) : nullptr;
  if (sound)
    FSounds->Decoded.push_back(sound);
  return sound;
}

void TAudioDevice::SetVolume(int channel, int volume) {
  if (Playable())
    MixVolume(channel, volume);
}

// A new sound cuts off whatever its channel played. The result is not
// needed: a sound that does not start is simply not heard.
void TAudioDevice::Play(int channel, Mix_Chunk* sound, int loops) {
  constexpr int NoTimeLimit = -1;
  if (sound && Playable())
    MixPlayChannelTimed(channel, sound, loops, NoTimeLimit);
}

bool TAudioDevice::ReopenWhenLost() {
  switch (FState) {
  case TState::Closed: return false;
  case TState::Playing:
    if (FStopped())
      StartAttempt();
    return false;
  case TState::Away: break;
  }
  const int result = FAttempt->Result.load(std::memory_order_acquire);
  if (result == TAttempt::Opened) {
    Opened();
    return true;
  }
  if (result == TAttempt::Failed && ++FTicksSinceAttempt >= ReopenTicks)
    StartAttempt();
  return false;
}

// Until the attempt has ended, the user-interface thread leaves the mixer to
// it; what it would have started meanwhile is simply not heard.
void TAudioDevice::StartAttempt() {
  FState = TState::Away;
  FTicksSinceAttempt = 0;
  FAttempt = std::make_shared<TAttempt>();
  // The attempt holds the sounds too: a device that goes while it runs
  // leaves them to be freed after the mixer's last closing and opening.
  const bool started = FRunAside([attempt = FAttempt, reopen = FReopen, opening = FOpening,
                                  sounds = FSounds] {
    attempt->Result.store(reopen(opening) ? TAttempt::Opened : TAttempt::Failed, std::memory_order_release);
  });
  // A thread that could not be started is an attempt that failed; the next
  // one comes as usual.
  if (!started)
    FAttempt->Result.store(TAttempt::Failed, std::memory_order_release);
}

void TAudioDevice::Opened() {
  FState = TState::Playing;
  FDevice = FFindDevice();
  FMixes = Mixes.load(std::memory_order_relaxed);
  FMixedAt = FNow();
}

// The time runs from the last buffer mixed, or from the opening.
bool TAudioDevice::Silent() {
  const std::uint64_t mixes = Mixes.load(std::memory_order_relaxed);
  const TClock::time_point now = FNow();
  if (mixes != FMixes) {
    FMixes = mixes;
    FMixedAt = now;
    return false;
  }
  return now - FMixedAt >= SilentDeviceTime;
}

// The device the mixer opened, or NoDevice when SDL shows none playing: it
// has already stopped, or SDL numbers its devices otherwise.
std::uint32_t TAudioDevice::FindMixerDevice() {
  for (SDL_AudioDeviceID device = FirstOpenedDevice; device <= MaxOpenDevices; ++device)
    if (SdlGetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED)
      return device;
  return NoDevice;
}

// Closing a lost device halts its channels but frees no sound: the decoded
// sounds belong to the game and stay valid for the same format. The mixer
// counts its openings and closes the device with the last. SDL's audio then
// starts afresh, and the mixer starts it again as it opens: SDL 2.32's
// PulseAudio driver (unlike 2.26's) keeps one connection to the server for as
// long as SDL's audio is up, and once the server has gone, no device opens
// through it again. The mixer forgets what it calls after each buffer when it
// closes.
bool TAudioDevice::Reopen(const TOpening& opening) {
  while (MixQuerySpec(nullptr, nullptr, nullptr) > 0)
    MixCloseAudio();
  if (SdlWasInit(SDL_INIT_AUDIO))
    SdlQuitSubSystem(SDL_INIT_AUDIO);
  if (MixOpenAudioDevice(opening.Frequency, opening.Format, opening.Channels, opening.Buffer, nullptr,
                         NoChanges) != 0)
    return false;
  MixSetPostMix(&CountMix, nullptr);
  return true;
}

// A thread of SDL's own: SDL keeps state per thread (the text of its last
// error) and frees it only for the threads it started itself.
bool TAudioDevice::RunOnThread(std::function<void()> work) {
  auto owned = std::make_unique<TWork>(std::move(work));
  SDL_Thread* thread = SdlCreateThread(&RunWork, ThreadName, owned.get());
  if (!thread)
    return false;
  owned.release();
  SdlDetachThread(thread);
  return true;
}
