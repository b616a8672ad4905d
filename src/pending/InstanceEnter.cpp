/*
 * Entering only logs; the group and instance passed in are ignored, and registering does nothing.
 */
#include "features/instances/InstanceEnter.h"

#include "core/Log.h"

namespace kelm {

void InstanceEnter::Register() {}
void InstanceEnter::UnRegister() {}
void InstanceEnter::Enter(const Ptr<InstanceGroupItem>&, const Ptr<InstanceItem>&) {
  Log::Info("entering instances is not built yet");
}

}  // namespace kelm
