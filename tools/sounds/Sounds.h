// The game's own sounds: the seven effects synthesised sample by sample, and
// the music as a score that a General MIDI synthesiser renders.
#pragma once

#include <cstdint>
#include <filesystem>

constexpr int SampleRate = 44100;

// Writes bet.wav, select.wav, shuffle.wav, accept.wav, player_wins.wav,
// dealer_wins.wav and draw.wav (44.1 kHz, 16-bit stereo) into the folder.
void WriteEffects(const std::filesystem::path& folder);

// Writes music.mid: the loop played twice, so that a renderer's output from
// one loop length on holds the second pass with the first pass's tails
// (reverb, releases) ringing into its head, as they do when the loop repeats.
void WriteScore(const std::filesystem::path& file);

// Cuts one loop from the rendered score (raw 32-bit float stereo at
// SampleRate): the second pass, whose last moments are crossfaded into the
// moments just before the second pass began. The end then flows into the
// start exactly as the render did, so the game's jump back is seamless.
void CutLoop(const std::filesystem::path& render, const std::filesystem::path& loop);
