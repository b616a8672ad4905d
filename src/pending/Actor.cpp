/*
 * Presents an actor that stands idle and alive: queries return fixed values, and setters keep
 * nothing, so a position that was set is not read back.
 */
#include "world/actors/Actor.h"

namespace kelm {

bool Actor::AutoFight() const { return false; }
void Actor::EnforceChangeState(enumActorState, float, bool) {}
enumActorState Actor::GetCurrentState() const { return enumActorState::IDLE; }
float Actor::GetAnimatorNormalizeTime() const { return 0; }
Ref<Property> Actor::GetProperty() const { return nullptr; }
void Actor::prevView(const Ref<FacadeProp>&, bool) {}
Ref<Node> Actor::GetTransform() const { return nullptr; }
Vec3 Actor::GetPosition() const { return {}; }
void Actor::SetPosition(Vec3) {}
// Returns false and leaves the caller's vector as it was.
bool Actor::SetPositionMap(Vec3&, float, bool, float) { return false; }
void Actor::set_rotate(Vec3) {}
void Actor::LookPoint(Vec3) {}
float Actor::GetMoveSpeed() const { return 0; }
bool Actor::IsDead() const { return false; }
void Actor::ToRun() {}
void Actor::ToIdle() {}
void Actor::Selected(bool) {}
void Actor::SelectedEvent() {}
void Actor::UpdateBubbleData(const std::string&, float) {}
void Actor::AddAnchor(const Ref<Effect>&, int) {}
ActorLogicState& Actor::GetLogicState() {
  // One object serves all actors, so the reference obtained through one actor is the same as
  // through another.
  static ActorLogicState state;
  return state;
}

}  // namespace kelm
