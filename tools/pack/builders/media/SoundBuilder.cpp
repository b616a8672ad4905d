// Builds a ".sound" into a FLAC file.
//
//   <sound echo="0.15" echoGain="0.25">
//     <voice wave="Bell" notes="E5 - C5+G5 880" start="0" step="0.1" attack="0.01" decay="0.9" glide="1" gain="0.3"/>
//   </sound>
//
// Notes are names or hertz; "-" is a rest and "+" joins a chord. SynthVoice explains the other attributes.

#include "base/EnumNames.h"
#include "base/Text.h"
#include "engine/audio/SoundFile.h"
#include "tools/pack/builders/media/Synthesizer.h"
#include "tools/pack/core/ContentBuilder.h"
#include "tools/pack/core/SourceElement.h"

namespace kelm {
namespace {

float Seconds(const SourceElement& element, const std::string& name, float otherwise) {
  constexpr float kLongest = 60;
  const float seconds = element.Number(name, otherwise);
  if (!(seconds >= 0 && seconds <= kLongest))
    element.Refuse(fmt::format("\"{}\" must be 0 to {} seconds", name, kLongest));
  return seconds;
}

std::vector<float> ReadStep(const SourceElement& element, const std::string& step) {
  if (step == "-") return {};
  std::vector<float> pitches;
  for (const std::string& note : Split(step, '+')) {
    const auto pitch = Synthesizer::Pitch(note);
    if (!pitch) element.Refuse(fmt::format("\"{}\" is not a note", note));
    pitches.push_back(*pitch);
  }
  return pitches;
}

SynthVoice ReadVoice(const SourceElement& element) {
  if (element.tag != "voice") element.Refuse("is not a voice");
  element.Allow({"wave", "notes", "start", "step", "attack", "decay", "glide", "gain"});
  const auto wave = EnumFromName<Waveform>(element.Text("wave"));
  if (!wave) element.Refuse("has an unknown wave");

  SynthVoice voice{.wave = *wave};
  for (const std::string& step : element.Words("notes")) voice.steps.push_back(ReadStep(element, step));
  voice.start = Seconds(element, "start", voice.start);
  voice.step = Seconds(element, "step", voice.step);
  voice.attack = Seconds(element, "attack", voice.attack);
  voice.decay = Seconds(element, "decay", voice.decay);
  voice.glide = element.Number("glide", voice.glide);
  voice.gain = element.Number("gain", voice.gain);
  return voice;
}

void BuildSound(PackJob& job) {
  const auto sound = SourceElement::Parse(job.Read(job.Source()), job.Source());
  sound.Allow({"echo", "echoGain"});
  SynthScore score;
  score.echoDelay = Seconds(sound, "echo", score.echoDelay);
  score.echoGain = sound.Number("echoGain", score.echoGain);
  for (const SourceElement& voice : sound.children) score.voices.push_back(ReadVoice(voice));
  job.Write(job.SourceAs(".flac"), SoundFile::EncodeFlac(Synthesizer::Render(score), Synthesizer::kSampleRate));
}

const ContentBuilder kSounds({.extension = ".sound", .build = &BuildSound});

}  // namespace
}  // namespace kelm
