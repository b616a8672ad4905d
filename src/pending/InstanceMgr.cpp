/*
 * Creates the instance libraries and handles two server replies, one with instance info and one
 * with an instance's result. The info reply marks the login data as received; the result is copied
 * into m_ResultData and then announced through GameEvent. The checks for special kinds of instance
 * all answer false, and most other requests do nothing or only log.
 */
#include "features/instances/InstanceMgr.h"

#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "features/instances/InstanceData.h"
#include "features/instances/InstanceGroupLibrary.h"
#include "features/instances/InstanceLibrary.h"
#include "features/instances/InstanceResultData.h"
#include "features/instances/InstanceSceneDataLibrary.h"
#include "features/team/InstanceCharInfoLibrary.h"
#include "login/LogicProcessor.h"
#include "net/GameNetWork.h"
#include "protocol/Instances.h"

namespace kelm {

// The kelm:: prefix names the namespace's types even where a class member has the same name. The
// three libraries exist from construction, while m_ResultData is created on demand in
// InstanceResultRetn.
InstanceMgr::InstanceMgr()
    : m_instanceLibrary(New<kelm::InstanceLibrary>()),
      m_instanceGroupLibrary(New<kelm::InstanceGroupLibrary>()),
      charInfoLib(New<InstanceCharInfoLibrary>()) {}
InstanceMgr::~InstanceMgr() = default;
bool InstanceMgr::Init() { return true; }
bool InstanceMgr::Reset() { return true; }
void InstanceMgr::Update() {}
bool InstanceMgr::UnInit() { return true; }

bool InstanceMgr::IsArenaInstance() const { return false; }
void InstanceMgr::RemoveEnterMonster(uint64_t) {}
bool InstanceMgr::IsGuildCombatInstance() const { return {}; }
void InstanceMgr::EnterArea(const Ptr<PlacedArea>&) {}
void InstanceMgr::UpdateMonsterAttri(const MonsterProperty&, Ref<Actor>) {}
void InstanceMgr::UpdatePlayerPos(Vec3) {}
void InstanceMgr::UpdatePlayerPos() {}
// Sends a default-built request, with no fields filled in.
void InstanceMgr::RequestInstanceInfo() { GameNetWork::Inst().SendDataToLogicServer(Duplicate_InfoReq()); }
// The content of the reply is ignored, but its arrival matters: it sets the flag in LogicProcessor
// that all info has been received. Removing this call would leave that flag unset from here.
void InstanceMgr::InstanceInfoRetn(const Duplicate_InfoRsp&) { LogicProcessor::Inst().SetIsRecvAllInfo(true); }
bool InstanceMgr::IsCompeteInstance() const { return false; }
bool InstanceMgr::IsChallengeInstance() const { return false; }
bool InstanceMgr::IsPlagueInstance() const { return false; }
bool InstanceMgr::IsCloudTrain() const { return false; }
bool InstanceMgr::IsNewRoleInstance() const { return false; }
bool InstanceMgr::IsShop(int) { return false; }
void InstanceMgr::RequestInstanceLeave() {}
void InstanceMgr::InstanceResultRetn(const Duplicate_ResultRsp& reply) {
  // The object is made once and then reused, so anyone holding the pointer sees each new result,
  // and fields not written below keep their earlier values.
  if (!m_ResultData) m_ResultData = New<InstanceResultData>();
  m_ResultData->result = reply.result();
  m_ResultData->instanceid = reply.duplicate_id();
  // instanceRetnObj must exist by now. Its type and the result fields are set before the dispatch,
  // so a listener run by it finds them in place.
  instanceRetnObj->type = InstanceRetnType::InstanceResult;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Instance, instanceRetnObj);
}

Ptr<InstanceItem> InstanceMgr::GetInstanceByID(int) { return nullptr; }
void InstanceMgr::RequestEnterInstance(int, int, int) { Log::Info("instances are not built yet"); }
bool InstanceMgr::IsMultiInstance() const { return false; }
void InstanceMgr::RequestInstanceFlop() {}
// Returns -1 rather than 0, so it cannot be taken for a countdown that has just ended.
int InstanceData::instanceLeftTime() const { return -1; }
// Refers to the member list itself, so it is valid only while this object lives, and later changes
// to the list show through it.
const List<Ptr<BagItem>>& InstanceResultData::RewardList() { return mRewardList; }
Ptr<InstanceCharInfoItem> InstanceSceneHurtItem::item() const { return nullptr; }
std::string InstanceSceneHurtItem::name() const { return {}; }
int InstanceSceneHurtItem::vocation() const { return 1; }
void InstanceSceneHurtItem::Clear() {}
// Zero means equal for each pair, so sorting with it puts no item before another.
int SceneDataCmp::Compare(const Ptr<InstanceSceneHurtItem>&, const Ptr<InstanceSceneHurtItem>&) const { return 0; }
Ptr<InstanceSceneHurtItem> InstanceSceneDataLibrary::GetItemByID(uint64_t) const { return nullptr; }
void InstanceMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }
Ptr<InstanceGroupItem> InstanceMgr::towerGroup() { return nullptr; }
int InstanceMgr::CurTowerLayer() const { return 0; }
void InstanceMgr::RequestInstanceAutoChallenge() {}

}  // namespace kelm
