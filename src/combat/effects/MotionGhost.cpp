/*
 * Sets up a copied model as a still image that removes itself. The constructor does all the work,
 * so no later call is needed.
 */
#include "combat/effects/MotionGhost.h"

#include "combat/skills/SkillDB.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "world/actors/Actor.h"
#include "world/presentation/materials/MaterialEffect.h"

namespace kelm {

MotionGhost::MotionGhost(const Ref<Node>& ghost, float duration, Vec3 pos, Quat rotation, float animationTime,
                         int animationName, const SkillDB& skilldb, const Ref<Actor>& actor) {
  ghost->DestroyAfter(duration);
  ghost->SetPosition(pos);
  ghost->SetRotation(rotation);
  const Ref<Animator> animator = ghost->GetComponent<Animator>();
  animator->Play(animationName, 0, animationTime);
  // Play has chosen the state and the moment in it; speed 0 then holds that pose.
  animator->speed = 0;
  if (skilldb.shader != 0) actor->ME->Override(ghost->GetComponentsInChildren<Renderer>(), skilldb.shaderPth);
}

}  // namespace kelm
