// The flight of one melted emblem's icon, from its cell to the emblem essence: a straight line in half a second,
// whatever the distance.
#pragma once

#include <string>

#include "base/Math.h"
#include "base/Ref.h"

namespace kelm {

class Sprite;

// One icon to fly.
struct EmblemFusionAnimationData {
  std::string icon;
  Vec3 trans{0};    // where it starts, in the world
  Vec3 destPos{0};  // where it lands
};

class emblemItem {
 public:
  void startExec(const Ref<Sprite>& sprite, const EmblemFusionAnimationData& itemdata);
  // Moves the sprite on by a frame; always false.
  bool updateExec(const Ref<Sprite>& sprite);
  // Hides an idle sprite; a flying one goes on.
  void ResetItem(const Ref<Sprite>& sprite);

  float lastTime = 0.5f;
  Vec3 pos{0};
  Vec3 destPos{0};
  float time = 0;
  bool isStart = false;
};

}  // namespace kelm
