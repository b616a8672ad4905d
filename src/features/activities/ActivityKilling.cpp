// The hunt's half of the activity manager: the Reaver's information window, the bosses that the server
// tracks (the hunt's, and the world boss's, which becomes a mark on the map), the boss's place behind the minimap,
// the killing stone that keeps its carrier from travelling, and the effects of the hunt's end.
#include "config/ConfigMgr.h"
#include "config/tables/Activity.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/windows/KillingWinParam.h"
#include "features/bag/BagMgr.h"
#include "features/chat/ChatMgr.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "hud/minimap/MapParam.h"
#include "hud/minimap/UIMapMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Activities.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kMsgCarriesStone = 100720;
constexpr char kBossPointIcon[] = "ditu_biaos16";

int CurrentScene() { return SceneMgr::Inst().m_sceneID; }

}  // namespace

// Asks about the activity in activityID, or about the hunt itself when that is zero.
void ActivityMgr::RequestKillingInfo() {
  ProtoBuf::ActivitySonOfKillingInfoReq request;
  const int id = activityID == 0 ? static_cast<int>(enumActivityDaily::Killing) : activityID;
  request.set_activityId(static_cast<uint32_t>(id));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

// A refused request opens no window. The rumour is filled in only when the reply brings content
// for it.
void ActivityMgr::ResponseKillingInfo(const ProtoBuf::ActivitySonOfKillingInfoRsp& reply) {
  if (reply.ret() != 0) return;
  const auto param = New<KillingWinParam>();
  param->dropID = static_cast<int>(reply.dropId());
  param->mosterID = static_cast<int>(reply.monsterId());
  param->goodsID = static_cast<int>(reply.goodsId());
  if (reply.has_content()) param->rumor = ChatMgr::Inst().GetRumorText(reply.content());
  UIMgr::Inst().Open(WinID::KillingActivity, param);
}

void ActivityMgr::RequestKillingMapInfo(int activityId) {
  ProtoBuf::ActivitySonOfKillingTrackReq request;
  request.set_activityId(static_cast<uint32_t>(activityId));
  // The type comes from the activity's table row; without a row the request goes out with the type
  // unset.
  if (const auto row = ConfigMgr::GetActivityDailyCfg(activityId)) request.set_type(static_cast<uint32_t>(row->typeId));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

// A template, because the reply and the notice are separate message types with the same fields.
// There is one entry for each activity: the first track creates it with its ids, and later ones
// change only the map and the two positions.
template <class Track>
void ActivityMgr::StoreBoss(const Track& track) {
  const int id = static_cast<int>(track.activityId());
  Ptr<BossInfo> boss = bossInfoList.GetOr(id);
  if (!boss) {
    boss = bossInfoList.Set(id, New<BossInfo>());
    boss->activityID = id;
    boss->bossId = static_cast<int>(track.bossId());
  }
  boss->mapId = static_cast<int>(track.mapId());
  boss->pos = {track.posX(), track.posY(), track.posZ()};
  boss->read_pos = track.read_pos();
  // The mark is filed under the world boss's activity number, the same one with which
  // ActivityNotify removes it when that activity ends.
  if (track.bossId() == static_cast<uint32_t>(enumActivityDaily::WorldBoss)) {
    UIMapMgr::Inst().AddBoss(static_cast<int>(enumActivityDaily::WorldBoss), boss->mapId, boss->pos);
  }
  // Comes last, when the entry already holds the new place.
  TrackerMgr::Inst().LoadSceneFinished();
}

void ActivityMgr::ResponseKillingMapInfo(const ProtoBuf::ActivitySonOfKillingTrackRsp& reply) { StoreBoss(reply); }

void ActivityMgr::KillingMapNotify(const ProtoBuf::ActivitySonOfKillingTrackNotify& notice) { StoreBoss(notice); }

// Counts bound and unbound stones alike. With showTips false it is a silent question; with true, a
// carrier is also told by a message.
bool ActivityMgr::HasKillingStone(bool showTips) const {
  if (BagMgr::Inst().GetBagItemCount(kKillingStone, ItemBindType::All) <= 0) return false;
  if (showTips) AlertMgr::Inst().ShowMsg(kMsgCarriesStone);
  return true;
}

// True only while the hunt is open and its boss was last reported in the present scene. Before the
// first track arrives there is no entry, and the answer is no.
bool ActivityMgr::VerifyKillingActivity() const {
  if (!IsKillingActivity) return false;
  const auto boss = bossInfoList.GetOr(static_cast<int>(enumActivityDaily::Killing));
  return boss && boss->mapId == CurrentScene();
}

void ActivityMgr::KillingPosRequest() {
  GameNetWork::Inst().SendDataToCenterServer(ProtoBuf::ActivitySonOfKillingPosInfoReq());
}

// Marks the place only when it is in the present scene and the reported character is not the
// player. A reply for another scene, or one that names the player, opens the plain map.
void ActivityMgr::KillingPosResponse(const ProtoBuf::ActivitySonOfKillingPosInfoRsp& reply) {
  const auto player = GameData::playerProperty();
  // Without a player's record the reported character counts as someone else, so the mark is still
  // shown.
  const bool someoneElse = !player || reply.charId() != player->id;
  if (static_cast<int>(reply.mapId()) != CurrentScene() || !someoneElse) {
    UIMgr::Inst().Open(WinID::MapUI);
    return;
  }
  const auto param = New<MapParam>();
  param->sceneid = static_cast<int>(reply.mapId());
  param->isMapChg = false;
  param->showWorldMap = false;
  // The map gets this single point, at the position from the reply.
  CurPoint point;
  point.pos = {reply.posX(), reply.posY(), reply.posZ()};
  point.icon = kBossPointIcon;
  param->pointList.Add(point);
  UIMgr::Inst().Open(WinID::MapUI, param);
}

// The message itself is not read: its arrival starts the effect, which is given its own length of
// time.
void ActivityMgr::KillingVictory(const ProtoBuf::ActivitySonOfKillingVictory&) {
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::KillingVictory, kZero, UIEffectDefine::Time_KillingVictory);
}

// Works as KillingVictory does, with the effect and the time for the boss's death.
void ActivityMgr::KillingBossDesdNotify(const ProtoBuf::SonOfKillingBossDeadNotify&) {
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::KillingBossDead, kZero, UIEffectDefine::Time_KillingBossDead);
}

}  // namespace kelm
