/*
 * Leaves a monster unchanged through selection, movement, state changes and death.
 */
#include "world/actors/monsters/Monster.h"

namespace kelm {

void Monster::ReSet() {}
// Gives false for any node, null included.
bool Monster::OnLoadComplete(const Ref<Node>&) { return {}; }
void Monster::newCreateToScene() {}
void Monster::Selected(bool) {}
void Monster::_MoveStart(Movebase&, const List<Vec3>&, int) {}
bool Monster::InUseSkill() const { return {}; }
void Monster::ToRun() {}
void Monster::ToHurt() {}
void Monster::ToSkill(enumActorState) {}
void Monster::OnDeadLogic(bool) {}
void Monster::TryDead(float) {}
void Monster::OnInit() {}
// Yields an empty pointer, so the caller has to test it.
Ptr<sp2dTopInfo> Monster::creatTopInfo() { return {}; }

}  // namespace kelm
