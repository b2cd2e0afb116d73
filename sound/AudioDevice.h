#pragma once

// The game's audio device. It is opened once, at the game screen's first
// activation. When the sound server goes away during a run (it restarts on
// upgrades and after a crash), the device stops, or, on drivers that never
// tell (SDL's PipeWire driver), the mixer is simply no longer asked for sound;
// it is then opened again by itself as soon as the server is back, so that
// the player hears the game again without restarting it. Opening a device can
// take hundreds of milliseconds (and closing a lost one a quarter of a
// second), so each attempt runs beside the user-interface thread, which only
// asks a cheap question on each tick.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

struct Mix_Chunk;

class TAudioDevice {
public:
  // What the mixer was opened with; the sounds are decoded for it, so a
  // reopened device must give the mixer exactly this again.
  struct TOpening {
    int Frequency = 0;
    std::uint16_t Format = 0;
    int Channels = 0;
    int Buffer = 0;
  };

  using TClock = std::chrono::steady_clock;

  // Attempts are at least this many ticks apart while the server is away.
  static constexpr int ReopenTicks = 10;
  // A device that is still said to play but has not mixed for this long has
  // lost its server. After its first buffer, a fresh stream may wait a second
  // (PulseAudio 16) or a second and a half (17) before the server asks for
  // more.
  static constexpr std::chrono::milliseconds SilentDeviceTime{4000};

  // Names the game's stream, its role and its icon to the sound servers
  // that take them from the environment. It changes the environment, so
  // main() calls it before any thread starts.
  static void NameStreamForServers();

  TAudioDevice();
  ~TAudioDevice();
  TAudioDevice(const TAudioDevice&) = delete;
  TAudioDevice& operator=(const TAudioDevice&) = delete;

  // The first opening, with the mixer's own choice of format; false when
  // there is no device. A device that never opened is not tried again: the
  // sounds were not decoded without it.
  bool Open(int frequency, std::uint16_t format, int channels, int buffer);
  // The mixer may be called: the device is open and no attempt to open it
  // again runs beside.
  bool Playable() const;
  // The mixer's calls that need the device, each made only while it is
  // playable: otherwise a decode gives null and the others do nothing, as
  // they would without a device. A decoded sound belongs to the device and
  // stays valid, whatever becomes of the server, until the device is gone.
  Mix_Chunk* Decode(std::uint8_t* bytes, std::int32_t size);
  void SetVolume(int channel, int volume);
  void Play(int channel, Mix_Chunk* sound, int loops);
  // Asked on every tick: notices a stopped device and starts an attempt to
  // open it again, and answers true on the one tick at which it is back, when
  // the channels' volumes and the music are to be set up again.
  bool ReopenWhenLost();

  // What the device asks of its surroundings; tests replace them.
  //   FStopped: the open device has stopped (the server went away); by
  //     default, SDL says so or the mixer has not mixed for SilentDeviceTime.
  //   FReopen: closes the lost device and opens it again as it was first opened;
  //     true when it is open. Runs beside the user-interface thread.
  //   FRunAside: runs an attempt beside the user-interface thread; false
  //     when it could not start it.
  //   FNow: the time, for the mixer's silence.
  //   FFindDevice: the device SDL opened for the mixer, NoDevice when SDL
  //     shows none; the mixer's silence alone then tells a lost one.
  static constexpr std::uint32_t NoDevice = 0;
  std::function<bool()> FStopped;
  std::function<bool(const TOpening&)> FReopen;
  std::function<bool(std::function<void()>)> FRunAside;
  std::function<TClock::time_point()> FNow;
  std::function<std::uint32_t()> FFindDevice;

private:
  enum class TState { Closed, Playing, Away };
  struct TAttempt;
  struct TSounds;

  void StartAttempt();
  void Opened();
  bool Silent();
  static std::uint32_t FindMixerDevice();
  static bool Reopen(const TOpening& opening);
  static bool RunOnThread(std::function<void()> work);

  TState FState = TState::Closed;
  TOpening FOpening;
  std::uint32_t FDevice = NoDevice;
  int FTicksSinceAttempt = 0;
  std::uint64_t FMixes = 0;
  TClock::time_point FMixedAt;
  std::shared_ptr<TAttempt> FAttempt;
  // Shared with an attempt that runs beside, so that the sounds are freed
  // after it, never while it closes and opens the mixer.
  std::shared_ptr<TSounds> FSounds;
};
