/*
 * Ignores attacks, kill values and red players, and answers that PK mode is off and that no red
 * name or hit effect is shown.
 */
#include "features/camp/pk/UIPkMgr.h"

namespace kelm {

void UIPkMgr::AttackOthers(const UseSkillResult&) {}
void UIPkMgr::BeAttacked(uint64_t) {}
void UIPkMgr::UpdateAllPlayerPk() {}
void UIPkMgr::OnKillValueChanged(uint32_t, uint32_t) {}
bool UIPkMgr::showHitEffect() const { return false; }
void UIPkMgr::AddRedPlayer(const List<RedPlayerInfo>&) {}
// Empty braces make the int 0.
int UIPkMgr::mode() const { return {}; }
bool UIPkMgr::EnablePKMode() const { return false; }
bool UIPkMgr::showRedName(const Ref<Actor>&) const { return false; }

}  // namespace kelm
