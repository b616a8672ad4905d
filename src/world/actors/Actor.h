// Every living or usable thing in the scene.
#pragma once

#include "world/actors/enumActorState.h"
#include "world/presentation/GameSprite.h"

namespace kelm {

class FacadeProp;
class Property;

enum class enumActorShowType { UI = 2 };

class Actor : public GameSprite {
 public:
  void EnforceChangeState(enumActorState state, float normalizedTime, bool check);
  enumActorState GetCurrentState() const;
  float GetAnimatorNormalizeTime() const;
  Ref<Property> GetProperty() const;
  void prevView(const Ref<FacadeProp>& look, bool copy);
  bool AutoFight() const;
};

}  // namespace kelm
