// The game's own sound files in assets/sounds/, the sources of data.dat:
// each decodes with the mixer the game uses, has the format the game asks for,
// never reaches full scale, fits between the game events around it, stands out
// over the music, and the music loops without a click.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr double MusicVolume = 48.0 / 128.0;
constexpr int FullScale = 32767;
constexpr int MinusOneDb = 29204; // -1 dBFS

std::vector<std::uint8_t> ReadFile(const std::string& name) {
  const char* source = std::getenv("DRUVELO_SOURCE_DIR");
  const std::filesystem::path file =
      std::filesystem::path(source ? source : ".") / "assets" / "sounds" / name;
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t Little(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | bytes.at(at + i);
  return value;
}

struct TWaveFormat {
  std::uint32_t Encoding = 0, Channels = 0, Rate = 0, Bits = 0;
};

// The "fmt " chunk of a RIFF WAVE file, found by walking the chunks.
TWaveFormat WaveFormat(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return {};
  for (std::size_t at = 12; at + 8 <= bytes.size(); at += 8 + ((Little(bytes, at + 4, 4) + 1) & ~1u))
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && at + 24 <= bytes.size())
      return {Little(bytes, at + 8, 2), Little(bytes, at + 10, 2), Little(bytes, at + 12, 4),
              Little(bytes, at + 22, 2)};
  return {};
}

// A sound as the mixer holds it: interleaved signed 16-bit stereo at 44.1 kHz.
struct TDecoded {
  std::vector<std::int16_t> Samples;
  double Seconds() const { return Samples.size() / 2.0 / Rate; }
  int Peak() const {
    int peak = 0;
    for (std::int16_t sample : Samples)
      peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
  }
  double Rms(std::size_t firstFrame, std::size_t frames) const {
    double sum = 0;
    for (std::size_t i = 2 * firstFrame; i < 2 * (firstFrame + frames); ++i)
      sum += static_cast<double>(Samples[i]) * Samples[i];
    return std::sqrt(sum / (2.0 * frames));
  }
  double Rms() const { return Rms(0, Samples.size() / 2); }
};

struct TEffect {
  const char* Name;
  double MinSeconds, MaxSeconds; // what fits between the game events around it
};

const TEffect Effects[] = {
    {"bet.wav", 0.15, 0.30},       // a 100 ms pause, then perhaps the next bet
    {"select.wav", 0.08, 0.15},    // presses come in quick succession
    {"shuffle.wav", 0.5, 1.15},    // the deal's bet ends the 1.2 s dealing animation
    {"accept.wav", 0.2, 0.6},      // the exchange's select follows a 500 ms pause
    {"player_wins.wav", 0.5, 1.9}, // the next shuffle comes about 2 s after the result
    {"dealer_wins.wav", 0.5, 1.9}, {"draw.wav", 0.3, 1.9},
};

class SoundFiles : public testing::Test {
protected:
  static void SetUpTestSuite() {
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    FOpen = Mix_OpenAudio(Rate, AUDIO_S16LSB, 2, 4096) == 0 &&
            Mix_QuerySpec(&rate, &format, &channels) == 1 && rate == Rate && format == AUDIO_S16LSB &&
            channels == 2;
  }
  static void TearDownTestSuite() {
    FDecoded.clear();
    Mix_CloseAudio();
    SDL_Quit();
  }
  void SetUp() override {
    ASSERT_TRUE(FOpen) << "the dummy audio device did not open as 44.1 kHz 16-bit stereo";
  }

