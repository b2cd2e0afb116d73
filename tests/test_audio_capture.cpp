// The game's playback as heard: one game screen plays a short session on
// SDL's disk audio driver, from an archive of pure tones made here, and the
// recording is taken apart by frequency. The music is a quiet 300 Hz tone
// that opens with 40 ms at 2600 Hz, so that every start of the music shows;
// the shuffle sounds at 1000 Hz and the bet at 1800 Hz, all at the same level
// in their files, so that the recording shows the channels' volumes.
#include "archive/Resources.h"
#include "audio_capture.h"
#include "test_game_fixture.h"

#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace capture;
using TBytes = std::vector<std::uint8_t>;

constexpr double Level = 10000; // every fixture tone in its file
constexpr double MusicShare = 48.0 / 128.0;
constexpr double MusicLevel = Level * MusicShare;
// Every tone is a multiple of Rate / Window, so a window of the recording
// sees each tone alone, whatever else plays.
constexpr std::size_t Window = 882;
constexpr double MusicHz = 300, MarkerHz = 2600, ShuffleHz = 1000, BetHz = 1800, OtherHz = 2200;
constexpr std::size_t MarkerFrames = 2 * Window;
constexpr std::size_t MusicFrames = Rate / 4;
constexpr std::size_t ShuffleFrames = Rate * 3 / 2;
constexpr std::size_t BetFrames = Rate * 3 / 10;
// Edges of the same tone in the same surroundings are found to a frame or
// two; an effect's edge nearby may move one by a few dozen.
constexpr std::size_t Tolerance = 60;

void AppendTone(std::vector<std::int16_t>& samples, double frequency, std::size_t frames) {
  for (std::size_t i = 0; i < frames; ++i)
    samples.push_back(static_cast<std::int16_t>(
        std::lround(Level * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / Rate))));
}

