// The world boss's half of the activity manager: the damage ranking and the boss's killer, the HP broadcasts of the
// boss's map, and the notice of a big boss that comes to a city.
#include "config/ConfigMgr.h"
#include "config/tables/Activity.h"
#include "config/tables/Chat.h"
#include "config/tables/Monster.h"
#include "core/utility/Texts.h"
#include "features/activities/ActivityMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Activities.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kWorldBossType = 9;
constexpr uint32_t kUnrankedPlace = 1000;

}  // namespace

int ActivityMgr::WorldBossActivityId() const {
  for (const auto& row : ConfigMgr::Inst().ActivityDaily.configs()) {
    if (row->typeId == kWorldBossType) return row->activeId;
  }
  return 0;
}

// When the table has no world-boss row the id is 0, and the request still goes out with activity
// id 0.
void ActivityMgr::RequestWorldBoss() { RequestActivityTopInfo(static_cast<uint32_t>(WorldBossActivityId())); }

void ActivityMgr::RequestActivityTopInfo(uint32_t activityId) {
  ProtoBuf::ActivityTopListReq request;
  request.set_activityId(activityId);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

// Each reply replaces the whole ranking, and its lines are copied so that the list does not depend
// on the message. The event goes out last, so a listener that reads the fields during the call
// finds the new ones.
void ActivityMgr::ActivityTopInfoRetn(const ProtoBuf::ActivityTopListRsp& reply) {
  worldBossList.Clear();
  for (const ProtoBuf::JoinPlayerInfo& line : reply.playerList())
    worldBossList.Add(New<ProtoBuf::JoinPlayerInfo>(line));
  myWolrdBossData = reply.has_myInfo() ? New<ProtoBuf::JoinPlayerInfo>(reply.myInfo()) : nullptr;
  KillBossPlayer = reply.killerName();
  Dispatch(ActivityRetnType::ActivityTopInfo);
}

// The made-up line is stored, so later calls return the same object until the next ranking reply
// replaces or clears it.
Ptr<ProtoBuf::JoinPlayerInfo> ActivityMgr::MyWorldBossData() {
  if (myWolrdBossData) return myWolrdBossData;
  myWolrdBossData = New<ProtoBuf::JoinPlayerInfo>();
  myWolrdBossData->set_rankId(kUnrankedPlace);
  myWolrdBossData->set_damageVal(0);
  if (const auto player = GameData::playerProperty()) {
    myWolrdBossData->set_charId(player->id);
    myWolrdBossData->set_charName(player->name);
  }
  return myWolrdBossData;
}

void ActivityMgr::ActivityWorldBossNotify(const ProtoBuf::ActivityChaosDragonDropHpBocrast& notice) {
  worldBossHp = New<ProtoBuf::ActivityChaosDragonDropHpBocrast>(notice);
  // The notice is tied to the scene the client is in when it arrives, not to a field of the
  // message. WorldBossHp compares against this id.
  BossSceneID = SceneMgr::Inst().m_sceneID;
  Dispatch(ActivityRetnType::WorldBossHp);
}

Ptr<ProtoBuf::ActivityChaosDragonDropHpBocrast> ActivityMgr::WorldBossHp() const {
  // Leaving the map clears nothing: the broadcast is only hidden while the scene ids differ, and
  // coming back to the same scene id shows it again.
  return SceneMgr::Inst().m_sceneID == BossSceneID ? worldBossHp : nullptr;
}

bool ActivityMgr::IsWorldBossNpc(int) const { return false; }

void ActivityMgr::OnBossComing(const ProtoBuf::ActivityCityBigBossAppear& notice) {
  // A missing chat or monster row puts an empty string in its place, so the alert is still raised.
  const auto chat = ConfigMgr::GetChatChatCfg(static_cast<int>(notice.chat_id()));
  const auto monster = ConfigMgr::GetMonsterMonsterCfg(static_cast<int>(notice.big_boss_id()));
  const std::string text = Utility::getContentFromString(chat ? chat->chatContent : std::string(),
                                                         monster ? monster->monsterName : std::string());
  AlertMgr::Inst().Show(AlertType::MSG, UIUtility::changeEnterString(text));
}

}  // namespace kelm
