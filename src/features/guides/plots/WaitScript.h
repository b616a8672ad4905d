// Timed actions that authors place on objects of scenes and plot templates: after a wait, switch an animation to a
// state, walk a model along a path, or show one object in place of another. The templates carry their values.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "core/motion/PolylinePathway.h"
#include "engine/physics/RayHit.h"
#include "engine/scene/Component.h"
#include "world/actors/enumActorState.h"

namespace kelm {

class Animator;

class WaitScript : public Component {
 public:
  static constexpr int kWaiting = 1;
  static constexpr int kWaitEnded = 0;
  static constexpr int kNotWaiting = -1;

  virtual void onInit();
  virtual int onUpdate();

  std::string desc = "What this script does";
  float waitTime = 0;
  float restTime = -1;

 protected:
  void OnShown() override;
  void Update() override;
};

class AnimatorAction : public WaitScript {
 public:
  void onInit() override;
  int onUpdate() override;

  enumActorState nextState = enumActorState::POWER;
  enumActorState endState = enumActorState::IDLE;
  std::string fstate;
  Ref<Animator> animatorData;
};

class PlayerMove : public WaitScript {
 public:
  void onInit() override;
  int onUpdate() override;

  List<Vec3> m_path;
  float speed = 6;
  std::string fstate;
  Ref<Animator> player;
  bool standMap = true;
  enumActorState moveState = enumActorState::RUN;
  enumActorState idleState = enumActorState::IDLE;
  PolylinePathway m_pppath;
  int m_pathIndex = -1;
  float m_dis = -1;
  RayHit hit;
};

class TransformReplace : public WaitScript {
 public:
  void onInit() override;
  int onUpdate() override;

  Ref<Node> start;
  Ref<Node> end;
  bool autoInit = true;
};

}  // namespace kelm
