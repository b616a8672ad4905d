/*
 * Update moves the time on, and Picture asks the clip for pixels only when the clip or the frame
 * differs from the one last shown.
 */
#include "engine/video/VideoPlayer.h"

#include "base/Math.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(VideoPlayer, Component, FIELDS(clip, loop));

void VideoPlayer::Play() {
  if (clip && m_time >= clip->Length()) m_time = 0;
  m_playing = true;
}

void VideoPlayer::Stop() {
  m_playing = false;
  m_time = 0;
}

const Ptr<Texture>& VideoPlayer::Picture() {
  const int frame = clip ? clip->FrameAt(m_time) : 0;
  if (clip == m_shownClip && frame == m_shownFrame) return m_picture;
  m_shownClip = clip;
  m_shownFrame = frame;
  if (clip) {
    clip->Show(frame, m_picture);
  } else {
    m_picture = nullptr;
  }
  return m_picture;
}

void VideoPlayer::Update() {
  if (!m_playing || !clip) return;
  m_time += Clock::UnscaledDeltaTime();
  if (m_time < clip->Length()) return;
  // At 10.2 seconds of a 10-second clip, a loop goes on from 0.2; otherwise the time rests at 10
  // and the last frame stays.
  m_time = loop ? Repeat(m_time, clip->Length()) : clip->Length();
  m_playing = loop;
}

}  // namespace kelm
