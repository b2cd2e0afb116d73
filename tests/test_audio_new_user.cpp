// The game as a new user starts it: the real window in the build directory,
// where data.dat lies, its intro ended, the game screen taking over and
// dealing the first hand, all heard through SDL's disk audio driver. The
// recording is compared with the game's own sounds, decoded from data.dat.
#include "app/Screen.h"
#include "archive/Resources.h"
#include "audio_capture.h"
#include "game/ScreenGame.h"
#include "test_game_fixture.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace capture;
using TSamples = std::vector<std::int16_t>; // interleaved stereo, as the device plays

constexpr int MusicVolume = 48;
const char* const GameSounds[] = {"bet.wav",         "select.wav", "shuffle.wav", "player_wins.wav",
                                  "dealer_wins.wav", "draw.wav",   "accept.wav",  "music.ogg"};

void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

double Rms(const std::vector<double>& values) {
  double sum = 0;
  for (double value : values)
    sum += value * value;
  return values.empty() ? 0 : std::sqrt(sum / static_cast<double>(values.size()));
}

std::size_t FirstAbove(const TSamples& samples, int level) {
  std::size_t at = 0;
  while (at < samples.size() && std::abs(samples[at]) <= level)
    ++at;
  return at / 2;
}

class NewUser : public testing::Test {
protected:
  static void SetUpTestSuite() {
    const std::filesystem::path file = PrepareDiskAudio();
    auto window = std::make_unique<TFormScreen>();
    TFrameGame* game = window->FrameGame;
    game->Timer->stop();
    game->FMessage = [](const QString& text) { FMessages.push_back(text); };
    game->FOnSound = [](int channel, const QString& name, int loops) {
      FSounds.push_back({channel, name, loops});
    };

    // The intro ends and the game screen deals; the wait is the dealing
    // animation's 1.2 s and a little more, so that the whole shuffle is heard
    // before the deal's bet cuts it off.
    window->IntroDone();
    game->TimerTimer();
    Wait(1500);
    for (int tick = 2; tick <= 60; ++tick)
      game->TimerTimer();
    Wait(200);

    // Every entry decoded as the game decodes it, while the device is open.
    TResources archive;
    FArchiveLoaded = archive.Load("data.dat");
    for (const auto& [name, entry] : archive.Entries()) {
      Mix_Chunk* chunk =
          entry->FData ? Mix_LoadWAV_RW(SDL_RWFromMem(entry->FData, entry->FSize), 1) : nullptr;
      FErrors[std::string(name)] = chunk ? std::string() : std::string(Mix_GetError()) + " ";
      if (!chunk)
        continue;
      const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
      FDecoded[std::string(name)].assign(samples, samples + chunk->alen / sizeof(std::int16_t));
      Mix_FreeChunk(chunk);
    }

    CloseAudio();
    FRecording = ReadStereo(file);
    if (!std::getenv("DRUVELO_KEEP_CAPTURE"))
      std::filesystem::remove(file);
  }

  static inline TSamples FRecording;
  static inline std::map<std::string, TSamples> FDecoded;
  static inline std::map<std::string, std::string> FErrors;
  static inline bool FArchiveLoaded = false;
  static inline std::vector<QString> FMessages;
  static inline std::vector<TSoundStart> FSounds;
};

TEST_F(NewUser, EveryEntryOfDataDatDecodes) {
  ASSERT_TRUE(FArchiveLoaded) << "data.dat in the build directory";
  for (const auto& [name, error] : FErrors) {
    EXPECT_EQ(error, "") << name;
    EXPECT_FALSE(FDecoded[name].empty()) << name;
  }
  for (const char* name : GameSounds)
    EXPECT_TRUE(FDecoded.count(name)) << name;
}

// The recording is the music at 48 of 128 plus the shuffle at full volume,
// sample for sample but for the mixer's rounding.
TEST_F(NewUser, TheFirstDealSoundsTheShuffleOverTheMusic) {
  EXPECT_TRUE(FMessages.empty());
  ASSERT_EQ(FSounds,
            (std::vector<TSoundStart>{{0, "music.ogg", -1}, {1, "shuffle.wav", 0}, {1, "bet.wav", 0}}));
  ASSERT_TRUE(FDecoded.count("music.ogg") && FDecoded.count("shuffle.wav"));
  const TSamples& music = FDecoded["music.ogg"];
  const TSamples& shuffle = FDecoded["shuffle.wav"];
  TSamples played(music.size());
  for (std::size_t i = 0; i < music.size(); ++i)
    played[i] = static_cast<std::int16_t>(music[i] * MusicVolume / 128);

  // The music is the first thing heard.
  const std::size_t heard = FirstAbove(FRecording, 0);
  ASSERT_LT(heard, FRecording.size() / 2) << "the recording is silent";
  const std::size_t musicStart = heard - std::min(heard, FirstAbove(played, 0));
  auto musicAt = [&](std::size_t frame, int channel) -> double {
    const std::size_t at = 2 * (frame - musicStart) + channel;
    return frame >= musicStart && at < played.size() ? played[at] : 0;
  };

  // The shuffle is what the music does not explain.
  std::size_t shuffleStart = musicStart;
  while (2 * shuffleStart + 1 < FRecording.size() &&
         std::abs(FRecording[2 * shuffleStart] - musicAt(shuffleStart, 0)) <= 2 &&
         std::abs(FRecording[2 * shuffleStart + 1] - musicAt(shuffleStart, 1)) <= 2)
    ++shuffleStart;
  shuffleStart -= std::min(shuffleStart, FirstAbove(shuffle, 2));
  ASSERT_GE(shuffleStart, musicStart) << "the shuffle follows the music";
  EXPECT_LT(shuffleStart - musicStart, static_cast<std::size_t>(Rate / 2)) << "and at once";
  const std::size_t shuffleFrames = shuffle.size() / 2;
  ASSERT_LE(2 * (shuffleStart + shuffleFrames), FRecording.size()) << "the shuffle is heard to its end";

  std::vector<double> rest, shuffleHeard, musicHeard;
  for (std::size_t frame = shuffleStart; frame < shuffleStart + shuffleFrames; ++frame)
    for (int channel = 0; channel < 2; ++channel) {
      const double effect = shuffle[2 * (frame - shuffleStart) + channel];
      shuffleHeard.push_back(effect);
      musicHeard.push_back(musicAt(frame, channel));
      rest.push_back(FRecording[2 * frame + channel] - effect - musicAt(frame, channel));
    }
  // Both clearly there, and nothing else.
  EXPECT_GT(Rms(shuffleHeard), 1000);
  EXPECT_GT(Rms(musicHeard), 100) << "the music under the shuffle";
  EXPECT_LT(Rms(rest), 2) << "shuffle " << Rms(shuffleHeard) << ", music " << Rms(musicHeard);
}

} // namespace