void AppendLittle(TBytes& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A mono 16-bit 44.1 kHz RIFF wave.
TBytes Wave(const std::vector<std::int16_t>& samples) {
  const auto dataSize = static_cast<std::uint32_t>(2 * samples.size());
  TBytes bytes = {'R', 'I', 'F', 'F'};
  AppendLittle(bytes, 36 + dataSize, 4);
  for (char c : std::string("WAVEfmt "))
    bytes.push_back(static_cast<std::uint8_t>(c));
  AppendLittle(bytes, 16, 4);
  AppendLittle(bytes, 1, 2); // PCM
  AppendLittle(bytes, 1, 2); // mono
  AppendLittle(bytes, Rate, 4);
  AppendLittle(bytes, 2 * Rate, 4);
  AppendLittle(bytes, 2, 2);
  AppendLittle(bytes, 16, 2);
  for (char c : std::string("data"))
    bytes.push_back(static_cast<std::uint8_t>(c));
  AppendLittle(bytes, dataSize, 4);
  for (std::int16_t sample : samples)
    AppendLittle(bytes, static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

TBytes ToneWave(double frequency, std::size_t frames) {
  std::vector<std::int16_t> samples;
  AppendTone(samples, frequency, frames);
  return Wave(samples);
}

// The mixer tells formats apart by their content, so the music may be a wave
// under the music's entry name. Each part is a whole number of cycles, so the
// loop has no click.
TBytes MusicWave() {
  std::vector<std::int16_t> samples;
  AppendTone(samples, MarkerHz, MarkerFrames);
  AppendTone(samples, MusicHz, MusicFrames - MarkerFrames);
  return Wave(samples);
}

void WriteArchive(const std::string& path, const std::vector<std::pair<std::string, TBytes>>& entries) {
  TBytes bytes = {'K', 'Q', 'Z', 'R', 'A', 0, 0x00, 0x01};
  for (const auto& [name, data] : entries) {
    bytes.push_back(static_cast<std::uint8_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    AppendLittle(bytes, static_cast<std::uint32_t>(data.size()), 4);
    const std::size_t at = bytes.size();
    bytes.insert(bytes.end(), data.begin(), data.end());
    TResources::ScrambleBytes(bytes.data() + at, data.size());
  }
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The session, played once for the whole program: the device is opened once
// per process, and the disk driver names its file only then.
class PlaybackHeard : public testing::Test {
protected:
  static void SetUpTestSuite() {
    const std::filesystem::path file = PrepareDiskAudio();
    QTemporaryDir folder;
    const QString archive = folder.filePath(QStringLiteral("data.dat"));
    WriteArchive(archive.toStdString(), {{"bet.wav", ToneWave(BetHz, BetFrames)},
                                         {"select.wav", ToneWave(OtherHz, Rate / 10)},
                                         {"shuffle.wav", ToneWave(ShuffleHz, ShuffleFrames)},
                                         {"player_wins.wav", ToneWave(OtherHz, Rate / 10)},
                                         {"dealer_wins.wav", ToneWave(OtherHz, Rate / 10)},
                                         {"draw.wav", ToneWave(OtherHz, Rate / 10)},
                                         {"accept.wav", ToneWave(OtherHz, Rate / 10)},
                                         {"music.ogg", MusicWave()}});

    auto screen = std::make_unique<TFrameGame>(nullptr);
    screen->Timer->stop();
    screen->FRules.FSeedSource = [] { return std::uint64_t{4711}; };
    // Nothing here needs the bet's pause: the recording goes on without it.
    screen->FPause = [](int) {};
    screen->FMessage = [](const QString& text) { FMessages.push_back(text); };
    screen->FFindData = [archive] { return archive; };
    screen->FOnSound = [](int channel, const QString& name, int loops) {
      FSounds.push_back({channel, name, loops});
    };

    // The waits give the mixer's thread time to play: the music loops a few
    // times, the shuffle is well under way at the deal and the bet still
    // sounds when the new game starts.
    screen->Activate();
    Wait(800);
    screen->TimerTimer();
    Wait(400);
    for (int tick = 2; tick <= 60; ++tick)
      screen->TimerTimer();
    Wait(150);
    screen->NewGame();
    Wait(800);

    int rate = 0, channels = 0;
    Uint16 format = 0;
    FDeviceAsAsked = Mix_QuerySpec(&rate, &format, &channels) == 1 && rate == Rate &&
                     format == AUDIO_S16LSB && channels == 2;
    CloseAudio();
    FRecording = ReadMono(file);
    if (!std::getenv("DRUVELO_KEEP_CAPTURE"))
      std::filesystem::remove(file);
    FMusic = std::make_unique<TToneMeter>(FRecording, MusicHz);
    FMarker = std::make_unique<TToneMeter>(FRecording, MarkerHz);
    FShuffle = std::make_unique<TToneMeter>(FRecording, ShuffleHz);
    FBet = std::make_unique<TToneMeter>(FRecording, BetHz);
  }

  static void TearDownTestSuite() {
    FMusic.reset();
    FMarker.reset();
    FShuffle.reset();
    FBet.reset();
  }

  void SetUp() override {
    ASSERT_TRUE(FDeviceAsAsked) << "the disk device did not open as 44.1 kHz 16-bit stereo";
    ASSERT_TRUE(FMessages.empty()) << FMessages.front().toStdString();
  }

  // Where the music's body starts after its opening marker, in every round.
  static std::vector<std::size_t> BodyStarts() { return FMusic->Starts(MusicLevel, Window); }

  static std::size_t FirstSound() {
    std::size_t at = 0;
    while (at < FRecording.size() && FRecording[at] == 0)
      ++at;
    return at;
  }

  static std::size_t Start(const TToneMeter& tone) {
    const std::vector<std::size_t> starts = tone.Starts(Level, Window);
    EXPECT_EQ(starts.size(), 1u);
    return starts.empty() ? 0 : starts.front();
  }

  static std::size_t End(const TToneMeter& tone) {
    for (const TToneMeter::TEdge& edge : tone.Edges(Level, Window))
      if (!edge.Rising)
        return edge.Position;
    ADD_FAILURE() << "the tone never stops";
    return 0;
  }

  static inline std::vector<double> FRecording;
  static inline std::unique_ptr<TToneMeter> FMusic, FMarker, FShuffle, FBet;
  static inline std::vector<QString> FMessages;
  static inline std::vector<TSoundStart> FSounds;
  static inline bool FDeviceAsAsked = false;
};

// What the game asked for; the other tests judge only by what was heard.
TEST_F(PlaybackHeard, TheSessionStartsTheMusicTheShuffleTheBetAndTheMusic) {
  EXPECT_EQ(FSounds,
            (std::vector<TSoundStart>{
                {0, "music.ogg", -1}, {1, "shuffle.wav", 0}, {1, "bet.wav", 0}, {0, "music.ogg", -1}}));
}

TEST_F(PlaybackHeard, MusicPlaysFromItsBeginningAtItsVolumeAndLoops) {
  const std::size_t first = FirstSound();
  ASSERT_LT(first, FRecording.size()) << "the recording is silent";
  const std::vector<std::size_t> bodies = BodyStarts();
  ASSERT_GE(bodies.size(), 3u);
  // It opens with its marker, at 48 of 128.
  EXPECT_NEAR(bodies[0], first + MarkerFrames, Tolerance);
  EXPECT_NEAR(FMarker->Amplitude(first + Window / 2, Window), MusicLevel, 0.02 * MusicLevel);
  EXPECT_NEAR(FMusic->Amplitude(bodies[0] + Window, Window), MusicLevel, 0.02 * MusicLevel);
  // Round after round without a gap until the shuffle starts.
  const std::size_t shuffle = Start(*FShuffle);
  int rounds = 0;
  for (std::size_t i = 1; i < bodies.size() && bodies[i] < shuffle; ++i, ++rounds)
    EXPECT_NEAR(bodies[i] - bodies[i - 1], MusicFrames, Tolerance) << "round " << i;
  EXPECT_GE(rounds, 2);
}

TEST_F(PlaybackHeard, AnEffectSoundsAtFullVolumeOverTheMusic) {
  const std::size_t shuffle = Start(*FShuffle);
  const std::size_t bet = Start(*FBet);
  ASSERT_GT(bet, shuffle + 3 * Window);
  const double effect = FShuffle->Peak(shuffle + Window, bet - Window, Window);
  const double music = FMusic->Peak(shuffle + Window, bet - Window, Window);
  EXPECT_NEAR(effect, Level, 0.02 * Level);
  // The music goes on under it, 128 / 48 times quieter.
  EXPECT_NEAR(music, MusicLevel, 0.02 * MusicLevel);
  EXPECT_GT(effect, 2.5 * music);
}

TEST_F(PlaybackHeard, TheNextEffectCutsOffTheOneBefore) {
  const std::size_t shuffle = Start(*FShuffle);
  const std::size_t bet = Start(*FBet);
  const std::size_t naturalEnd = std::min(shuffle + ShuffleFrames, FRecording.size());
  ASSERT_LT(bet + 2 * Window, naturalEnd) << "the bet came after the shuffle had ended: the machine was too "
                                             "slow for this session to show a cut";
  EXPECT_NEAR(End(*FShuffle), bet, Tolerance);
  // Silent from there on, but for what the music's abrupt changes of tone
  // spread into every frequency: a few per cent of a tone's level.
  EXPECT_LT(FShuffle->Peak(bet + Window, naturalEnd, Window), 0.05 * Level);
  EXPECT_NEAR(FBet->Amplitude(bet + Window, Window), Level, 0.02 * Level);
}

// The mixer starts a sound with its next buffer, which falls anywhere in the
// music's round: a restart shows as the one round of another length, after
// which the rounds run regularly again from the new start.
TEST_F(PlaybackHeard, NewGameRestartsTheMusicAndLeavesTheEffectAlone) {
  const std::vector<std::size_t> bodies = BodyStarts();
  const std::size_t bet = Start(*FBet);
  const std::size_t betEnd = End(*FBet);
  // The bet starting or ending within a window of a round's start moves that
  // start by up to twice the usual tolerance.
  const auto nearTheBet = [&](std::size_t at) {
    return std::max(at, bet) - std::min(at, bet) < Window ||
           std::max(at, betEnd) - std::min(at, betEnd) < Window;
  };
  std::vector<std::size_t> odd;
  for (std::size_t i = 1; i < bodies.size(); ++i) {
    const double allowed = nearTheBet(bodies[i]) || nearTheBet(bodies[i - 1]) ? 2 * Tolerance : Tolerance;
    if (std::abs(static_cast<double>(bodies[i] - bodies[i - 1]) - static_cast<double>(MusicFrames)) > allowed)
      odd.push_back(i);
  }
  // A round cut off within a meter window of its body's start leaves a blip
  // whose start is measured off by up to a window: the round it ends then
  // shows as short too, and the restart is the start after the blip.
  if (odd.size() == 2 && odd[1] == odd[0] + 1 && bodies[odd[1]] - bodies[odd[0]] < MarkerFrames + Window)
    odd.erase(odd.begin());
  ASSERT_EQ(odd.size(), 1u) << "one restart, at the new game";
  const std::size_t restart = bodies[odd.front()];
  EXPECT_GT(restart, bet);
  EXPECT_GE(bodies.size() - odd.front(), 2u) << "a round after the restart";
  // From its beginning: the marker comes before the body again.
  EXPECT_NEAR(FMarker->Amplitude(restart - MarkerFrames + Window / 2, Window), MusicLevel, 0.05 * MusicLevel);
  // The bet, started before the new game, plays to its end.
  EXPECT_NEAR(End(*FBet) - bet, BetFrames, Tolerance);
}

} // namespace
