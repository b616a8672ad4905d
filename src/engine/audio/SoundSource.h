// Plays one clip at a time, and stops when it is disabled. With no sound device it keeps time in silence, so that
// whatever waits for a sound's end behaves the same. A change to a field is heard by the end of the frame.
#pragma once

#include <memory>

#include "base/Curve.h"
#include "base/Ptr.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace kelm {

class Voice;

class SoundSource : public Component {
 public:
  SoundSource();
  ~SoundSource() override;

  void Play();  // from the start, or from a position set since it last stopped
  void Stop();
  bool IsPlaying() const { return static_cast<bool>(m_playing); }

  float Time() const { return m_time; }  // seconds into the clip; 0 once it has ended
  void SetTime(float seconds);

  // The volume after distance has had its part.
  float Gain() const;

  Ptr<SoundClip> clip;  // takes effect at the next Play
  bool playOnShown = true;
  bool loop = false;
  float volume = 1;
  float pitch = 1;

  float spatialBlend = 0;  // the share of the sound that fades with the listener's distance
  float minDistance = 1;
  float maxDistance = 500;
  Curve rolloff;  // gain over distance / maxDistance; without keys it halves as the distance doubles

 protected:
  void OnShown() override;
  void OnHidden() override;
  void LateUpdate() override;

 private:
  float DistanceGain() const;
  bool Advance();
  void DriveVoice();

  Ptr<SoundClip> m_playing;
  std::unique_ptr<Voice> m_voice;
  float m_time = 0;
  bool m_cued = false;
};

}  // namespace kelm
