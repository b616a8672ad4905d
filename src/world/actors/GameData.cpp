/*
 * Keeps the main player's state on the client and passes its changes on. updateArea compares the
 * areas around an actor's position with those entered earlier, hands the differences to EnterArea
 * and LeaveArea, then derives the safe flag from what remains. The area lists and safety flags are
 * static, so nested updates share them. Requests for points and fame rewards only send; a reward
 * becomes claimed when the answer reaches OnFameRewardRsp.
 */
#include "world/actors/GameData.h"

#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/skills/SkillData.h"
#include "config/tables/Area.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/PlotAnimation.h"
#include "features/guides/SceneGuideMgr.h"
#include "features/guild/GuildActivity.h"
#include "features/instances/InstanceMgr.h"
#include "features/team/UITeamMgr.h"
#include "hud/RedpointMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/World.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/FameData.h"
#include "world/actors/Player.h"
#include "world/actors/RedPlayerData.h"
#include "world/scene/SceneLogic.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kMsgNowSafe = 100559;
constexpr int kMsgNowUnsafe = 100560;
// An area's `safeAreaType` is this for everybody, or this plus the one camp that it shelters.
constexpr int kSafeForAll = 1;

// Erases the zero entries from the caller's own list before copying it into the request. `total`
// goes out as given and is not summed from the entries.
void SendPoints(ClientToServerCmd command, uint32_t total, List<Attr>& attrs) {
  attrs.RemoveIf([](const Attr& attr) { return attr.Attrvalue() == 0; });
  AttrPoint request;
  request.set_APoint(total);
  request.PlayerAttrs() = attrs;
  GameNetWork::Inst().SendDataToLogicServer(command, request);
}

}  // namespace

GameData::GameData()
    : m_playerProperty(New<PlayerProperty>()),
      m_playerSkillData(New<SkillData>()),
      m_redPlayerData(New<RedPlayerData>()) {}

Ref<Player> GameData::player() { return ActorMgr::Inst().GetPlayerMain(); }

Ptr<PlayerProperty> GameData::playerProperty() { return Inst().m_playerProperty; }

void GameData::StopAllAction() {
  player()->set_AutoFight(false);
  PlayerAction::Stop_mapfind(true, true);
  UITeamMgr::Inst().CancelTeamLeaderFollow();
  AutoFightSetMgr::Inst().StopAutoFight();
  // Asked only while the record says that the player follows, so stopping outside a follow sends
  // no such request.
  if (m_playerProperty->isTeamFollow()) UITeamMgr::Inst().RequestTeamEnsureFollow(false);
  MainTipsMgr::Inst().Break();
}

void GameData::OnPlayerRelive() { onPlayerRelive(); }

// In an arena bout or a duel the only other player is the rival, whom the player fights: a limit of others drawn,
// which the slow game's optimising may set to none, must not leave the rival a name plate only.
bool GameData::needShowModel(uint64_t id) {
  const InstanceMgr& instances = InstanceMgr::Inst();
  return UITeamMgr::Inst().TeamInfoLib()->GetItemByID(id) || Inst().m_redPlayerData->Find(id) ||
         instances.IsArenaInstance() || instances.IsCompeteInstance();
}

DateTime GameData::CurDateTime() const { return ServerClock::CurDateTime(); }

uint32_t GameData::CurTime() const { return ServerClock::CurTime(); }

uint64_t GameData::CurMilliTime() const { return ServerClock::CurMilliTime(); }

int GameData::CreatedDays() const {
  const DateTime created = Utility::getDateTimeFromTime(static_cast<uint32_t>(m_playerProperty->createTime));
  return (CurDateTime() - created).Days() + 1;
}

std::string GameData::GetZoneString(ZoneStringType stringType) const {
  if (stringType == ZoneStringType::All) return "Time(UCT+8):";
  if (stringType == ZoneStringType::UCT) return "(UCT+8):";
  return "";
}

