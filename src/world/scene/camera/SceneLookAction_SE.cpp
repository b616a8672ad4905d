/*
 * Selects the actor under the mouse, or else walks the chosen actor from where it stands to the
 * point hit. Taking no arguments, this clickSceneObject hides the inherited one, which the base's
 * own input handling still calls.
 */
#include "world/scene/camera/SceneLookAction_SE.h"

#include "engine/physics/RayHit.h"
#include "engine/platform/Input.h"
#include "engine/scene/Registration.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

COMPONENT(SceneLookAction_SE, SceneLookAction);

void SceneLookAction_SE::SetMoveActor(const Ref<Actor>& actor) { mMoveActor = actor; }

bool SceneLookAction_SE::clickSceneObject() {
  const std::optional<RayHit> hit = Pick(Input::MousePosition());
  if (!hit) return false;
  const Ref<Node> owner = hit->node->Parent();
  if (const Ref<Actor> actor = ActorMgr::Inst().FindSelected(owner, nullptr)) {
    PlayerAction::Reset(true);
    actor->Selected(true);
  } else if (mMoveActor && owner != mMoveActor->GetTransform()) {
    PlayerAction::Reset(true);
    ActorMoveMgr::Inst().Map_SetMoveData({mMoveActor->GetPosition(), hit->point}, mMoveActor);
  }
  // Also true when the ground was hit but no actor is chosen.
  return true;
}

}  // namespace kelm
