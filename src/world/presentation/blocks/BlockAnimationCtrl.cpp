/*
 * Plays the animation for a gate's state, leaving the gate as it is when that state has no
 * controller.
 */
#include "world/presentation/blocks/BlockAnimationCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(BlockAnimationCtrl, Component, FIELDS(state_off, state_on, act_close, act_open));

void BlockAnimationCtrl::SetBlockAnimation(enumBlockState state) {
  // Must keep the order of enumBlockState, whose value is the index: Opened is 0, CloseToOpen 3.
  const List<Ptr<AnimatorController>> byState{state_on, state_off, act_close, act_open};
  const Ptr<AnimatorController> controller = byState.GetOr(static_cast<int>(state));
  if (!controller) return;
  const Ref<Animator> animator = GetNode()->GetOrAddComponent<Animator>();
  animator->SetController(controller);
  animator->Play(controller->Name());
}

}  // namespace kelm
