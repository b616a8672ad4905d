// Every living or usable thing in the scene.
#pragma once

#include "base/Math.h"
#include "world/actors/ActorLogicState.h"
#include "world/actors/enumActorState.h"
#include "world/presentation/GameSprite.h"

namespace kelm {

class Node;
class Effect;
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

  Ref<Node> GetTransform() const;
  Vec3 GetPosition() const;
  void SetPosition(Vec3 position);
  bool SetPositionMap(Vec3& position, float checkHeight, bool force, float addHeight);
  void set_rotate(Vec3 degrees);
  void LookPoint(Vec3 point);
  float GetMoveSpeed() const;
  bool IsDead() const;
  void ToRun();
  void ToIdle();
  void Selected(bool needMove);
  void SelectedEvent();
  void UpdateBubbleData(const std::string& text, float seconds);
  void AddAnchor(const Ref<Effect>& effect, int anchor);
  ActorLogicState& GetLogicState();
  float ratioRotate = 0;
};

}  // namespace kelm
