/*
 * Keeps the animator it is given until ClearAnimator; ReSet does not drop it.
 */
#include "world/actors/states/FSMdisplay.h"

namespace kelm {

void FSMdisplay::SetAnimatorData(const Ref<Animator>& animator) { m_animator = animator; }
void FSMdisplay::ClearAnimator() { m_animator = nullptr; }
void FSMdisplay::ReSet() {}

}  // namespace kelm
