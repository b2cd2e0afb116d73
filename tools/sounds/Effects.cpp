// The seven effects, synthesised: struck partials for the tones, filtered
// noise bursts for the chips and the cards. Every effect is peak-normalised
// below full scale, leaving headroom for the music mixed under it.
#include "tools/sounds/Sounds.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
// -3.3 dBFS: an effect at full channel volume plus the music at 48/128 (itself
// peaking near -3 dBFS) stays under full scale in the mixed output.
constexpr double EffectPeak = 0.68;
constexpr double EndFadeSeconds = 0.015;

// A fixed-seed generator, so that every run writes the same files.
class TNoise {
public:
  explicit TNoise(std::uint32_t seed) : FState(seed) {}
  double Next() { // -1..1
    FState ^= FState << 13;
    FState ^= FState >> 17;
    FState ^= FState << 5;
    return FState / 2147483647.5 - 1.0;
  }
  double Between(double low, double high) { return low + (high - low) * (Next() + 1) / 2; }

private:
  std::uint32_t FState;
};

// A second-order filter (the audio cookbook's band-pass and low-pass).
class TBiquad {
public:
  static TBiquad BandPass(double frequency, double q) {
    const double w = TwoPi * frequency / SampleRate, alpha = std::sin(w) / (2 * q);
    return TBiquad(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
  }
  static TBiquad LowPass(double frequency, double q) {
    const double w = TwoPi * frequency / SampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return TBiquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
  }
  double Step(double x) {
    const double y = FB0 * x + FB1 * FX1 + FB2 * FX2 - FA1 * FY1 - FA2 * FY2;
    FX2 = FX1;
    FX1 = x;
    FY2 = FY1;
    FY1 = y;
    return y;
  }

private:
  TBiquad(double b0, double b1, double b2, double a0, double a1, double a2)
      : FB0(b0 / a0), FB1(b1 / a0), FB2(b2 / a0), FA1(a1 / a0), FA2(a2 / a0) {}
  double FB0, FB1, FB2, FA1, FA2;
  double FX1 = 0, FX2 = 0, FY1 = 0, FY2 = 0;
};

class TSound {
public:
  explicit TSound(double seconds)
      : FLeft(static_cast<std::size_t>(seconds * SampleRate)), FRight(FLeft.size()) {}
  std::size_t Length() const { return FLeft.size(); }
  // Pan runs from -1 (left) to 1 (right) at equal power.
  void Add(std::size_t index, double value, double pan) {
    if (index >= FLeft.size())
      return;
    const double angle = (pan + 1) * std::numbers::pi / 4;
    FLeft[index] += value * std::cos(angle);
    FRight[index] += value * std::sin(angle);
  }
  std::vector<double>& Left() { return FLeft; }
  std::vector<double>& Right() { return FRight; }

  // A short fade at the end, so that the effect never stops on a click, then
  // the peak brought to EffectPeak. Drive above 0 rounds off the sharpest
  // transients first, so that a click carries more body at the same peak and
  // stands out over the music.
  void Finish(double drive = 0) {
    const auto fade = static_cast<std::size_t>(EndFadeSeconds * SampleRate);
    for (std::size_t i = 0; i < fade; ++i) {
      const double gain = 0.5 - 0.5 * std::cos(std::numbers::pi * i / fade);
      FLeft[FLeft.size() - 1 - i] *= gain;
      FRight[FRight.size() - 1 - i] *= gain;
    }
    double peak = 0;
    for (std::size_t i = 0; i < FLeft.size(); ++i)
      peak = std::max({peak, std::abs(FLeft[i]), std::abs(FRight[i])});
    if (peak == 0)
      throw std::runtime_error("an effect came out silent");
    if (drive > 0) {
      for (std::size_t i = 0; i < FLeft.size(); ++i) {
        FLeft[i] = std::tanh(drive * FLeft[i] / peak);
        FRight[i] = std::tanh(drive * FRight[i] / peak);
      }
      peak = std::tanh(drive);
    }
    for (std::size_t i = 0; i < FLeft.size(); ++i) {
      FLeft[i] *= EffectPeak / peak;
      FRight[i] *= EffectPeak / peak;
    }
  }

