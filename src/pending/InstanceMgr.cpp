#include "features/instances/InstanceMgr.h"

#include "core/Log.h"

#include "login/LogicProcessor.h"
#include "net/GameNetWork.h"
#include "protocol/Instances.h"

namespace kelm {

bool InstanceMgr::IsArenaInstance() const { return false; }
void InstanceMgr::RemoveEnterMonster(uint64_t) {}
bool InstanceMgr::IsGuildCombatInstance() const { return {}; }
void InstanceMgr::EnterArea(const Ptr<PlacedArea>&) {}
void InstanceMgr::UpdateMonsterAttri(const MonsterProperty&, const Ref<Actor>&) {}
void InstanceMgr::UpdatePlayerPos(Vec3) {}
void InstanceMgr::UpdatePlayerPos() {}
void InstanceMgr::RequestInstanceInfo() { GameNetWork::Inst().SendDataToLogicServer(Duplicate_InfoReq()); }
void InstanceMgr::InstanceInfoRetn(const Duplicate_InfoRsp&) { LogicProcessor::Inst().SetIsRecvAllInfo(true); }
bool InstanceMgr::IsCompeteInstance() const { return false; }
bool InstanceMgr::IsChallengeInstance() const { return false; }
bool InstanceMgr::IsPlagueInstance() const { return false; }
bool InstanceMgr::IsCloudTrain() const { return false; }
bool InstanceMgr::IsNewRoleInstance() const { return false; }
bool InstanceMgr::IsShop(int) const { return false; }
void InstanceMgr::RequestInstanceLeave() {}

Ptr<InstanceItem> InstanceMgr::GetInstanceByID(int) const { return nullptr; }
bool InstanceItem::IsOpen() const { return false; }
std::string InstanceItem::OpenDesc() const { return {}; }
void InstanceMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }

}  // namespace kelm
