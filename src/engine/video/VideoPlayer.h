// Plays a VideoClip in real time. Frames are unpacked only when somebody asks for the picture.
#pragma once

#include "base/Ptr.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace kelm {

class VideoPlayer : public Component {
 public:
  void Play();
  void Stop();  // and back to the start
  bool IsPlaying() const { return m_playing; }
  float Time() const { return m_time; }

  // The frame for the present time, in a texture that is used again for the next. Nothing without a clip.
  const Ptr<Texture>& Picture();

  Ptr<VideoClip> clip;
  bool loop = false;

 protected:
  void Update() override;

 private:
  bool m_playing = false;
  float m_time = 0;
  Ptr<Texture> m_picture;
  Ptr<VideoClip> m_shownClip;
  int m_shownFrame = 0;
};

}  // namespace kelm
