/*
 * Answers guild combat questions as if none were running: icons and signs are empty, and results
 * and member signs are dropped.
 */
#include "features/guild/GuildCombatMgr.h"

#include "core/Log.h"

#include "protocol/GuildWar.h"

namespace kelm {

std::string GuildCombatMgr::GetMapIcon(const Ptr<MonsterProperty>&) const { return {}; }
std::string GuildCombatMgr::GetNPCSign(const Ptr<NPCProperty>&) const { return {}; }
std::string GuildCombatMgr::GetMapIcon(const UnionWarBuilding&) const { return {}; }
void GuildCombatMgr::ReqMemberSign() {}
void GuildCombatMgr::OnRelive() {}
void GuildCombatMgr::RevResult(const DupUnionWarResultProto&) {}

// The window parameter is ignored; only the id reaches the log.
void GuildCombatMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }

// This and IsEnterTime are both false, so neither registration nor entry is open.
bool GuildCombatMgr::IsRegisterTime() const { return false; }
bool GuildCombatMgr::IsEnterTime() const { return false; }
void GuildCombatMgr::ReqSubmit() { Log::Info("the guild combat's hand-in is not built yet"); }

}  // namespace kelm