  void Write(const std::filesystem::path& file) const {
    std::string bytes;
    auto put = [&bytes](std::uint32_t value, int size) {
      for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto dataSize = static_cast<std::uint32_t>(FLeft.size() * 4);
    bytes += "RIFF";
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(2, 2);
    put(SampleRate, 4);
    put(SampleRate * 4, 4);
    put(4, 2);
    put(16, 2);
    bytes += "data";
    put(dataSize, 4);
    for (std::size_t i = 0; i < FLeft.size(); ++i)
      for (double value : {FLeft[i], FRight[i]}) {
        const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
        put(static_cast<std::uint16_t>(sample), 2);
      }
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
      throw std::runtime_error("cannot write " + file.string());
  }

private:
  std::vector<double> FLeft, FRight;
};

// One partial of a struck tone: its frequency as a multiple of the note's,
// its level, and the time in which it dies away to 1/e.
struct TPartial {
  double Ratio, Level, Decay;
};

// A note: struck partials, optionally held for a length and then released,
// optionally bending its pitch down by Droop (a fraction) over its length.
struct TNote {
  double Start, Frequency, Level, Pan;
  std::vector<TPartial> Partials;
  double Attack = 0.003;
  double Length = 10;
  double Release = 0.08;
  double Droop = 0;
  double Vibrato = 0; // depth as a fraction of the frequency, at 5.5 Hz
};

void Play(TSound& sound, const TNote& note) {
  const auto begin = static_cast<std::size_t>(note.Start * SampleRate);
  for (const TPartial& partial : note.Partials) {
    double phase = 0;
    for (std::size_t i = begin; i < sound.Length(); ++i) {
      const double t = static_cast<double>(i - begin) / SampleRate;
      double envelope = partial.Level * std::exp(-t / partial.Decay);
      if (t < note.Attack)
        envelope *= std::sin(std::numbers::pi / 2 * t / note.Attack);
      if (t > note.Length)
        envelope *= std::exp(-(t - note.Length) / note.Release);
      if (envelope < 1e-5 && t > note.Attack)
        break;
      const double bend = 1 - note.Droop * std::min(1.0, t / note.Length) * std::min(1.0, t / note.Length);
      const double wobble = 1 + note.Vibrato * std::sin(TwoPi * 5.5 * t) * std::min(1.0, t / 0.3);
      phase += TwoPi * note.Frequency * partial.Ratio * bend * wobble / SampleRate;
      sound.Add(i, note.Level * envelope * std::sin(phase), note.Pan);
    }
  }
}

// A burst of band-passed noise with an instant attack and an exponential
// decay: one chip striking another, one card flapping.
void Burst(TSound& sound, TNoise& noise, double start, double frequency, double q, double decay, double level,
           double pan) {
  TBiquad filter = TBiquad::BandPass(frequency, q);
  const auto begin = static_cast<std::size_t>(start * SampleRate);
  const auto length = static_cast<std::size_t>(decay * 7 * SampleRate);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double attack = std::min(1.0, t / 0.0004);
    sound.Add(begin + i, level * attack * std::exp(-t / decay) * filter.Step(noise.Next()), pan);
  }
}

// A little room around the tones: parallel damped combs into allpasses, with
// slightly different delays on the two sides for width.
void Room(TSound& sound, double wet) {
  struct TComb {
    std::vector<double> Line;
    std::size_t At = 0;
    double Store = 0;
  };
  struct TAllpass {
    std::vector<double> Line;
    std::size_t At = 0;
  };
  const std::size_t combDelays[] = {1116, 1188, 1277, 1356};
  const std::size_t allpassDelays[] = {556, 441};
  std::vector<double> input(sound.Length());
  for (std::size_t i = 0; i < input.size(); ++i)
    input[i] = (sound.Left()[i] + sound.Right()[i]) * 0.5 * 0.03;
  for (int side = 0; side < 2; ++side) {
    std::vector<double>& channel = side == 0 ? sound.Left() : sound.Right();
    const std::size_t spread = side == 0 ? 0 : 23;
    std::vector<TComb> combs;
    for (std::size_t delay : combDelays)
      combs.push_back(TComb{std::vector<double>(delay + spread), 0, 0});
    std::vector<TAllpass> allpasses;
    for (std::size_t delay : allpassDelays)
      allpasses.push_back(TAllpass{std::vector<double>(delay + spread), 0});
    for (std::size_t i = 0; i < channel.size(); ++i) {
      double out = 0;
      for (TComb& comb : combs) {
        const double delayed = comb.Line[comb.At];
        comb.Store = delayed * 0.7 + comb.Store * 0.3;
        comb.Line[comb.At] = input[i] + comb.Store * 0.78;
        comb.At = (comb.At + 1) % comb.Line.size();
        out += delayed;
      }
      for (TAllpass& allpass : allpasses) {
        const double delayed = allpass.Line[allpass.At];
        allpass.Line[allpass.At] = out + delayed * 0.5;
        allpass.At = (allpass.At + 1) % allpass.Line.size();
        out = delayed - out;
      }
      channel[i] += wet * out / 0.03;
    }
  }
}

double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Timbres. A chime: nearly harmonic, bright, ringing. A marimba bar: the
// tuned bar's 1 : 4 : 10 partials, short. A mellow horn: held, few partials.
std::vector<TPartial> Chime(double ring) {
  return {{1, 1, 0.5 * ring}, {2, 0.35, 0.25 * ring}, {3, 0.12, 0.15 * ring}, {4.2, 0.1, 0.08 * ring}};
}
std::vector<TPartial> Marimba() { return {{1, 1, 0.28}, {3.93, 0.3, 0.05}, {9.9, 0.08, 0.02}}; }
std::vector<TPartial> Horn() { return {{1, 1, 3}, {2, 0.4, 2}, {3, 0.18, 1.2}, {4, 0.07, 0.8}}; }

// Two clay chips landing on the stack: a sharp inharmonic tick, the second
// chip a little later and softer, and the stack settling.
TSound Bet() {
  TSound sound(0.22);
  TNoise noise(7);
  // Frequencies in hertz (as Ratio of 1 Hz), levels, decays: a clay chip's ring.
  const std::vector<TPartial> chip = {
      {2350, 0.5, 0.045}, {3920, 0.8, 0.035}, {5610, 0.6, 0.025}, {7480, 0.4, 0.016}, {9950, 0.25, 0.011}};
  const double hits[][3] = {{0.0, 1.0, -0.2}, {0.045, 0.6, 0.25}, {0.085, 0.25, 0.0}};
  for (const auto& hit : hits) {
    const double start = hit[0], level = hit[1], pan = hit[2];
    const double shift = 1 + 0.05 * start / 0.045;
    for (const TPartial& partial : chip)
      Play(sound,
           TNote{start, partial.Ratio * shift, level * partial.Level, pan, {{1, 1, partial.Decay}}, 0.0005});
    Burst(sound, noise, start, 6000, 1.0, 0.002, level * 1.5, pan);
  }
  sound.Finish(1);
  return sound;
}

// A card tapped on the felt: soft, low-passed, with a little body.
TSound Select() {
  TSound sound(0.1);
  TNoise noise(11);
  Burst(sound, noise, 0, 1700, 0.9, 0.009, 1.0, 0);
  Burst(sound, noise, 0.006, 2600, 1.2, 0.005, 0.35, 0);
  Play(sound, TNote{0, 190, 0.25, 0, {{1, 1, 0.018}}, 0.001});
  TBiquad left = TBiquad::LowPass(4500, 0.7), right = TBiquad::LowPass(4500, 0.7);
  for (std::size_t i = 0; i < sound.Length(); ++i) {
    sound.Left()[i] = left.Step(sound.Left()[i]);
    sound.Right()[i] = right.Step(sound.Right()[i]);
  }
  sound.Finish(1);
  return sound;
}

// A riffle: the two half-decks' corners flapping past the thumbs, fast in the
// middle and thinning out at the end, moving across the table, over a rustle,
// then the bridge as the cards fall together.
TSound Shuffle() {
  TSound sound(0.95);
  TNoise noise(23);
  const double riffleStart = 0.02, riffleEnd = 0.62;
  double t = riffleStart;
  while (t < riffleEnd) {
    const double progress = (t - riffleStart) / (riffleEnd - riffleStart);
    const double level = std::sin(std::numbers::pi * std::pow(progress, 0.7)) * 0.8 + 0.2;
    Burst(sound, noise, t, noise.Between(2200, 4800), 1.4, noise.Between(0.003, 0.006), level,
          -0.6 + 1.2 * progress);
    t += 0.011 + 0.01 * std::abs(progress - 0.45) + noise.Between(0, 0.004);
  }
  TBiquad rustle = TBiquad::BandPass(3500, 0.6);
  for (std::size_t i = 0; i < sound.Length(); ++i) {
    const double time = static_cast<double>(i) / SampleRate;
    const double envelope =
        time < riffleStart || time > riffleEnd + 0.05
            ? 0
            : std::sin(std::numbers::pi * (time - riffleStart) / (riffleEnd + 0.05 - riffleStart));
    sound.Add(i, 0.12 * envelope * rustle.Step(noise.Next()), 0);
  }
  // The bridge: a soft, falling whoosh of cards settling into one deck.
  TBiquad bridge = TBiquad::BandPass(2000, 0.8);
  const auto bridgeStart = static_cast<std::size_t>(0.66 * SampleRate);
  for (std::size_t i = bridgeStart; i < sound.Length(); ++i) {
    const double time = static_cast<double>(i - bridgeStart) / SampleRate;
    const double envelope = std::min(1.0, time / 0.03) * std::exp(-time / 0.06);
    sound.Add(i, 0.5 * envelope * bridge.Step(noise.Next()), 0.3);
  }
  sound.Finish(2);
  return sound;
}

// A confirming tone: two chime notes a fifth apart, upwards, quick.
TSound Accept() {
  TSound sound(0.4);
  Play(sound, TNote{0.0, Note(81), 0.8, -0.15, Chime(0.5)});
  Play(sound, TNote{0.075, Note(88), 1.0, 0.15, Chime(0.5)});
  Room(sound, 0.2);
  sound.Finish();
  return sound;
}

// A bright jingle: a major arpeggio rising an octave and a half, landing on a
// ringing chord with a sparkle above it.
TSound PlayerWins() {
  TSound sound(1.4);
  const int arpeggio[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i)
    Play(sound, TNote{0.085 * i, Note(arpeggio[i]), 0.8, -0.5 + 0.25 * i, Chime(0.8)});
  for (int note : {79, 84, 88, 91})
    Play(sound, TNote{0.43, Note(note), 0.45, note == 91 ? 0.4 : -0.1, Chime(1.6)});
  for (int i = 0; i < 4; ++i)
    Play(sound, TNote{0.5 + 0.07 * i, Note(96 + (i % 2) * 4), 0.12, i % 2 == 0 ? 0.6 : -0.6, Chime(0.3)});
  Room(sound, 0.25);
  sound.Finish();
  return sound;
}

// A falling figure: a minor arpeggio down on a mellow horn, the last note
// held and sagging.
TSound DealerWins() {
  TSound sound(1.35);
  const int notes[] = {70, 67, 63};
  for (int i = 0; i < 3; ++i) {
    TNote note{0.16 * i, Note(notes[i]), 0.7, -0.2 + 0.2 * i, Horn(), 0.02, 0.12, 0.06};
    Play(sound, note);
  }
  TNote last{0.48, Note(60), 0.85, 0, Horn(), 0.02, 0.55, 0.15};
  last.Droop = 0.03;
  last.Vibrato = 0.006;
  Play(sound, last);
  Play(sound, TNote{0.48, Note(48), 0.35, 0, Horn(), 0.03, 0.55, 0.15});
  Room(sound, 0.2);
  sound.Finish();
  return sound;
}

// A neutral figure: two marimba notes a fourth apart, the open interval
// neither bright nor sad, like a shrug.
TSound Draw() {
  TSound sound(0.65);
  for (int voice : {0, 12}) {
    Play(sound, TNote{0.0, Note(62 + voice), voice == 0 ? 0.35 : 0.9, -0.2, Marimba()});
    Play(sound, TNote{0.2, Note(57 + voice), voice == 0 ? 0.35 : 0.9, 0.2, Marimba()});
  }
  Room(sound, 0.15);
  sound.Finish();
  return sound;
}

} // namespace

void WriteEffects(const std::filesystem::path& folder) {
  Bet().Write(folder / "bet.wav");
  Select().Write(folder / "select.wav");
  Shuffle().Write(folder / "shuffle.wav");
  Accept().Write(folder / "accept.wav");
  PlayerWins().Write(folder / "player_wins.wav");
  DealerWins().Write(folder / "dealer_wins.wav");
  Draw().Write(folder / "draw.wav");
}
