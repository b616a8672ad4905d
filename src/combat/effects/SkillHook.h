// Flies the effect that it sits on straight out and back, with a chain behind it. It turns early if it catches
// somebody.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Actor;
class Effect;
class IThrower;

class IHit {
 public:
  virtual void Hit(const List<Ref<Actor>>& targets) = 0;

 protected:
  ~IHit() = default;
};

class SkillHook : public Component {
 public:
  // Only a `real` hook, the main player's, catches by itself. With `shieldingEffect` it has no model.
  void Init(const Ref<IThrower>& iThrower, const Ref<IHit>& iHit, Vec3 endPos, float speed, const Ref<Effect>& eff,
            float radius, bool real, bool shieldingEffect);
  // Tells the thrower that the hook is back, and removes the effect.
  void Dispose();

  // For another caster's hook: the server says that it has caught somebody.
  bool BeSimulateCollision = false;

 private:
  void OnStarted() override;
  void OnHidden() override;
  Routine Fly();
  bool FindModel();
  bool Collision();
  // Answers whether the hook is there now.
  bool StepTowards(Vec3 point);
  void BuildChain();
  void Finish();

  Ref<IThrower> Thrower;
  Ref<IHit> Hit;
  Ref<Effect> Eff;
  Ref<Node> Chain;  // Stays empty if there is no model to show.
  Vec3 BeginPos{0};
  Vec3 EndPos{0};
  float Speed = 0;
  float HookRadius = 1;
  float ChainSegmentLength = 1;
  bool IsReal = true;
  bool ShieldingEffect = false;
  bool Disposed = false;
};

}  // namespace kelm
