/*
 * SetTarget keeps no reference, so the actor's lifetime is unaffected.
 */
#include "combat/targets/TargetLock.h"

namespace kelm {

void TargetLock::SetTarget(const Ref<Actor>&) {}

}  // namespace kelm
void kelm::TargetLock::OnCreated() {}
void kelm::TargetLock::LateUpdate() {}
