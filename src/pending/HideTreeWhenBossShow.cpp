/*
 * Both calls leave the scene as it is; no node is hidden.
 */
#include "world/presentation/HideTreeWhenBossShow.h"

namespace kelm {

void HideTreeWhenBossShow::hide(const Ref<Node>&, float) {}
void HideTreeWhenBossShow::show() {}

}  // namespace kelm