// A listener may move the player, which starts another update inside this one. Hence the walks by checked index.
void GameData::updateArea(const Ref<Actor>& a, bool useInstance) {
  // These two lists describe one update only. A nested update empties and refills them, and
  // area_temp as well.
  playerOutArea.Clear();
  playerInArea.Clear();
  SceneMgr::Inst().GetInArea(a->GetPosition(), area_temp, playerProperty()->plane_id);

  bool enteredAny = false;
  // A nested update may have shrunk area_temp, so an index can be past its end and the null check
  // skips it. An area that the nested update has already entered is found in playerOnArea and is
  // not entered twice.
  for (int i = area_temp.Count() - 1; i >= 0; --i) {
    const Ptr<PlacedArea> area = area_temp.GetOr(i);
    if (!area || playerOnArea.Contains(area)) continue;
    enteredAny = true;
    EnterArea(area, useInstance);
  }
  // LeaveArea removes from the list being walked. Going backwards, a removal shifts only entries
  // that were already visited. Leaving comes after entering, so where two areas meet, listeners to
  // the entry still find the player in the old one.
  for (int i = playerOnArea.Count() - 1; i >= 0; --i) {
    const Ptr<PlacedArea> area = playerOnArea.GetOr(i);
    if (area && !area_temp.Contains(area)) LeaveArea(area);
  }

  // Once per update, however many areas were entered.
  if (enteredAny) {
    NewGuideManager::Instance().CheckMapZoneTrigger();
    BagOperateDataMgr::Inst().EnterAreaAddTips();
  }
  // Judged only after both walks. Stepping from one safe area straight into another therefore
  // never counts as unsafe in between.
  set_inSafe(StandsSafe());
}

// Both lists are filled before anyone is told, so a listener that asks isInArea gets true for this
// area.
void GameData::EnterArea(const Ptr<PlacedArea>& area, bool useInstance) {
  const int id = area->conf->id;
  playerInArea.Add(area);
  playerOnArea.Add(area);
  SceneGuideMgr::Inst().GetIntoNewArea();
  SceneLogic::Inst().TryOpen(area);
  if (useInstance) InstanceMgr::Inst().EnterArea(area);
  inAreaAction.dispatch(id, area);
  PlotAnimation::Inst().FilterOutEnterZone(id);
  PlotAnimation::Inst().FilterOutAccessTaskAndEnterZone(id);
  GuildActivity::Instance().ActivityLostCitySendZone(id);
  PlayerAction::action(enumPlayerAction::areain, id, 0, 0);
}

// The area is off playerOnArea before the listeners hear of it. `area` must not refer to an
// element of that list, which Remove would take away under it; updateArea passes its own Ptr.
void GameData::LeaveArea(const Ptr<PlacedArea>& area) {
  const int id = area->conf->id;
  playerOutArea.Add(area);
  playerOnArea.Remove(area);
  outAreaAction.dispatch(id, area);
  PlayerAction::action(enumPlayerAction::areaout, id, 0, 0);
}

// A safe map shelters everybody, whatever the areas say. Otherwise one fitting area is enough:
// type 1 fits every camp, type 3 fits only camp 2, since 1 + 2 = 3.
bool GameData::StandsSafe() {
  if (SceneMgr::Inst().IsSafeMap()) return true;
  const int camp = static_cast<int>(playerProperty()->campID());
  return playerOnArea.Exists([camp](const Ptr<PlacedArea>& area) {
    return area->conf->safeAreaType == kSafeForAll || area->conf->safeAreaType == kSafeForAll + camp;
  });
}

// The flag changes at once even when the map is hidden; only the message waits for AnnounceSafety.
void GameData::set_inSafe(bool safe) {
  _insafe = safe;
  if (SceneMgr::Inst().IsShown()) AnnounceSafety();
}

