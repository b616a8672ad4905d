// Reddens the shield effect that it sits on as its time runs out, and removes it when its owner dies.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Actor;
class Effect;
class Material;

class SkillShield : public Component {
 public:
  void Init(float duration, const Ref<Actor>& actor, const Ref<Effect>& effect);
  void RemoveEffect();
  void Dispose();

 private:
  void Update() override;
  void OnHidden() override;
  void FindMaterials();
  void Tint();

  float Duration = 0;
  double InitTime = 0;
  List<Ptr<Material>> Mat;  // Empty until the model has loaded.
  Ref<Actor> OActor;
  Ref<Effect> Eff;
  bool Disposed = false;
};

}  // namespace kelm
