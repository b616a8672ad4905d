/*
 * Forwards the component's private callbacks to virtual hooks that do nothing by default.
 */
#include "world/scene/triggers/TriggerScript.h"

namespace kelm {

void TriggerScript::_update() {}
void TriggerScript::Remove() {}
void TriggerScript::Update() { _update(); }
void TriggerScript::OnDestroyed() { Remove(); }

}  // namespace kelm
