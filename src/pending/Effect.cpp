/*
 * Represents an effect that shows nothing: it has an empty name, follows no target, and returns
 * false from Update and OnLoadComplete.
 */
#include "world/presentation/Effect.h"

namespace kelm {

void Effect::LookPoint(Vec3) {}
std::string Effect::name() const { return {}; }
bool Effect::Update() { return {}; }
void Effect::Init() {}
void Effect::ReSet() {}
void Effect::Destroy() {}
bool Effect::OnLoadComplete(const Ref<Node>&) { return {}; }
void Effect::_onRemove() {}
void Effect::SetFollowTarget(const Ref<Actor>&, float) {}

}  // namespace kelm
