/*
 * Advances a fractional frame counter by the clock and puts the matching sprite id on the node's
 * sprite. Play picks the clip and resets the counter; Update finds the clip again by name each
 * time, so no pointer into the library is kept.
 */
#include "engine/toolkit/sprites/SpriteAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/Theme.h"
#include "engine/toolkit/sprites/PlainSprite.h"

namespace kelm {

COMPONENT(SpriteAnimator, Component, FIELDS(library, m_clip));

bool SpriteAnimator::Play(std::string_view clipName) {
  if (!library) library = Theme::Sprites();
  m_clip = clipName;
  m_frame = 0;
  const SpriteClip* clip = FindClip();
  m_playing = clip != nullptr;
  Show(clip ? clip->frames.First() : SpriteCollection::kNoSprite);
  return m_playing;
}

void SpriteAnimator::Stop() { m_playing = false; }

void SpriteAnimator::OnCreated() {
  if (!m_clip.empty()) Play(m_clip);
}

void SpriteAnimator::Update() {
  const SpriteClip* clip = m_playing ? FindClip() : nullptr;
  if (!clip) return;

  const int count = clip->frames.Count();
  m_frame += Clock::DeltaTime() * clip->framesPerSecond;
  // With 4 frames, 4.5 wraps to 0.5, so the overshoot carries into the next round.
  if (clip->loops) m_frame = std::fmod(m_frame, static_cast<float>(count));
  // A clip that does not loop may run past its end, and the clamp then holds its last frame.
  Show(clip->frames[static_cast<int>(Clamp(m_frame, 0, count - 1))]);
  if (m_frame < count) return;
  // Cleared before the signal, so that a listener may call Play again.
  m_playing = false;
  finished();
}

const SpriteClip* SpriteAnimator::FindClip() const {
  const int index = library ? library->ClipIndexOf(m_clip) : -1;
  return index >= 0 ? &library->Clips()[index] : nullptr;
}

void SpriteAnimator::Show(int spriteId) {
  Ref<Sprite> sprite = GetNode()->GetComponent<Sprite>();
  if (!sprite) sprite = GetNode()->AddComponent<PlainSprite>();
  sprite->SetSprite(library, spriteId);
}

}  // namespace kelm
