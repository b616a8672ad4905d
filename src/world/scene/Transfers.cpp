// SceneMgr's requests to be moved to another map, and the points for random teleports.
#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "config/tables/Map.h"
#include "config/tables/Teleport.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Random.h"
#include "features/team/TeamFollowMgr.h"
#include "net/GameNetWork.h"
#include "net/NetX.h"
#include "protocol/World.h"
#include "resources/ABResMgr.h"
#include "ui/framework/AlertMgr.h"
#include "update/SubPackageMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/AreaUtils.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneLogic.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kMsgCannotLeaveInstance = 100396;
constexpr int kMsgTransferIsSlow = 100501;
constexpr int kMsgNeedsGuild = 100547;

// The instances that say why they cannot be left.
constexpr int kExplainingInstances[] = {210181003, 210181004};

constexpr double kPatienceSeconds = 2;
constexpr int kAnyCamp = 0;
constexpr int kRandomDraws = 5;
constexpr float kLeastRandomJump = 5;

// Reads the pointer afresh on each call and expects it to be set; nothing here checks for null.
const PlayerProperty& Me() { return *GameData::Inst().m_playerProperty; }

void SetDestination(TransSceneReq& request, Vec3 point) {
  Vector3PB& destination = request.mutable_dstPos();
  destination.set_x(point.x);
  destination.set_y(point.y);
  destination.set_z(point.z);
}

// The scene record holds no camp, so each born point is looked up by id in the config table. The
// first match wins; points without a row are skipped, and null means that none fits.
Ptr<Jborn> BornOfCamp(const SceneJsonItem& map, int camp) {
  return map.born.Find([&](const Ptr<Jborn>& born) {
    const Row<TeleportBornConfig> row = ConfigMgr::GetTeleportBornCfg(born->id);
    return row && row->camp == camp;
  });
}

// A teleporter is judged by the map that it stands on.
Row<MapMapConfig> MapToDownload(int tId, TransferType type) {
  // Any missing row gives null, which onChanegScene takes as a refusal before anything is sent.
  if (type != TransferType::TransPoint) return ConfigMgr::GetMapMapCfg(tId);
  const Row<TeleportTeleportConfig> teleporter = ConfigMgr::GetTeleportTeleportCfg(tId);
  return teleporter ? ConfigMgr::GetMapMapCfg(teleporter->belongToSceneID) : nullptr;
}

}  // namespace

// True means that the attempt was accepted, not that a request went out: it also comes back while
// the download question is open or when the guild check refuses. False means a zero id or, with
// `check`, a blocked duplicate.
bool SceneMgr::TrySendToChange(int tId, TransferType type, Vec3 dspoint, bool check) {
  if (tId == 0 || (check && IsDuplicateMsg(true, tId))) return false;
  // The player stops before the outcome is known, so a refusal further down still ends the walk.
  ActorMoveMgr::Inst().StopMove(ActorMgr::Inst().GetPlayerMain(), true, true, true);
  // The wait clock starts only for a request that counts as sent; otherwise hasSendCMD would
  // report a transfer that nobody asked for.
  if (onChanegScene(tId, type, dspoint)) sendCMDTime = Clock::RealTime();
  return true;
}

bool SceneMgr::TrySendToChange(Vec3 point) {
  return TrySendToChange(mapConfig->mapId, TransferType::Route, point, true);
}

bool SceneMgr::TrySendToChange(int sceneid, Vec3 point, bool chk) {
  return TrySendToChange(sceneid, TransferType::Free, point, chk);
}

// The id is a teleporter's and not a map's. The zero point makes GetTransSceneReq leave the
// destination out, and the duplicate check is skipped.
bool SceneMgr::TrytoByTele(int teleporterId) {
  return TrySendToChange(teleporterId, TransferType::TransPoint, kZero, false);
}

bool SceneMgr::TryToSceneBorn(int toSceneId, TransferType type, bool usetype) {
  const Ptr<SceneJsonItem> map = SceneJsonMgr::Inst().getScene(toSceneId);
  // The own camp's born point comes first, then one open to camp 0. With neither, `usetype`
  // decides whether to go on with the points of SceneLogic or to give up.
  Ptr<Jborn> born = BornOfCamp(*map, Me().campID());
  if (!born) born = BornOfCamp(*map, kAnyCamp);
  if (born) return TrySendToChange(toSceneId, type, sjo::asVector3(born->pos), true);
  if (!usetype) return false;

  SceneLogic& points = SceneLogic::Inst();
  Vec3 point = kZero;
  if (!points.getPoint(toSceneId, point) && !points.getPoint(kFallbackMap, point)) return false;
  return TrySendToChange(toSceneId, type, point, true);
}

