/*
 * Runs the callback before Init returns, so callers must be ready for it.
 */
#include "world/presentation/materials/ActorBR.h"

namespace kelm {

void ActorBR::Init(InitCB callback) { callback(); }

}  // namespace kelm
