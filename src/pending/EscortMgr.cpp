/*
 * Escort requests send nothing and escort queries give neutral answers: no NPC counts as an escort
 * NPC, and the config rows are empty.
 */
#include "features/guild/escort/EscortMgr.h"

namespace kelm {

void EscortMgr::Break() {}
void EscortMgr::RequestEscortItemInfo() {}
bool EscortMgr::IsEscortNpc(int) const { return {}; }
Row<GuildescortEscortConfig> EscortItem::config() const { return {}; }
Row<GuildescortPathConfig> EscortItem::pathConfig() const { return {}; }
Row<GuildescortQteConfig> EscortItem::qteConfig() const { return {}; }
// The result is null at each call, so test it before use.
Ptr<EscortItem> EscortLibrary::oneItem() { return nullptr; }
void EscortLibrary::UpdateEscortPos(int, Vec3, bool) {}
int EscortMgr::GetQTEIndex(int) const { return 0; }
void EscortMgr::RequestEscortQte(bool) {}
void EscortMgr::RequestEscortSpeedUp() {}
void EscortMgr::RequestEscortAllInfo() {}
bool EscortMgr::EscortRepair() { return false; }
void EscortMgr::Stop() {}

}  // namespace kelm
