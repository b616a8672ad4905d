// Plays a collection's clips on the sprite of its node, and adds a plain sprite where there is none.
#pragma once

#include <string>
#include <string_view>

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/toolkit/sprites/SpriteCollection.h"

namespace kelm {

class SpriteAnimator : public Component {
 public:
  // Shows the first frame at once. A name that the library lacks stops the animation, shows nothing and gives false.
  bool Play(std::string_view clipName);
  // Leaves the current frame showing.
  void Stop();
  bool IsPlaying() const { return m_playing; }
  const std::string& ClipName() const { return m_clip; }

  Ptr<SpriteCollection> library;  // the theme's, when not set
  Signal<> finished;              // a clip that does not loop has ended

 private:
  void OnCreated() override;
  void Update() override;
  const SpriteClip* FindClip() const;
  void Show(int spriteId);

  std::string m_clip;  // one that the template names plays by itself
  float m_frame = 0;
  bool m_playing = false;
};

}  // namespace kelm
