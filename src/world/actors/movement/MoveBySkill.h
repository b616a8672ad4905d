// A dash, a charge or a knock-back: straight through everything, whatever state the actor is in.
#pragma once

#include "base/Delegate.h"
#include "world/actors/movement/Movebase.h"

namespace kelm {

class MoveBySkill : public Movebase {
 public:
  MoveBySkill();

  void ReSet() override;
  void OnSetData() override;
  void TryMove(float deltaTime) override;
  void Move(float deltaTime) override;

  void SetMoveData(float speed, Vec3 vtarget, const Ref<Actor>& actor, const Delegate<void()>& callBack);

 private:
  void Report(bool hasArrived);

  float m_speed = 1;
  Vec3 m_vnow = kZero;
  Vec3 m_vtarget = kZero;
  Delegate<void()> m_callBack;
  double sendTime = 0;  // The real time of the main player's last report.
};

}  // namespace kelm
