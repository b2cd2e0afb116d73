// The sound coming back after the sound server went away, on SDL's dummy
// driver: the device's loss is played by a replaced status, or by a device
// that no longer mixes on a replaced clock, and the attempts to open it again
// run at once on the test's thread.
#include "archive/Resources.h"
#include "test_game_fixture.h"

#include <SDL_mixer.h>

#include <chrono>
#include <functional>
#include <utility>

namespace {

constexpr int MusicChannel = 0;
constexpr int EffectsChannel = 1;
constexpr int MusicVolume = 48;
constexpr int EffectsVolume = 128;
constexpr int AskVolume = -1;

struct AudioReturnTest : GameFixture {
  bool stopped = false;
  bool reopens = false;
  int attempts = 0;

  void SetUp() override {
    GameFixture::SetUp();
    UseDataFile();
    screen->FAudio.FStopped = [this] { return stopped; };
    screen->FAudio.FRunAside = [](std::function<void()> work) {
      work();
      return true;
    };
  }

  // Every test opens the device afresh.
  void TearDown() override {
    screen.reset();
    while (Mix_QuerySpec(nullptr, nullptr, nullptr) > 0)
      Mix_CloseAudio();
  }

  // Fakes the attempts: each is counted and succeeds when the test says so.
  void FakeReopen() {
    screen->FAudio.FReopen = [this](const TAudioDevice::TOpening&) {
      ++attempts;
      return reopens;
    };
  }

  int MusicStarts() const {
    int starts = 0;
    for (const TSoundStart& start : sounds)
      starts += start.Name == "music.ogg";
    return starts;
  }
};

// While the server is away the tick tries again at its own pace, and the
// effects of the turn go on without reaching the mixer; once the device is
// back the music starts again, once, at its volume.
TEST_F(AudioReturnTest, ALostDeviceIsOpenedAgainAndTheMusicRestartsOnce) {
  FakeReopen();
  screen->Activate();
  ASSERT_TRUE(screen->FAudio.Playable());
  Tick(TAudioDevice::ReopenTicks * 3);
  EXPECT_EQ(attempts, 0) << "a playing device is left alone";

  Mix_HaltChannel(EffectsChannel);
  ClearRecords();
  stopped = true;
  Tick();
  EXPECT_EQ(attempts, 1);
  EXPECT_FALSE(screen->FAudio.Playable());
  Tick(TAudioDevice::ReopenTicks - 1);
  EXPECT_EQ(attempts, 1) << "attempts are rate-limited";
  Tick();
  EXPECT_EQ(attempts, 2);

  // The deal's stake sounds in the turn, but not in the mixer.
  Deal();
  EXPECT_EQ(SoundNames(), std::vector<QString>{"bet.wav"});
  EXPECT_EQ(Mix_Playing(EffectsChannel), 0);
  EXPECT_EQ(MusicStarts(), 0);

  reopens = true;
  stopped = false;
  const int before = attempts;
  Tick(TAudioDevice::ReopenTicks + 1);
  EXPECT_EQ(attempts, before + 1);
  EXPECT_TRUE(screen->FAudio.Playable());
  EXPECT_EQ(MusicStarts(), 1);
  EXPECT_EQ(Mix_Playing(MusicChannel), 1);

  Tick(TAudioDevice::ReopenTicks * 3);
  EXPECT_EQ(attempts, before + 1);
  EXPECT_EQ(MusicStarts(), 1);
}

// The real reopening on the dummy driver: the device is closed and opened
// again in the same format, the decoded sounds play on it, and the channels
// have their volumes back.
TEST_F(AudioReturnTest, TheReopenedDeviceKeepsTheFormatTheSoundsWereDecodedFor) {
  screen->Activate();
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
  Mix_Volume(MusicChannel, EffectsVolume);

  stopped = true;
  Tick();
  stopped = false;
  ASSERT_FALSE(screen->FAudio.Playable());
  Tick();
  ASSERT_TRUE(screen->FAudio.Playable());

  int reopenedFrequency = 0, reopenedChannels = 0;
  Uint16 reopenedFormat = 0;
  EXPECT_EQ(Mix_QuerySpec(&reopenedFrequency, &reopenedFormat, &reopenedChannels), 1);
  EXPECT_EQ(std::tuple(reopenedFrequency, reopenedFormat, reopenedChannels),
            std::tuple(frequency, format, channels));
  EXPECT_EQ(Mix_Volume(MusicChannel, AskVolume), MusicVolume);
  EXPECT_EQ(Mix_Volume(EffectsChannel, AskVolume), EffectsVolume);
  EXPECT_EQ(Mix_Playing(MusicChannel), 1);
  Deal();
  EXPECT_EQ(Mix_Playing(EffectsChannel), 1);
}

// While an attempt to open the device again runs beside, the device keeps
// every call of the game away from the mixer: no sound is decoded, no volume
// set, nothing played. The attempt keeps the decoded sounds alive, so that
// a screen that goes meanwhile frees them only after it.
TEST_F(AudioReturnTest, WhileAnAttemptRunsNothingReachesTheMixer) {
  std::function<void()> held;
  screen->FAudio.FRunAside = [&held](std::function<void()> work) {
    held = std::move(work);
    return true;
  };
  FakeReopen();
  reopens = true;
  screen->Activate();
  ASSERT_TRUE(screen->FAudio.Playable());
  TResources archive;
  ASSERT_TRUE(archive.Load("data.dat"));
  const TResource* bet = archive.Find("bet.wav");
  ASSERT_NE(bet, nullptr);
  Mix_HaltChannel(EffectsChannel);

  stopped = true;
  Tick();
  ASSERT_TRUE(held);
  ASSERT_FALSE(screen->FAudio.Playable());
  EXPECT_EQ(screen->FAudio.Decode(bet->FData, bet->FSize), nullptr);
  screen->FAudio.SetVolume(MusicChannel, EffectsVolume);
  EXPECT_EQ(Mix_Volume(MusicChannel, AskVolume), MusicVolume);
  screen->FAudio.Play(EffectsChannel, screen->FSoundBet, 0);
  EXPECT_EQ(Mix_Playing(EffectsChannel), 0);

  Mix_Chunk* music = screen->FMusic;
  screen.reset();
  // Still decoded: the attempt holds it until it has run.
  EXPECT_EQ(Mix_PlayChannel(MusicChannel, music, 0), MusicChannel);
  held();
  held = nullptr;
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(Mix_Playing(MusicChannel), 0) << "freeing the music stops its channel";
}

// A driver that never reports the loss of its server (SDL's PipeWire driver)
// goes on saying the device plays; only the mixer, no longer asked for
// sound, tells. A paused device plays that silence.
struct SilentDeviceTest : GameFixture {
  TAudioDevice::TClock::time_point now{};
  int attempts = 0;

