/*
 * Returns null from inst(), so callers must check it first.
 */
#include "hud/CtrolMove.h"

namespace kelm {

Ref<CtrolMove> CtrolMove::inst() { return nullptr; }
void CtrolMove::UpMove() {}
void CtrolMove::RemoveMove() {}

}  // namespace kelm
