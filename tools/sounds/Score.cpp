// The music: a 32-bar lounge bossa in F (AABA), for vibraphone melody,
// electric piano comping, acoustic bass, a warm pad in the bridge and last
// A, and brushes. Written as a standard MIDI file for a General MIDI renderer.
#include "tools/sounds/Sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int TicksPerBeat = 480;
constexpr int BeatsPerMinute = 120; // a beat of exactly 22050 samples
constexpr int BeatsPerBar = 4;
constexpr int Passes = 2;

// The changes, one bar per entry; two chords in a bar share it half and half.
const std::vector<std::string> Changes = {
    // A1
    "Fmaj7", "Fmaj7", "Gm7", "C7", "Am7", "D7", "Gm7", "C7",
    // A2
    "Fmaj7", "F7", "Bbmaj7", "Eb7", "Am7", "D7", "Gm7 C7", "Fmaj7",
    // B
    "Cm7", "F7", "Bbmaj7", "Bbmaj7", "Bm7b5", "E7", "Am7 D7", "Gm7 C7",
    // A3, turning round to the top
    "Fmaj7", "F7", "Bbmaj7", "Eb7", "Am7 D7", "Gm7 C7", "Fmaj7 D7", "Gm7 C7"};

// The tune, one bar per entry: pitch:beats, "r" for a rest.
const std::vector<std::string> Melody = {
    // A1
    "r:1 A4:0.5 C5:0.5 E5:2", "D5:0.5 C5:0.5 A4:1 r:2", "r:0.5 Bb4:0.5 D5:0.5 F5:0.5 E5:2",
    "D5:0.5 C5:0.5 Bb4:1 G4:2", "r:1 G4:0.5 A4:0.5 C5:2", "C5:1.5 A4:0.5 F#4:2",
    "r:0.5 G4:0.5 Bb4:0.5 D5:0.5 F5:1.5 E5:0.5", "D5:1 C5:1 Bb4:1 G4:1",
    // A2
    "A4:1.5 C5:0.5 E5:2", "Eb5:1 D5:0.5 C5:0.5 A4:2", "r:0.5 D5:0.5 F5:0.5 A5:0.5 G5:2",
    "F5:1 Eb5:0.5 Db5:0.5 Bb4:2", "C5:1.5 E5:0.5 G5:2", "F#5:1 E5:0.5 D5:0.5 C5:2", "Bb4:1 D5:1 E5:1 G5:1",
    "F5:3 r:1",
    // B
    "r:1 G5:0.5 F5:0.5 Eb5:1 D5:1", "C5:1.5 Eb5:0.5 A4:2", "D5:0.5 F5:0.5 A5:1 G5:0.5 F5:0.5 D5:1",
    "C5:3 r:1", "r:0.5 D5:0.5 F5:0.5 A5:1.5 F5:1", "G#5:1 E5:0.5 D5:0.5 B4:2", "C5:1 E5:1 F#5:1 A5:1",
    "G5:1.5 F5:0.5 E5:1 C5:1",
    // A3
    "A4:1.5 C5:0.5 E5:2", "Eb5:1 D5:0.5 C5:0.5 A4:2", "r:0.5 D5:0.5 F5:0.5 A5:0.5 C6:2",
    "Bb5:1 G5:1 Eb5:1 Db5:1", "C5:1 E5:1 D5:1 C5:1", "Bb4:1 D5:1 C5:1 Bb4:1", "A4:2 F#4:1 A4:1",
    "G4:1 Bb4:1 D5:1 E5:1"};

struct TChord {
  int Root;                 // pitch class, C = 0
  std::array<int, 4> Tones; // intervals above the root, for the voicing
  int Fifth;                // interval the bass uses for its fifth
};

int PitchClass(const std::string& name, std::size_t& at) {
  static const std::map<char, int> letters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
  int pitch = letters.at(name.at(at++));
  while (at < name.size() && (name[at] == 'b' || name[at] == '#'))
    pitch += name[at++] == '#' ? 1 : -1;
  return (pitch + 12) % 12;
}

