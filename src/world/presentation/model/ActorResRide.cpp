// An actor's mount. While it rides, the mount hangs under the actor's node, and the body on the mount's seat.
#include "core/utility/Nodes.h"
#include "features/mounts/RideMgr.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/Property.h"
#include "world/actors/Ride.h"
#include "world/actors/states/FSMdisplay.h"
#include "world/presentation/model/ActorRes.h"

namespace kelm {
namespace {

// The answers of updateRideState.
constexpr int kOnFoot = -1;
// Nothing was changed, because there is no body to move yet.
constexpr int kNoBody = 0;
// Also the answer while the mount's model is still loading, so it does not prove that the body is
// on the seat.
constexpr int kMounted = 1;

// An actor that has no state yet counts as idle, so the ride lookup has a state to start from.
enumActorState StateOf(const Actor& actor) {
  const enumActorState state = actor.GetCurrentState();
  return state == enumActorState::None ? enumActorState::IDLE : state;
}

}  // namespace

void ActorRes::ReloadRide() { loadRide(Facade().resRide, mpOwner.isRide); }

// Hiding the mount, or having no path, takes the rider down. A new path does so too before it
// loads, because the body hangs on the old mount's seat. The path already loaded changes nothing.
void ActorRes::loadRide(const std::string& path, bool show) {
  if (path.empty() || !show) {
    updateRideState(false);
    m_ride->ClearLoadData();
    // Dismount places the plate only when there was a mount model, and is not reached without a
    // body, so the plate is placed here as well.
    PlacePlate();
  } else if (path != m_ride->loadPath()) {
    updateRideState(false);
    m_ride->SetPath(path);
  }
}

bool ActorRes::_onloadRide(const Ref<GOloader>&, const Ref<Node>& model) {
  if (!model) return false;
  model->SetParent(mpOwner.transform());
  model->SetLocalPosition(kZero);
  Utility::SetLayer(model, mpOwner.layer());
  // Before the rider is on it, whose materials are not the mount's business.
  _onAffect(model);
  updateRideState(mpOwner.isRide);
  // For the main actor, having a mount path and holding a mount must agree. They can part when the
  // update above ends in Dismount, which clears the mount while resRide still names one.
  if (!mpOwner.IsMain() || hasRideData() == hasRideTransform()) return true;

  if (hasRideData()) {
    RideMgr::Inst().rideDown(0);
  } else {
    updateRideState(false);
  }
  return true;
}

int ActorRes::updateRideState(bool mounted) {
  if (!Body()) return kNoBody;
  return mounted ? Mount() : Dismount();
}

int ActorRes::Mount() {
  // The model is not there yet. _onloadRide calls updateRideState again when it arrives.
  if (!m_ride->loadGameObject()) return kMounted;
  const enumActorState riding = ActorStatic::getRideState(StateOf(mpOwner), true);
  // A state with no riding counterpart cannot be played on a mount, so the rider gets down.
  if (riding == kNoState) return Dismount();

  mpOwner.ChangeStateOnly(riding);
  m_ride->fsm->ChangeState(ActorStatic::getRideState(riding, false));
  // Repeated calls while seated still update both states but skip the reparenting, the plate and
  // the layer.
  if (const Ref<Node> seat = m_ride->ride(); Body()->Parent() != seat) {
    Body()->SetParent(seat);
    PlacePlate();
    Utility::SetLayer(m_ride->loadGameObject(), mpOwner.layer());
  }
  return kMounted;
}

int ActorRes::Dismount() {
  // Read before ClearLoadData, since the plate step at the end still needs it. The body must also
  // leave the seat before the mount is cleared, or it would go with the mount.
  const bool wasMounted = static_cast<bool>(m_ride->loadGameObject());
  if (wasMounted) Body()->SetParent(mpOwner.transform());
  m_ride->ClearLoadData();
  const enumActorState walking = ActorStatic::getRideState(StateOf(mpOwner), false);
  if (walking != kNoState) mpOwner.ChangeStateOnly(walking);
  if (wasMounted) PlacePlate();
  return kOnFoot;
}

// Enters the current state again through the owner's own call, with the walking, fighting and
// riding variants taken together: RUN, ATTACK_RUN and RIDE_RUN all end in ToRun. Other states are
// left to play on.
void ActorRes::_onlyUpdateRide() {
  using enum enumActorState;
  switch (mpOwner.GetCurrentState()) {
    case IDLE:
    case LEISURE:
    case ATTACK_IDLE:
    case RIDE_IDLE:
      mpOwner.ToIdle();
      break;
    case RUN:
    case ATTACK_RUN:
    case RIDE_RUN:
      mpOwner.ToRun();
      break;
    case ATTACK_ATTACKED:
    case RIDE_ATTACKED:
      mpOwner.ToHurt();
      break;
    default:
      break;
  }
  PlacePlate();
}

// True from the start of loading, whereas getRideHeight stays 0 until the model is there.
bool ActorRes::hasRide() const { return m_ride->isLoading() || m_ride->loadGameObject(); }

bool ActorRes::hasRideData() const { return !Facade().resRide.empty(); }

bool ActorRes::hasRideTransform() const { return hasRide(); }

Ref<Ride> ActorRes::getRide() const { return m_ride; }

float ActorRes::getRideHeight() const { return m_ride->loadGameObject() ? Facade().f_ride.value : 0; }

}  // namespace kelm
