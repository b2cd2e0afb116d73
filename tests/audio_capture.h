#pragma once

// What the game really played, as SDL's disk audio driver wrote it: the
// mixer's output, signed 16-bit stereo at 44.1 kHz, paced in real time. A
// capture program opens the device once, plays its whole session with short
// real waits so that the mixer's thread can mix, closes the device, and then
// looks at the recording by position.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <unistd.h>
#include <vector>

namespace capture {

constexpr int Rate = 44100;

// Makes the next opening of the device write to a file of our own: the disk
// driver, at its real-time pace, into the file that the test's environment
// names, else into a temporary one (the driver's default is a file in the
// working directory, which could be the source tree). Returns the file.
inline std::filesystem::path PrepareDiskAudio() {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  // Without its delay the driver mixes as fast as it can, and the time
  // between the game's calls would no longer show in the recording.
  unsetenv("SDL_DISKAUDIODELAY");
  const char* named = std::getenv("SDL_DISKAUDIOFILE");
  std::filesystem::path file = named && *named ? std::filesystem::path(named)
                                               : std::filesystem::temp_directory_path() /
                                                     ("druvelo-capture-" + std::to_string(getpid()) + ".raw");
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  return file;
}

// Closes the device however often it was opened, which ends the recording
// and flushes the file.
inline void CloseAudio() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  while (Mix_QuerySpec(&rate, &format, &channels) > 0)
    Mix_CloseAudio();
}

// The recording, its channels averaged: the fixtures play the same on both.
inline std::vector<double> ReadMono(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<double> mono(bytes.size() / 4);
  for (std::size_t i = 0; i < mono.size(); ++i) {
    auto sample = [&bytes](std::size_t at) {
      return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                       static_cast<std::uint8_t>(bytes[at + 1]) << 8);
    };
    mono[i] = (sample(4 * i) + sample(4 * i + 2)) / 2.0;
  }
  return mono;
}

// The recording as interleaved stereo samples, for exact comparisons with
// decoded sounds.
inline std::vector<std::int16_t> ReadStereo(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                           static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8);
  return samples;
}

// The amplitude of one pure tone in any stretch of a signal, from running
// sums, so that a whole recording can be scanned frame by frame. Tones whose
// frequencies are multiples of Rate / window do not see each other in a
// stretch of that window's length.
class TToneMeter {
public:
  TToneMeter(const std::vector<double>& signal, double frequency)
      : FCos(signal.size() + 1), FSin(signal.size() + 1) {
    const double step = 2 * std::numbers::pi * frequency / Rate;
    for (std::size_t i = 0; i < signal.size(); ++i) {
      FCos[i + 1] = FCos[i] + signal[i] * std::cos(step * static_cast<double>(i));
      FSin[i + 1] = FSin[i] + signal[i] * std::sin(step * static_cast<double>(i));
    }
  }

  std::size_t Frames() const { return FCos.size() - 1; }

  double Amplitude(std::size_t start, std::size_t length) const {
    if (start + length > Frames())
      return 0;
    const double c = FCos[start + length] - FCos[start];
    const double s = FSin[start + length] - FSin[start];
    return 2 * std::hypot(c, s) / static_cast<double>(length);
  }

  // The largest amplitude of any window that lies within [from, to).
  double Peak(std::size_t from, std::size_t to, std::size_t window) const {
    double peak = 0;
    for (std::size_t at = from; at + window <= to && at + window <= Frames(); ++at)
      peak = std::max(peak, Amplitude(at, window));
    return peak;
  }

  // Where the tone starts (Rising) and stops, to a few frames: a window
  // counts as sounding from 60 % of the tone's full amplitude and as silent
  // below 40 %, and an edge lies 40 % of a window into the window where the
  // state changes. The gap between the two thresholds keeps the ripple of a
  // half-covered window from counting twice.
  struct TEdge {
    std::size_t Position;
    bool Rising;
  };
  std::vector<TEdge> Edges(double fullAmplitude, std::size_t window) const {
    std::vector<TEdge> edges;
    bool sounding = false;
    for (std::size_t at = 0; at + window <= Frames(); ++at) {
      const double amplitude = Amplitude(at, window);
      if (sounding != (sounding ? amplitude >= 0.4 * fullAmplitude : amplitude >= 0.6 * fullAmplitude)) {
        sounding = !sounding;
        edges.push_back({at + window * 2 / 5, sounding});
      }
    }
    return edges;
  }

  std::vector<std::size_t> Starts(double fullAmplitude, std::size_t window) const {
    std::vector<std::size_t> starts;
    for (const TEdge& edge : Edges(fullAmplitude, window))
      if (edge.Rising)
        starts.push_back(edge.Position);
    return starts;
  }

private:
  std::vector<double> FCos, FSin;
};

} // namespace capture