// Rootless voicings, the bass having the root: thirds, sevenths, colour tones.
TChord ParseChord(const std::string& name) {
  std::size_t at = 0;
  const int root = PitchClass(name, at);
  const std::string quality = name.substr(at);
  if (quality == "maj7")
    return {root, {4, 7, 11, 14}, 7};
  if (quality == "m7")
    return {root, {3, 7, 10, 14}, 7};
  if (quality == "7")
    return {root, {4, 9, 10, 14}, 7};
  if (quality == "m7b5")
    return {root, {3, 6, 10, 12}, 6};
  throw std::runtime_error("unknown chord " + name);
}

int ParsePitch(const std::string& name) {
  std::size_t at = 0;
  const int pitchClass = PitchClass(name, at);
  // B#/Cb would cross the octave; the tune uses neither.
  return 12 * (std::stoi(name.substr(at)) + 1) + pitchClass;
}

// Places each tone at its one instance in the octave from low up, which keeps
// the voices moving by small steps from chord to chord.
std::vector<int> Voicing(const TChord& chord, int low) {
  std::vector<int> notes;
  for (int tone : chord.Tones) {
    int note = low + ((chord.Root + tone - low) % 12 + 12) % 12;
    notes.push_back(note);
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

class TTrack {
public:
  TTrack(int channel, int program, int volume, int pan, int reverb) : FChannel(channel) {
    Event(0, {0xC0, program});
    Event(0, {0xB0, 7, volume});
    Event(0, {0xB0, 10, pan});
    Event(0, {0xB0, 91, reverb});
    Event(0, {0xB0, 93, 0});
  }
  // Start and length in beats; notes are released just before their length
  // runs out, so that repeated pitches are struck again cleanly.
  void Add(double start, double length, int note, int velocity) {
    const auto on = static_cast<std::int32_t>(std::lround(start * TicksPerBeat));
    const auto off = static_cast<std::int32_t>(std::lround((start + length) * TicksPerBeat) - 10);
    Event(on, {0x90, note, std::clamp(velocity, 1, 127)});
    Event(std::max(off, on + 1), {0x80, note, 0});
  }
  std::string Bytes() const {
    std::vector<TEvent> events = FEvents;
    // Note-offs before note-ons at the same tick, and otherwise in order of writing.
    std::stable_sort(events.begin(), events.end(), [](const TEvent& a, const TEvent& b) {
      return a.Tick != b.Tick ? a.Tick < b.Tick : (a.Data[0] & 0xF0) == 0x80 && (b.Data[0] & 0xF0) != 0x80;
    });
    std::string bytes;
    std::int32_t now = 0;
    for (const TEvent& event : events) {
      Quantity(bytes, event.Tick - now);
      now = event.Tick;
      bytes.push_back(static_cast<char>(event.Data[0] | FChannel));
      for (std::size_t i = 1; i < event.Data.size(); ++i)
        bytes.push_back(static_cast<char>(event.Data[i]));
    }
    return bytes;
  }
  static void Quantity(std::string& bytes, std::int32_t value) {
    std::string reversed(1, static_cast<char>(value & 0x7F));
    while ((value >>= 7) > 0)
      reversed.push_back(static_cast<char>(0x80 | (value & 0x7F)));
    bytes.append(reversed.rbegin(), reversed.rend());
  }

private:
  struct TEvent {
    std::int32_t Tick;
    std::vector<int> Data;
  };
  void Event(std::int32_t tick, std::vector<int> data) { FEvents.push_back(TEvent{tick, std::move(data)}); }
  int FChannel;
  std::vector<TEvent> FEvents;
};

// Velocity that leans on the strong beats, with a small fixed wobble so the
// repeats do not sound machine-made.
int Lean(double beat, int base, int index) {
  static const int wobble[] = {0, 4, -3, 2, -5, 3, -1, 5, -4, 1, -2, 3};
  const double inBar = std::fmod(beat, BeatsPerBar);
  const int accent = inBar == 0 ? 8 : (inBar == 2 ? 4 : 0);
  return base + accent + wobble[index % 12];
}

struct TScore {
  TTrack Piano{0, 4, 78, 50, 45};
  TTrack Bass{1, 32, 110, 64, 25};
  TTrack Vibes{2, 11, 100, 78, 60};
  TTrack Pad{3, 89, 45, 64, 70};
  TTrack Drums{9, 40, 80, 64, 35};
  int Count = 0;

  void WriteBar(int pass, int bar) {
    const double start = (pass * static_cast<double>(Changes.size()) + bar) * BeatsPerBar;
    std::istringstream names(Changes[bar]);
    std::vector<TChord> chords;
    for (std::string name; names >> name;)
      chords.push_back(ParseChord(name));
    const double span = static_cast<double>(BeatsPerBar) / chords.size();
    auto chordAt = [&](double beat) {
      return chords[std::min(static_cast<std::size_t>(beat / span), chords.size() - 1)];
    };

    // Bossa comping on a two-bar figure: 1, 2&, 4 | 2, 3&.
    const std::vector<double> hits =
        bar % 2 == 0 ? std::vector<double>{0, 1.5, 3} : std::vector<double>{1, 2.5};
    for (double hit : hits)
      for (int note : Voicing(chordAt(hit), 55))
        Piano.Add(start + hit, hit == 3 || hit == 2.5 ? 0.9 : 0.6, note, Lean(hit, 52, Count++));

    // The bass: root on the beat, fifth on the "and", in every chord's span.
    for (std::size_t i = 0; i < chords.size(); ++i) {
      const double at = start + i * span;
      const int root = 33 + ((chords[i].Root - 9) % 12 + 12) % 12;
      const int fifth = root + chords[i].Fifth;
      if (chords.size() == 1) {
        Bass.Add(at, 1.5, root, 92);
        Bass.Add(at + 1.5, 0.5, fifth, 70);
        Bass.Add(at + 2, 1.5, fifth, 86);
        Bass.Add(at + 3.5, 0.5, root, 70);
      } else {
        Bass.Add(at, 1.5, root, 92);
        Bass.Add(at + 1.5, 0.5, fifth, 72);
      }
    }

    // The pad holds the changes in the bridge and the last A.
    if (bar >= 16)
      for (std::size_t i = 0; i < chords.size(); ++i)
        for (int note : Voicing(chords[i], 62))
          Pad.Add(start + i * span, span, note, 55);

    std::istringstream tune(Melody[bar]);
    double beat = 0;
    for (std::string token; tune >> token;) {
      const std::size_t colon = token.find(':');
      const double length = std::stod(token.substr(colon + 1));
      if (token.substr(0, colon) != "r")
        Vibes.Add(start + beat, length, ParsePitch(token.substr(0, colon)), Lean(beat, 78, Count++));
      beat += length;
    }
    if (beat != BeatsPerBar)
      throw std::runtime_error("bar " + std::to_string(bar + 1) + " of the tune does not add up");

    // Brushes: side stick on the clave, hi-hat eighths leaning on the offbeats,
    // a soft kick with the bass.
    for (double hit : bar % 2 == 0 ? std::vector<double>{0, 1.5, 3} : std::vector<double>{1, 2.5})
      Drums.Add(start + hit, 0.25, 37, Lean(hit, 58, Count++));
    for (int eighth = 0; eighth < 8; ++eighth)
      Drums.Add(start + eighth * 0.5, 0.25, 42, (eighth % 2 ? 48 : 34) + (Count++ % 3) * 3);
    for (double hit : {0.0, 2.0})
      Drums.Add(start + hit, 0.5, 36, 62);
  }
};

void Chunk(std::string& file, const char* type, const std::string& body) {
  file += type;
  for (int shift = 24; shift >= 0; shift -= 8)
    file.push_back(static_cast<char>((body.size() >> shift) & 0xFF));
  file += body;
}

} // namespace

void WriteScore(const std::filesystem::path& file) {
  if (Melody.size() != Changes.size())
    throw std::runtime_error("the tune and the changes differ in length");
  TScore score;
  for (int pass = 0; pass < Passes; ++pass)
    for (std::size_t bar = 0; bar < Changes.size(); ++bar)
      score.WriteBar(pass, static_cast<int>(bar));

  const auto totalBeats = static_cast<std::int32_t>(Passes * Changes.size() * BeatsPerBar);
  // The conductor track: tempo, metre, and an end one bar past the last pass
  // so that a renderer covers the whole second pass.
  std::string conductor;
  const int microsPerBeat = 60'000'000 / BeatsPerMinute;
  conductor += std::string{0, '\xFF', 0x51, 3};
  conductor += {static_cast<char>(microsPerBeat >> 16), static_cast<char>((microsPerBeat >> 8) & 0xFF),
                static_cast<char>(microsPerBeat & 0xFF)};
  conductor += std::string{0, '\xFF', 0x58, 4, 4, 2, 24, 8};
  TTrack::Quantity(conductor, (totalBeats + BeatsPerBar) * TicksPerBeat);
  conductor += std::string{'\xFF', 0x2F, 0};

  std::string midi;
  // Format 1, six tracks (the conductor and five parts), ticks per beat.
  Chunk(
      midi, "MThd",
      std::string{0, 1, 0, 6, static_cast<char>(TicksPerBeat >> 8), static_cast<char>(TicksPerBeat & 0xFF)});
  Chunk(midi, "MTrk", conductor);
  for (const TTrack* track : {&score.Piano, &score.Bass, &score.Vibes, &score.Pad, &score.Drums}) {
    std::string body = track->Bytes();
    body += std::string{0, '\xFF', 0x2F, 0};
    Chunk(midi, "MTrk", body);
  }
  std::ofstream out(file, std::ios::binary);
  out.write(midi.data(), static_cast<std::streamsize>(midi.size()));
  if (!out)
    throw std::runtime_error("cannot write " + file.string());
}

void CutLoop(const std::filesystem::path& render, const std::filesystem::path& loop) {
  constexpr std::size_t Channels = 2;
  // Long enough to hide the renderer's small timing differences between the
  // passes, short enough that both sides play the same notes.
  constexpr std::size_t Crossfade = SampleRate / 20;
  const std::size_t length = Changes.size() * BeatsPerBar * 60 * SampleRate / BeatsPerMinute;
  std::ifstream in(render, std::ios::binary);
  std::vector<float> samples(2 * length * Channels);
  in.read(reinterpret_cast<char*>(samples.data()),
          static_cast<std::streamsize>(samples.size() * sizeof(float)));
  if (!in)
    throw std::runtime_error(render.string() + " is shorter than two passes of the loop");
  std::vector<float> cut(samples.begin() + static_cast<std::ptrdiff_t>(length * Channels), samples.end());
  for (std::size_t i = 0; i < Crossfade; ++i) {
    const float toHead = static_cast<float>(i + 1) / Crossfade;
    const std::size_t at = length - Crossfade + i;
    for (std::size_t channel = 0; channel < Channels; ++channel)
      cut[at * Channels + channel] =
          (1 - toHead) * cut[at * Channels + channel] + toHead * samples[at * Channels + channel];
  }
  std::ofstream out(loop, std::ios::binary);
  out.write(reinterpret_cast<const char*>(cut.data()),
            static_cast<std::streamsize>(cut.size() * sizeof(float)));
  if (!out)
    throw std::runtime_error("cannot write " + loop.string());
}