void GameData::AnnounceSafety() {
  // The exchange records what is being said and yields what was said last. If the player was told
  // "safe" and turns unsafe and safe again behind the loading screen, both values are true and
  // nothing is shown.
  if (std::exchange(m_saidSafe, _insafe) != _insafe) AlertMgr::Inst().ShowMsg(_insafe ? kMsgNowSafe : kMsgNowUnsafe);
}

List<int> GameData::GetPlayerOnAreaId() {
  List<int> ids;
  for (const Ptr<PlacedArea>& area : playerOnArea) ids.Add(area->conf->id);
  return ids;
}

bool GameData::isInArea(int areaId) {
  return playerOnArea.Exists([areaId](const Ptr<PlacedArea>& area) { return area->conf->id == areaId; });
}

bool GameData::HasAttPoint() const { return m_playerProperty->GetAttr(PlayerAttr::P_ATTR_POINT) != 0; }

void GameData::RequestAttriPoint(uint32_t attrCount, List<Attr>& attrs) {
  SendPoints(ClientToServerCmd::CLIENT_TO_LOGIC_PLAYER_ATRR_POINT, attrCount, attrs);
}

void GameData::RequestWashAttriPoint(uint32_t attrNum, List<Attr>& washAttrs) {
  SendPoints(ClientToServerCmd::CLIENT_TO_LOGIC_PLAYER_ATRR_CLEAR_POINT, attrNum, washAttrs);
}

// Unlike the two requests above, this one sends the list whole, zero entries included.
void GameData::RequestAutoAttriPoint(uint32_t attrAutoSet, const List<Attr>& autoAttrs) {
  AutoAttrPoint request;
  request.set_setAuto(attrAutoSet);
  request.AutoAttrs() = autoAttrs;
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// Empty until InitFameData has run, which lets UpdateFameData be called earlier without effect.
List<Ptr<FameRewardData>> GameData::FameRewards() const {
  return fameData ? fameData->rewards : List<Ptr<FameRewardData>>();
}

uint32_t GameData::FamePoint() const { return m_playerProperty->GetAttr(PlayerAttr::P_MISSION_PRESTIGE); }

// Replaces all the entries, so whoever listened to OnStateChange of the old ones must connect to
// the new.
void GameData::InitFameData(const List<uint32_t>& rewards) {
  fameData = New<FameData>(rewards);
  UpdateFameData();
}

// Only Unmet entries move on, so a claimed one never becomes claimable again and each gives its
// notice once. If fame rises from 90 to 160, rewards at 100 and 150 add two notices, and a second
// call adds none.
void GameData::UpdateFameData() {
  for (const Ptr<FameRewardData>& reward : FameRewards()) {
    if (reward->state() != FameRewardState::Unmet || !reward->IsReached()) continue;
    reward->set_state(FameRewardState::Claimable);
    RedpointMgr::Inst().AddNotice(RedpointType::Fame);
  }
}

void GameData::ReqFameReward(int id) {
  FetchMissionPrestigeReq request;
  request.set_fetch_id(id);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void GameData::OnFameRewardRsp(const FetchMissionPrestigeRsp& rsp) {
  if (fameData) fameData->SetRewardState(rsp.fetch_id());
}

// The full list replaces what was known, and entries not flagged as unlocked are dropped.
// onFuncUnlock stays silent here.
void GameData::RevFuncUnlockInfo(const FunctionUnlockInfo& rsp) {
  unlockData.Clear();
  for (const FunctionUnlockData& function : rsp.unlockInfo()) {
    if (function.isUnlock()) unlockData.Add(static_cast<int>(function.functionId()));
  }
}

// Added before the signal, so that listeners who ask IsUnlocked already get true.
void GameData::RevFuncUnlock(const FunctionUnlockNotify& rsp) {
  unlockData.Add(static_cast<int>(rsp.data().functionId()));
  onFuncUnlock();
}

bool GameData::IsUnlocked(int type) const { return unlockData.Contains(type); }

}  // namespace kelm
