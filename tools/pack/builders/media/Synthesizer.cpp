/*
 * Mixes decaying notes into one buffer of mono samples, adds echoes and scales the result down if
 * it is too loud. Render goes through the voices and their steps and has AddNote mix in a note for
 * each pitch, with an Oscillator of its own, so that phase and noise start afresh. Echoes come
 * after the last note, and levelling comes last, since both notes and echoes can raise the peak.
 * Pitch stands apart and turns text into hertz.
 */
#include "tools/pack/builders/media/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "base/Math.h"
#include "base/Text.h"

namespace kelm::Synthesizer {
namespace {

constexpr int kAudibleEchoes = 4;
constexpr float kLoudestPeak = 0.9f;

size_t Samples(float seconds) { return static_cast<size_t>(seconds * kSampleRate); }

class Oscillator {
 public:
  explicit Oscillator(Waveform wave) : m_wave(wave) {}

  // `strength` is what is left of the note: a struck body loses its overtones first.
  float Next(float pitch, float strength) {
    // Counting turns, instead of multiplying time by pitch, keeps the wave unbroken while a glide
    // changes the pitch. At 440 Hz a sample adds 0.01375 turns.
    m_turns += static_cast<double>(pitch) / kSampleRate;
    switch (m_wave) {
      case Waveform::Sine:
        return Partial(1);
      case Waveform::Triangle:
        return 0.87f * (Partial(1) - Partial(3) / 9 + Partial(5) / 25);
      case Waveform::Bell:
        return 0.65f * Partial(1) + strength * (0.25f * Partial(2) + 0.1f * strength * Partial(5.4));
      case Waveform::Pad:
        return 0.55f * Partial(1) + 0.3f * Partial(1.004) + 0.15f * Partial(1.997);
      case Waveform::Noise:
        return Hiss(pitch);
    }
    return 0;
  }

 private:
  float Partial(double multiple) const { return static_cast<float>(std::sin(m_turns * multiple * 2 * kPi)); }

  // White noise without what lies above `pitch`, brought back to about the same loudness.
  float Hiss(float pitch) {
    const float white = static_cast<float>(m_random() % 2001) / 1000 - 1;
    const float passed = 1 - std::exp(-2 * kPi * pitch / kSampleRate);
    m_filtered += (white - m_filtered) * passed;
    return m_filtered / std::sqrt(passed);
  }

  Waveform m_wave;
  double m_turns = 0;
  float m_filtered = 0;
  std::minstd_rand m_random;
};

void AddNote(std::vector<float>& mix, const SynthVoice& voice, float start, float pitch) {
  const size_t first = Samples(start);
  // The added samples keep both ramps from having no length, so nothing divides by zero. The
  // defaults give 97 samples of attack and 6498 in total.
  const size_t attack = Samples(voice.attack) + 1;
  const size_t length = attack + Samples(voice.decay) + 1;
  mix.resize(std::max(mix.size(), first + length));
  Oscillator oscillator(voice.wave);
  for (size_t i = 0; i < length; ++i) {
    const float risen = SmoothStep(0, 1, static_cast<float>(i) / attack);
    const float left = 1 - InverseLerp(attack, length, i);
    const float strength = left * left * left;
    const float bend = Lerp(1.0f, voice.glide, static_cast<float>(i) / length);
    mix[first + i] += voice.gain * risen * strength * oscillator.Next(pitch * bend, strength);
  }
}

void AddEcho(std::vector<float>& mix, size_t delay, float gain) {
  mix.resize(mix.size() + kAudibleEchoes * delay);
  // Reads samples that already hold echoes, so one pass repeats them: a gain of 0.3 gives 0.3,
  // 0.09, 0.027 and so on. The delay must not be 0.
  for (size_t i = delay; i < mix.size(); ++i) mix[i] += gain * mix[i - delay];
  // The last sample is multiplied by 0, so the tail ends in silence even when a high gain leaves
  // it loud.
  for (size_t i = 0; i < delay; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / delay;
}

void KeepFromClipping(std::vector<float>& mix) {
  // Starting here leaves quieter mixes as they are and avoids dividing by 0 in silence; a peak of
  // 1.8 halves the samples.
  float peak = kLoudestPeak;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  for (float& sample : mix) sample *= kLoudestPeak / peak;
}

}  // namespace

std::optional<float> Pitch(std::string_view note) {
  if (const auto hertz = ParseFloat(note)) return *hertz > 0 && *hertz < kSampleRate / 2 ? hertz : std::nullopt;
  if (note.size() < 2) return std::nullopt;
  // The index is the number of semitones above C, such as 9 for A. F#3 then gives -12 + 5 + 1 - 9
  // = -15, about 185 Hz.
  const size_t letter = std::string_view("C D EF G A B").find(note[0]);
  const int accidental = (note[1] == '#') - (note[1] == 'b');
  const auto octave = ParseInt(note.substr(accidental != 0 ? 2 : 1));
  if (letter == std::string_view::npos || !octave || *octave < 0 || *octave > 8) return std::nullopt;
  const int semitonesFromA4 = (*octave - 4) * 12 + static_cast<int>(letter) + accidental - 9;
  return 440 * std::exp2(semitonesFromA4 / 12.0f);
}

std::vector<float> Render(const SynthScore& score) {
  std::vector<float> mix;
  for (const SynthVoice& voice : score.voices) {
    for (size_t step = 0; step < voice.steps.size(); ++step) {
      for (const float pitch : voice.steps[step]) AddNote(mix, voice, voice.start + step * voice.step, pitch);
    }
  }
  if (Samples(score.echoDelay) > 0) AddEcho(mix, Samples(score.echoDelay), score.echoGain);
  KeepFromClipping(mix);
  return mix;
}

}  // namespace kelm::Synthesizer