  // Decodes a file once, through the same calls the game makes on an entry.
  static const TDecoded* Decode(const std::string& name) {
    if (auto found = FDecoded.find(name); found != FDecoded.end())
      return &found->second;
    const std::vector<std::uint8_t> bytes = ReadFile(name);
    if (bytes.empty())
      return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (!chunk)
      return nullptr;
    TDecoded decoded;
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    decoded.Samples.assign(samples, samples + chunk->alen / sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    return &(FDecoded[name] = std::move(decoded));
  }

  static bool FOpen;
  static std::map<std::string, TDecoded> FDecoded;
};

bool SoundFiles::FOpen = false;
std::map<std::string, TDecoded> SoundFiles::FDecoded;

TEST_F(SoundFiles, EffectsAreCdQualityWavesThatFitBetweenTheirEvents) {
  for (const TEffect& effect : Effects) {
    SCOPED_TRACE(effect.Name);
    const TWaveFormat format = WaveFormat(ReadFile(effect.Name));
    EXPECT_TRUE(format.Encoding == 1 || format.Encoding == 0xFFFE) << "not PCM: " << format.Encoding;
    EXPECT_EQ(format.Rate, 44100u);
    EXPECT_EQ(format.Bits, 16u);
    EXPECT_TRUE(format.Channels == 1 || format.Channels == 2) << format.Channels;
    const TDecoded* decoded = Decode(effect.Name);
    ASSERT_NE(decoded, nullptr) << Mix_GetError();
    EXPECT_GE(decoded->Seconds(), effect.MinSeconds);
    EXPECT_LE(decoded->Seconds(), effect.MaxSeconds);
    // An effect that stops short of silence ends on a click.
    const std::size_t frames = decoded->Samples.size() / 2;
    EXPECT_LT(std::abs(decoded->Samples[2 * frames - 2]), FullScale / 100);
    EXPECT_LT(std::abs(decoded->Samples[2 * frames - 1]), FullScale / 100);
  }
}

TEST_F(SoundFiles, MusicIsOggVorbisOfHalfAMinuteToAMinuteAndAHalf) {
  const std::vector<std::uint8_t> bytes = ReadFile("music.ogg");
  ASSERT_GE(bytes.size(), 35u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OggS");
  // The first page carries the Vorbis identification header alone.
  EXPECT_EQ(std::string(bytes.begin() + 28, bytes.begin() + 35), "\x01vorbis");
  const TDecoded* music = Decode("music.ogg");
  ASSERT_NE(music, nullptr) << Mix_GetError();
  EXPECT_GE(music->Seconds(), 30.0);
  EXPECT_LE(music->Seconds(), 90.0);
}

// Full scale means clipping, in a file or in the mix of the music at 48/128
// and an effect at full volume, which the mixer would clip.
TEST_F(SoundFiles, NothingReachesFullScaleAloneOrOverTheMusic) {
  const TDecoded* music = Decode("music.ogg");
  ASSERT_NE(music, nullptr) << Mix_GetError();
  EXPECT_LE(music->Peak(), MinusOneDb);
  for (const TEffect& effect : Effects) {
    SCOPED_TRACE(effect.Name);
    const TDecoded* decoded = Decode(effect.Name);
    ASSERT_NE(decoded, nullptr) << Mix_GetError();
    EXPECT_LE(decoded->Peak(), MinusOneDb);
    EXPECT_LT(decoded->Peak() + music->Peak() * MusicVolume, FullScale);
  }
}

TEST_F(SoundFiles, EffectsStandOutOverTheMusic) {
  const TDecoded* music = Decode("music.ogg");
  ASSERT_NE(music, nullptr) << Mix_GetError();
  const double musicRms = music->Rms() * MusicVolume;
  for (const TEffect& effect : Effects) {
    SCOPED_TRACE(effect.Name);
    const TDecoded* decoded = Decode(effect.Name);
    ASSERT_NE(decoded, nullptr) << Mix_GetError();
    // At least 3.5 dB above the music as it plays.
    EXPECT_GT(decoded->Rms(), 1.5 * musicRms);
  }
}

// The game loops the whole decoded track: the jump from its last sample to
// its first must look like any other step of the waveform, and neither end
// may fade into a gap.
TEST_F(SoundFiles, MusicLoopsWithoutAClickOrAGap) {
  const TDecoded* music = Decode("music.ogg");
  ASSERT_NE(music, nullptr) << Mix_GetError();
  const std::vector<std::int16_t>& samples = music->Samples;
  const std::size_t frames = samples.size() / 2;
  for (std::size_t channel = 0; channel < 2; ++channel) {
    SCOPED_TRACE(channel == 0 ? "left" : "right");
    std::vector<int> steps;
    steps.reserve(frames - 1);
    for (std::size_t i = 1; i < frames; ++i)
      steps.push_back(std::abs(samples[2 * i + channel] - samples[2 * (i - 1) + channel]));
    const auto typical = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 95 / 100);
    std::nth_element(steps.begin(), typical, steps.end());
    EXPECT_LE(std::abs(samples[channel] - samples[2 * (frames - 1) + channel]), *typical);
  }
  const std::size_t edge = Rate / 20;
  EXPECT_GT(music->Rms(0, edge), 0.1 * music->Rms());
  EXPECT_GT(music->Rms(frames - edge, edge), 0.1 * music->Rms());
}

} // namespace
