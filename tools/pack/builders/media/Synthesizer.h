// Makes a sound from a few voices, each playing a row of notes.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace kelm {

enum class Waveform { Sine, Triangle, Bell, Pad, Noise };

struct SynthVoice {
  Waveform wave = Waveform::Sine;
  std::vector<std::vector<float>> steps;  // the pitches of each step: none for a rest, several for a chord
  float start = 0;                        // all times are seconds
  float step = 0.25f;
  float attack = 0.003f;
  float decay = 0.2f;  // from the peak to silence
  float glide = 1;     // the pitch at the end of a note, as a multiple of that at its start
  float gain = 0.4f;
};

struct SynthScore {
  std::vector<SynthVoice> voices;
  float echoDelay = 0;
  float echoGain = 0.3f;
};

namespace Synthesizer {

inline constexpr int kSampleRate = 32000;

// Hertz, from "440", "A4", "F#3" or "Bb5".
std::optional<float> Pitch(std::string_view note);

// Mono samples that begin and end in silence and never clip. The same score always gives the same samples.
std::vector<float> Render(const SynthScore& score);

}  // namespace Synthesizer
}  // namespace kelm