  void SetUp() override {
    GameFixture::SetUp();
    UseDataFile();
    TAudioDevice& audio = screen->FAudio;
    audio.FNow = [this] { return now; };
    audio.FRunAside = [](std::function<void()> work) {
      work();
      return true;
    };
    audio.FReopen = [this, reopen = audio.FReopen](const TAudioDevice::TOpening& opening) {
      ++attempts;
      return reopen(opening);
    };
  }

  void TearDown() override {
    screen.reset();
    while (Mix_QuerySpec(nullptr, nullptr, nullptr) > 0)
      Mix_CloseAudio();
  }

  static SDL_AudioDeviceID MixerDevice() {
    for (SDL_AudioDeviceID device = 2; device <= 16; ++device)
      if (SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING)
        return device;
    return 0;
  }
};

TEST_F(SilentDeviceTest, ADeviceThatNoLongerMixesIsOpenedAgain) {
  screen->Activate();
  ASSERT_TRUE(screen->FAudio.Playable());
  const SDL_AudioDeviceID device = MixerDevice();
  ASSERT_NE(device, 0u);
  SDL_PauseAudioDevice(device, 1);
  Tick();
  ClearRecords();

  now += TAudioDevice::SilentDeviceTime - std::chrono::milliseconds(1);
  Tick(TAudioDevice::ReopenTicks);
  EXPECT_EQ(attempts, 0) << "a fresh stream may be slow to be asked for sound";
  EXPECT_EQ(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PAUSED) << "SDL says nothing";

  now += std::chrono::milliseconds(1);
  Tick(2);
  EXPECT_EQ(attempts, 1);
  ASSERT_TRUE(screen->FAudio.Playable());
  EXPECT_EQ(SoundNames(), std::vector<QString>{"music.ogg"});
  EXPECT_EQ(SDL_GetAudioDeviceStatus(MixerDevice()), SDL_AUDIO_PLAYING);

  // The reopened device has its own time from its opening to mix.
  SDL_PauseAudioDevice(MixerDevice(), 1);
  now += TAudioDevice::SilentDeviceTime - std::chrono::milliseconds(1);
  Tick(TAudioDevice::ReopenTicks);
  EXPECT_EQ(attempts, 1);
}

// Where SDL does not show the mixer's device (it numbers its devices
// otherwise), the device is not taken for a stopped one: it plays on, and
// only the mixer's silence tells that it is lost.
TEST_F(SilentDeviceTest, ADeviceSdlDoesNotShowIsJudgedByTheMixerAlone) {
  screen->FAudio.FFindDevice = [] { return TAudioDevice::NoDevice; };
  screen->Activate();
  ASSERT_TRUE(screen->FAudio.Playable());
  Tick(3 * TAudioDevice::ReopenTicks);
  EXPECT_EQ(attempts, 0);
  EXPECT_TRUE(screen->FAudio.Playable());

  SDL_PauseAudioDevice(MixerDevice(), 1);
  Tick();
  now += TAudioDevice::SilentDeviceTime;
  Tick(2);
  EXPECT_EQ(attempts, 1);
  EXPECT_TRUE(screen->FAudio.Playable());
}

} // namespace
