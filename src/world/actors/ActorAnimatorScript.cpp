/*
 * Switches itself off once getAnimatorCallback answers true; without an actor or a model holder it
 * just keeps waiting.
 */
#include "world/actors/ActorAnimatorScript.h"

#include "engine/scene/Registration.h"
#include "world/actors/Actor.h"
#include "world/presentation/model/ActorRes.h"

namespace kelm {

COMPONENT(ActorAnimatorScript, Component);

void ActorAnimatorScript::FixedStep() {
  if (actor && actor->GetRes() && actor->GetRes()->getAnimatorCallback()) SetEnabled(false);
}

}  // namespace kelm