bool SceneMgr::TryToByArea(int areaid, bool chk) {
  const Ptr<PlacedArea> area = SceneJsonMgr::Inst().GetArea(areaid);
  return area && TrySendToChange(area->conf->belongToSceneID, sjo::asVector3(area->data->point.First()), chk);
}

// Returns the NPC so that the caller knows whom the player was sent to, or null if none was found
// or TrySendToChange refused. `kOwnCamp` stands for the player's camp.
Ptr<PlacedNpc> SceneMgr::TryTobyNpc(int sceneid, int camp) {
  const Ptr<PlacedNpc> npc = SceneJsonMgr::Inst().GetTeleNPC(sceneid, camp == kOwnCamp ? Me().campID() : camp);
  return npc && TrySendToChange(sceneid, sjo::asVector3(npc->data->near), true) ? npc : nullptr;
}

// Sends directly, past the duplicate, download, team and guild checks, and does not start the wait
// clock. The result is false although the request has gone out.
bool SceneMgr::TryToNearestTransitPoint(int targetMapId, TransferType type, Vec3 point) {
  GameNetWork::Inst().SendDataToLogicServer(GetTransSceneReq(targetMapId, type, point));
  return false;
}

void SceneMgr::loadByUnAsset() {
  Vec3 point = kZero;
  SceneLogic::Inst().getPoint(kFallbackMap, point);
  TransSceneReq request = GetTransSceneReq(kFallbackMap, TransferType::Force, point);
  // Written a second time because GetTransSceneReq drops a point near zero, while this request
  // must carry a destination in every case.
  SetDestination(request, point);
  GameNetWork::Inst().SendDataToLogicServer(ClientToServerCmd::CLIENT_TO_LOGIC_SCENE_LOAD_SUCCESS);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// True if the request went out, or was the team's to send.
bool SceneMgr::onChanegScene(int tId, TransferType type, Vec3 dspoint) {
  // The size is checked against the map that this row names. A size below 1 counts as nothing to
  // download, and the request goes on at once.
  const Row<MapMapConfig> map = MapToDownload(tId, type);
  if (!map) return false;
  if (ABResMgr::inst->get_scene_download_size(map->mapResources) < 1) return realChangeScene(tId, type, dspoint);

  // The gate stays shut while the player is being asked.
  if (!NetX::canSend(NetX::c_mapchange)) return false;
  // Closes the gate until the answer comes, so that a second attempt in the meantime is dropped
  // instead of asking the player twice.
  NetX::send(NetX::c_mapchange);
  const auto answered = [=, this](bool goOn) {
    // Opened on a refusal too, or no later transfer that needs a download could ask again.
    NetX::send_cb(NetX::c_mapchange);
    // The call that asked has already returned false to TrySendToChange, which therefore left the
    // clock alone; it is started here once the request is out.
    if (goOn && realChangeScene(tId, type, dspoint)) sendCMDTime = Clock::RealTime();
  };
  SubPackageMgr::Inst().Check3G({this, answered});
  return false;
}

bool SceneMgr::realChangeScene(int tId, TransferType type, Vec3 dspoint) {
  TeamFollowMgr& team = TeamFollowMgr::Inst();
  const bool leads = team.IsTeamLeaderFollow();
  // A follower sends nothing, since the leader's request carries the team. True still starts the
  // wait clock, and the guild message is not shown.
  if (!leads && team.IsInTeamMemFollow()) return true;
  if (!canToByGuild(tId, type, kMsgNeedsGuild)) return false;

  if (leads) {
    team.SendSceneChange(tId, type, dspoint);
  } else {
    GameNetWork::Inst().SendDataToLogicServer(GetTransSceneReq(tId, type, dspoint));
    Log::Info("Asked to be carried by {0}, kind {1:D}, to ({2}, {3}, {4})", tId, type, dspoint.x, dspoint.y, dspoint.z);
  }
  return true;
}

// The destination is optional: a point approximately at zero is left unset. A caller that really
// means the origin has to set it afterwards, as loadByUnAsset does.
TransSceneReq SceneMgr::GetTransSceneReq(int tId, TransferType type, Vec3 dspoint) {
  TransSceneReq request;
  request.set_typeId(static_cast<uint32_t>(type));
  request.set_instanceId(tId);
  if (!Approximately(dspoint, kZero)) SetDestination(request, dspoint);
  return request;
}

// Judges a teleporter by where it leads, unlike MapToDownload, which takes the map it stands on.
// Any other id, or a teleporter without a row, is compared as a map id. A `msgId` of 0 makes the
// test silent.
bool SceneMgr::canToByGuild(int tId, TransferType type, int msgId) const {
  const auto teleporter = type == TransferType::TransPoint ? ConfigMgr::GetTeleportTeleportCfg(tId) : nullptr;
  const int destination = teleporter ? teleporter->toSceneID : tId;
  if (destination != kGuildMap || Me().unionID() != 0) return true;
  if (msgId > 0) AlertMgr::Inst().ShowMsg(msgId);
  return false;
}

// True blocks the transfer and also resets the player's action, so this is no mere query. The
// current map and any id found in the teleporter table pass.
bool SceneMgr::IsDuplicateMsg(bool isShowmsg, int tId) {
  if (!IsDuplicate() || tId == m_sceneID || ConfigMgr::GetTeleportTeleportCfg(tId)) return false;
  if (isShowmsg && std::ranges::count(kExplainingInstances, m_sceneID) > 0) {
    AlertMgr::Inst().ShowMsg(kMsgCannotLeaveInstance);
  }
  PlayerAction::Reset(false);
  return true;
}

// Polling has effects: it expires the wait and shows the message. For a request sent at 100, a
// call at 101.5 is silent and one at 102.5 shows the message, as does every later call until the
// timeout. The call that finds the timeout exceeded clears the clock and returns false.
bool SceneMgr::hasSendCMD() {
  if (sendCMDTime <= 0) return false;
  const double waited = Clock::RealTime() - sendCMDTime;
  if (waited > mapChangeTimeOut) sendCMDTime = 0;
  if (waited > kPatienceSeconds) AlertMgr::Inst().ShowMsg(kMsgTransferIsSlow);
  return sendCMDTime > 0;
}

// The order matters: while the map is loading, hasSendCMD is not reached, so this call neither
// shows the slow message nor expires the wait.
bool SceneMgr::isTranSceneCompleteAndNotSendCmd() { return IsLoadComplete() && !hasSendCMD(); }

const List<Ptr<PlacedArea>>& SceneMgr::TeleArea() {
  // Filtered on first use and then kept, so the list has to be emptied when `areas` changes. If no
  // area qualifies, it is filtered again on each call.
  if (teleArea.IsEmpty()) {
    teleArea = areas.Where([](const Ptr<PlacedArea>& area) { return area->conf->UsefulArea == 0; });
  }
  return teleArea;
}

bool SceneMgr::IsInTeleportableArea(Vec3 pt) {
  return TeleArea().Exists([&](const Ptr<PlacedArea>& area) { return AreaUtils::isInArea(area, pt); });
}

bool SceneMgr::IsAroundTele(const Ptr<PlacedTeleporter>& teleporter, Vec3 pt) {
  const TeleportTeleportConfig& row = *teleporter->conf;
  // The position comes as a list of numbers, and asVector3 is reached only when the list has
  // exactly as many as a vector.
  if (row.UsefulArea == 0 || teleporter->data->pos.Count() != Vec3::length()) return false;
  // Compares squares and so needs no root. With a range of 3 the limit is 9, and a point exactly 3
  // away is already outside.
  return SqrLength(Flat(sjo::asVector3(teleporter->data->pos) - pt)) < row.trigRange * row.trigRange;
}

bool SceneMgr::IsAroundAnyTele(Vec3 pt) const {
  return json && json->teleporter.Exists([&](const Ptr<Jteleporter>& record) {
    const Ptr<PlacedTeleporter> teleporter = SceneJsonMgr::Inst().GetTele(record->id);
    return teleporter && IsAroundTele(teleporter, pt);
  });
}

// Takes the first draw that is clear of the teleporters and more than 5 from the player. After
// five failures the last draw is returned all the same, so callers cannot count on either
// condition. Without areas it is the player's own position.
Vec3 SceneMgr::GetRandomPoint() {
  const List<Ptr<PlacedArea>>& choices = TeleArea();
  const Vec3 player = Me().position;
  Vec3 point = player;
  for (int draw = 0; draw < kRandomDraws && !choices.IsEmpty(); ++draw) {
    // Of several areas, the last is never drawn.
    point = AreaUtils::randInArea(choices[Random::Range(0, choices.Count() - 1)]);
    if (!IsAroundAnyTele(point) && Distance(point, player) > kLeastRandomJump) break;
  }
  return point;
}

}  // namespace kelm
