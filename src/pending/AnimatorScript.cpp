/*
 * Ignores the node it is given, so RenderNow changes nothing.
 */
#include "world/presentation/AnimatorScript.h"

namespace kelm {

void AnimatorScript::RenderNow(const Ref<Node>&) {}

}  // namespace kelm
