/*
 * Play only notes which clip to play and from where; LateUpdate then moves the time on, takes a
 * voice once the clip's samples are ready and passes it the current settings. The voice's position
 * is the clock while there is one, and without one m_time is counted by hand. Stop clears all of
 * this state.
 */
#include "engine/audio/SoundSource.h"

#include "base/Math.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundListener.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"

namespace kelm {
namespace {

float PlayablePitch(float pitch) { return Clamp(pitch, 0.01f, 4.0f); }

}  // namespace

COMPONENT(SoundSource, Component,
          FIELDS(playOnShown, loop, volume, pitch, spatialBlend, minDistance, maxDistance, rolloff), OPTIONAL(clip));

SoundSource::SoundSource() = default;
SoundSource::~SoundSource() = default;

void SoundSource::Play() {
  // Read before Stop, which clears both the time and the cue.
  const float from = m_cued ? m_time : 0;
  Stop();
  if (!clip || !IsShown() || from >= clip->Length()) return;
  m_playing = clip;
  m_time = from;
}

void SoundSource::Stop() {
  m_playing = nullptr;
  m_voice.reset();
  m_time = 0;
  m_cued = false;
}

void SoundSource::SetTime(float seconds) {
  m_time = Clamp(seconds, 0, kInfinity);
  m_cued = true;
  // Advance takes a new voice, which starts at the set time.
  m_voice.reset();
}

float SoundSource::Gain() const {
  return Clamp01(volume) * (spatialBlend > 0 ? Lerp(1.0f, DistanceGain(), spatialBlend) : 1);
}

float SoundSource::DistanceGain() const {
  const auto listener = SoundListener::Current();
  const float distance = listener ? Distance(listener->GetNode()->Position(), GetNode()->Position()) : 0;
  if (!rolloff.IsEmpty()) return Clamp01(rolloff.Evaluate(InverseLerp(0, maxDistance, distance)));
  // With minDistance 1 the gain is 0.25 at 4 units; past maxDistance it falls no further.
  return distance > minDistance ? Clamp01(minDistance / std::min(distance, maxDistance)) : 1;
}

void SoundSource::OnShown() {
  if (playOnShown) Play();
}

void SoundSource::OnHidden() { Stop(); }

// The voice starts here rather than in Play, since callers set the volume and pitch after asking for a sound.
void SoundSource::LateUpdate() {
  if (!IsPlaying()) return;
  if (Advance()) {
    DriveVoice();
  } else {
    Stop();
  }
}

bool SoundSource::Advance() {
  m_cued = false;
  if (m_voice) {
    m_time = m_voice->Position();
    return m_voice->IsPlaying();
  }
  if (m_playing->Buffer() && m_time < m_playing->Length()) m_voice = Voice::Take(m_playing->Buffer());
  if (m_voice) return true;
  // No voice, as while the clip is still being unpacked: 0.5 s at pitch 2 moves the time on by 1
  // s, and a voice taken later joins there.
  m_time += Clock::UnscaledDeltaTime() * PlayablePitch(pitch);
  if (loop) m_time = Repeat(m_time, m_playing->Length());
  return loop || m_time < m_playing->Length();
}

void SoundSource::DriveVoice() {
  if (!m_voice) return;
  m_voice->SetGain(Gain());
  m_voice->SetPitch(PlayablePitch(pitch));
  m_voice->SetLooping(loop);
  m_voice->StartOnce(m_time);
}

}  // namespace kelm
