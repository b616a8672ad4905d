/*
 * Ignores each request to change state, those through EnforceChangeState included, and gives an
 * empty Ref as the current animator.
 */
#include "world/actors/states/IFSM.h"

namespace kelm {

IFSM::~IFSM() = default;
void IFSM::Execute() {}
void IFSM::ChangeState(enumActorState, int) {}
void IFSM::ChangeState2(enumActorState, float, int) {}
void IFSM::EnforceChangeState(enumActorState, float, bool) {}
void IFSM::ClearAnimator() {}
void IFSM::ReSet() {}
void IFSM::UnInit() {}
Ref<Animator> IFSM::GetCurrentAnimator() const { return {}; }

}  // namespace kelm
