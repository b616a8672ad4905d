/*
 * Represents an actor's body without loading a model. The constructor records the owner, and no
 * later call changes anything. Empty braces yield false, zero or null by return type, so no ride
 * or anchor node is ever found.
 */
#include "world/presentation/model/ActorRes.h"

namespace kelm {

ActorRes::ActorRes(Actor& owner) : mpOwner(owner) {}
ActorRes::~ActorRes() = default;
void ActorRes::UpdateData(bool) {}
bool ActorRes::UpdateModel(int) { return {}; }
void ActorRes::SetBodyScale(float, float, float) {}
void ActorRes::Reset() {}
bool ActorRes::UnInit() { return {}; }
void ActorRes::loadCBset(const Ref<Node>&) {}
void ActorRes::mainLoadComplete(const Ref<Node>&) {}
bool ActorRes::getAnimatorCallback() { return {}; }
void ActorRes::onChangeBody() {}
Ref<Node> ActorRes::GetAnchorTransForm(int) const { return {}; }
// Returns a default vector, not the actor's position, so callers cannot tell from it that there is
// no anchor.
Vec3 ActorRes::GetAnchor(int) const { return {}; }
void ActorRes::cacheAdd(const Ref<Effect>&, int) {}
void ActorRes::loadRide(const std::string&, bool) {}
int ActorRes::updateRideState(bool) { return {}; }
bool ActorRes::hasRideData() const { return {}; }
bool ActorRes::hasRideTransform() const { return {}; }
Ref<Ride> ActorRes::getRide() const { return {}; }
float ActorRes::getRideHeight() const { return {}; }
void ActorRes::ToInvisible() {}
void ActorRes::ToVisible() {}
void ActorRes::BreakInvisible() {}
void ActorRes::_updateEbodyState(bool) {}
bool ActorRes::hasRide() const { return false; }

}  // namespace kelm
