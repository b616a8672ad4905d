// Builds a ".sound" into a FLAC file.
//
//   <sound echo="0.15" echoGain="0.25">
//     <voice wave="Bell" notes="E5 - C5+G5 880" start="0" step="0.1" attack="0.01" decay="0.9" glide="1" gain="0.3"/>
//   </sound>
//
// Notes are names or hertz; "-" is a rest and "+" joins a chord. SynthVoice explains the other attributes.

#include "base/Text.h"
#include "engine/audio/SoundFile.h"
#include "engine/scene/XmlElement.h"
#include "tools/pack/builders/media/Synthesizer.h"
#include "tools/pack/core/ContentBuilder.h"

namespace kelm {
namespace {

// The condition is negated so that it refuses NaN too, for which both comparisons are false.
float Seconds(const XmlElement& element, const std::string& name, float otherwise) {
  constexpr float kLongest = 60;
  const float seconds = element.Get<float>(name, otherwise);
  if (!(seconds >= 0 && seconds <= kLongest)) element.Fail("\"{}\" must be 0 to {} seconds", name, kLongest);
  return seconds;
}

// Gives the pitches that sound together in one step: two for "C5+G5", and none for a rest, which
// still takes up its step.
std::vector<float> ReadStep(const XmlElement& element, const std::string& step) {
  if (step == "-") return {};
  std::vector<float> pitches;
  for (const std::string& note : Split(step, '+')) {
    const auto pitch = Synthesizer::Pitch(note);
    if (!pitch) element.Fail("\"{}\" is not a note", note);
    pitches.push_back(*pitch);
  }
  return pitches;
}

// Attributes left out keep the defaults that SynthVoice sets, since these are passed as the
// fallback. The wave and the notes are read without one.
SynthVoice ReadVoice(const XmlElement& element) {
  if (element.Name() != "voice") element.Fail("<{}> is not a voice", element.Name());
  element.AllowOnly("wave notes start step attack decay glide gain");

  SynthVoice voice{.wave = element.Get<Waveform>("wave")};
  // Dropping empty pieces lets notes be spaced freely, so a rest needs its "-". The notes "E5 -
  // C5+G5 880" make four steps with 1, 0, 2 and 1 pitches.
  for (const std::string& step : Split(element.Get<std::string>("notes"), ' ', EmptyPieces::Drop))
    voice.steps.push_back(ReadStep(element, step));
  voice.start = Seconds(element, "start", voice.start);
  voice.step = Seconds(element, "step", voice.step);
  voice.attack = Seconds(element, "attack", voice.attack);
  voice.decay = Seconds(element, "decay", voice.decay);
  // Glide and gain are not durations, so the limits in Seconds do not apply to them.
  voice.glide = element.Get<float>("glide", voice.glide);
  voice.gain = element.Get<float>("gain", voice.gain);
  return voice;
}

// Gathers all voices into one score before rendering, and the echo is set on the score, not on a
// voice. Any child that is not a voice fails in ReadVoice.
void BuildSound(PackJob& job) {
  const auto sound = XmlElement::Parse(job.Read(job.Source()), job.Source());
  sound.AllowOnly("echo echoGain");
  SynthScore score;
  score.echoDelay = Seconds(sound, "echo", score.echoDelay);
  score.echoGain = sound.Get<float>("echoGain", score.echoGain);
  for (const XmlElement& voice : sound.Children()) score.voices.push_back(ReadVoice(voice));
  // The rate is taken from the synthesizer, so that the file plays at the pitch and speed it was
  // rendered for.
  job.Write(job.SourceAs(".flac"), SoundFile::EncodeFlac(Synthesizer::Render(score), Synthesizer::kSampleRate));
}

const ContentBuilder kSounds({.extension = ".sound", .build = &BuildSound});

}  // namespace
}  // namespace kelm
