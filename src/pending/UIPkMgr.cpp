#include "features/camp/pk/UIPkMgr.h"

namespace kelm {

void UIPkMgr::AttackOthers(const UseSkillResult&) {}
void UIPkMgr::BeAttacked(uint64_t) {}
void UIPkMgr::UpdateAllPlayerPk() {}
void UIPkMgr::OnKillValueChanged(uint32_t, uint32_t) {}
bool UIPkMgr::showHitEffect() const { return false; }
void UIPkMgr::AddRedPlayer(const List<RedPlayerInfo>&) {}

}  // namespace kelm
