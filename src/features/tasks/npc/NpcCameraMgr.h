// The close view of one NPC: while a window that speaks for an NPC is open (its shop, the worship, the teleport
// circle), the scene camera stands in front of the NPC and looks at it, and only NPCs are drawn; afterwards the camera
// goes back to where it was.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class Actor;
class Camera;
class Node;

class NpcCameraMgr : public Component {
 public:
  static constexpr float CONST_INITDISTANCE = 2.0f;
  static constexpr float CONST_INITVIEWPOINT = 1.2f;

  static void Start(const Ref<Actor>& npc);
  static void Stop();
  static Ref<Camera> camera();

  static inline Ref<Actor> m_actor;  // whom it is close to
  static inline bool isLooking = false;
  static inline float cameraDistance = CONST_INITDISTANCE;    // in front of the NPC
  static inline float cameraViewPoint = CONST_INITVIEWPOINT;  // the height looked at, above the NPC's feet

  // For tuning by hand.
  bool testMode = false;
  float testDistance = CONST_INITDISTANCE;
  float testViewPoint = CONST_INITVIEWPOINT;

 private:
  void LateUpdate() override;
  static void MoveNpcModels(int layer);
  static void RefreshPlates();

  static inline Vec3 initCameraPosition{0};
  static inline Quat initCameraRotation{};
  static inline Ref<Node> _anchor;
};

}  // namespace kelm
