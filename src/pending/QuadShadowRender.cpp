/*
 * Runs the callback before Init returns, so it must be callable.
 */
#include "world/presentation/rendering/QuadShadowRender.h"

namespace kelm {

void QuadShadowRender::Init(InitCB callback) { callback(); }

}  // namespace kelm
