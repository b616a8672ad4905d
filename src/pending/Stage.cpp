/*
 * inst() is null, so test it before calling AddChild.
 */
#include "world/presentation/Stage.h"

namespace kelm {

Ref<Stage> Stage::inst() { return nullptr; }
void Stage::AddChild(const Ptr<GameSprite>&, const Ref<Node>&) {}

}  // namespace kelm
