// Brings the camera close to the NPC whom the player talks to.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Actor;

class NpcCameraMgr : public Component {
 public:
  static void Start(const Ref<Actor>& npc);
  static void Stop();
  static inline Ref<Actor> m_actor;  // Whom it is close to.
};

}  // namespace kelm
