#include "world/actors/Actor.h"

namespace kelm {

bool Actor::AutoFight() const { return false; }
void Actor::EnforceChangeState(enumActorState, float, bool) {}
enumActorState Actor::GetCurrentState() const { return enumActorState::IDLE; }
float Actor::GetAnimatorNormalizeTime() const { return 0; }
Ref<Property> Actor::GetProperty() const { return nullptr; }
void Actor::prevView(const Ref<FacadeProp>&, bool) {}

}  // namespace kelm
