// NetActor's share for the main player: its entry into the world, and its equipment.
#include "app/ModuleList.h"
#include "base/Checked.h"
#include "combat/autofight/BottleSetData.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/UISkillMgr.h"
#include "core/GlobalSettings.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Clock.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/activities/SevenDaysActivityMgr.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampMgr.h"
#include "features/chat/broadcast/RumorMgr.h"
#include "features/emblems/UIAchievementMgr.h"
#include "features/emblems/UIGodshipMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "features/guides/GuideMgr.h"
#include "features/guides/PlotAnimation.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/guild/totems/GuildTotemMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/bosses/WorldBossMgr.h"
#include "features/instances/ladder/SingleChallengeMgr.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/mail/MailMgr.h"
#include "features/mounts/compass/CompassMgr.h"
#include "features/mounts/fashion/DressPropertiesMgr.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "features/social/SocialMgr.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/UIMallMgr.h"
#include "features/welfare/LoginSysNotify.h"
#include "features/welfare/WelfareData.h"
#include "hud/GainTipsMgr.h"
#include "login/LogicProcessor.h"
#include "login/LoginMgr.h"
#include "login/notifications/LocalPushMgr.h"
#include "login/payment/ChargeMgr.h"
#include "login/sdk/Channel.h"
#include "login/sdk/SDKService.h"
#include "login/sharing/ShareMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Bag.h"
#include "protocol/Enums.h"
#include "update/SubPackageMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NetActor.h"
#include "world/actors/Player.h"
#include "world/actors/sync/SceneProto.h"
#include "world/scene/SceneMgr.h"

namespace kelm::NetActor {
namespace {

constexpr float kEquipmentPatience = 10;  // Seconds.
constexpr int kKillingActivityMaps[] = {530200001, 530200009};
constexpr int kFirstMallPage = 0;
constexpr int kAllActivities = 0;

// Complains if the equipment never comes, because the rest of the entry waits for it.
Ref<TimeUnit> testcallback;

// Called by the request, the reply and the timer itself. Before the first request there is no
// timer, and nothing happens.
void StopWatchdog() {
  if (testcallback) GameTimer::Inst().FreeTimer(testcallback);
}

void StampLogin(LoginMgr::Moment moment) { LoginMgr::Inst().allLastTime[moment] = ServerClock::CurTime(); }

// A feature that fails must not keep the others, or the player, out of the world.
void RunEach(std::initializer_list<std::function<void()>> steps) {
  // The steps run in the order given and are done before this returns, which is why they may
  // capture the caller's locals by reference.
  for (const auto& step : steps) Guarded("entering the world", step);
}

void FillRecord(const PlayerClientInfo& info, PlayerProperty& record) {
  record.id = info.playerId();
  record.name = info.playername();
  record.mapId = info.mapId();
  record.pkModeId = info.pk_mode();
  record.pkKillingValue = info.pk_killing_value();
  record.plane_id = info.planeid();
  record.createTime = info.createTime();
  // A time of 0 leaves the clock as it is.
  if (info.currenttime() != 0) ServerClock::Synchronize(static_cast<double>(info.currenttime()));
  // Comes after the synchronisation, because the stamp is read from the server clock that the line
  // above has just set.
  StampLogin(LoginMgr::kPlayerInfoReceived);
  record.SetAttrs(info.playerAttrs(), info.playerAttrs64());
  record.SetFacadeProto_Property(info.has_facade() ? info.facade() : CharFacadeProto(), false);
}

// Any state but reviving and dead, including values that the enumeration doesn't know, ends in
// idle.
void TakeState(Actor& player, CreatureState state) {
  if (state == CreatureState::state_relive) {
    player.ToReLive();
  } else if (state == CreatureState::State_dead) {
    player.ToDead();
  } else {
    player.ToIdle();
  }
}

// A channel that doesn't want full reports gets the short one and nothing else. For the others, a
// role that the role library doesn't know counts as new and is reported as created before it is
// reported as entering; a known role is only reported as entering.
void ReportRole(uint64_t id) {
  LoginMgr& login = LoginMgr::Inst();
  if (!Channel::WantsFullRoleReports()) return login.SDKInfoChg();
  if (!login.RoleLibrary()->GetRoleData(id)) login.ZUVUzuduvOzud_360("createRole");
  login.ZUVUzuduvOzud_360("enterServer");
}

void FillGameData(const PlayerClientInfo& info) {
  GameData& data = GameData::Inst();
  data.InitFameData(info.fetch_mission_pretige());
  // Without unlock information a default message is passed on, so the call is made on every entry.
  data.RevFuncUnlockInfo(info.has_unlockInfo() ? info.unlockInfo() : FunctionUnlockInfo());
  data.ykCount = info.ykCount();
}

// Sends the player to the map that the server names, unless the current scene's id is below the
// login map's or is that very map. In the second case, as after a short loss of connection, the
// position stays untouched too.
void GoToMap(const PlayerClientInfo& info) {
  SceneMgr& scene = SceneMgr::Inst();
  const int mapId = static_cast<int>(info.mapId());
  if (scene.m_sceneID < SceneMgr::kLoginMap || scene.m_sceneID == mapId) return;
  const Vec3 place(info.posX(), info.posY(), info.posZ());
  // An implausible place is ignored, but the map is loaded all the same. The position is set
  // before the loading starts, because Player::onSceneLoadComplete looks for the ground at the
  // position stored by then.
  if (SceneProto::IsPlausible(place, info.playerId())) GameData::player()->SetPosition(place);
  scene.LoadScene(mapId, true);
}

// Replaces the whole content: the old items go to the cache, then each entry becomes a new item in
// the order received. An empty list therefore leaves the library empty. `slots` is null for god
// equipment.
void Refill(BagLibrary& library, const List<ItemProtoInfo>& items, const Ptr<EquipSlotLibrary>& slots) {
  library.ClearAllToCache();
  for (const ItemProtoInfo& item : items) library.NewItemToEnd<EquipItem>()->InitNetData(item, true, slots);
}

// Applies one entry, found by its `index`: a count of 0 removes the item, an unknown index adds
// one, and a known one is overwritten in place. Removing an item that isn't there does nothing.
void UpdateWornItem(BagLibrary& library, const ItemProtoInfo& update, const Ptr<EquipSlotLibrary>& slots) {
  const Ptr<EquipItem> worn = As<EquipItem>(library.GetItemByGid(update.index()));
  if (update.item_num() == 0) {
    if (worn) library.RemoveToCache(worn);
  } else if (!worn) {
    library.NewItemToEnd<EquipItem>()->InitNetData(update, true, slots);
  } else {
    // Read before InitNetData, which overwrites the item's own value.
    const int oldBreaks = worn->breakNum;
    worn->InitNetData(update, true, slots);
    // Offers sharing only for a rise from a value above the start: 2 to 3 counts, while 0 to 1 and
    // 3 to 3 don't.
    if (oldBreaks != 0 && worn->breakNum > oldBreaks) ShareMgr::Inst().ShareRefine(worn);
  }
}

void AnnounceEquipment(PlayerProperty& record) {
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Info_Update, Share(&record));
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Equip_Update, Share(&record));
}

// The second wave of requests, sent once the equipment is stored. Each stands in a step of its
// own, so one that fails costs only its own data.
void RequestInitialData(const PlayerProperty& record) {
  // Read while the flag still stands; GetPlayerEquipRes clears it right after this function
  // returns.
  const bool isReconnection = LoginMgr::Inst().IsReConnected;
  RunEach({
      [] { DressPropertiesMgr::Inst().IniteData(); },
      [] { BagMgr::Inst().RequestBagData(); },
      [] { BagMgr::Inst().RequestBagCool(); },
      [] { UIGodshipMgr::Inst().RequestGodshipData(); },
      [] { CompassMgr::Inst().RequestCompassData(); },
      [] { UISkillMgr::Inst().InitSkillData(); },
      [] { UIAchievementMgr::Inst().RequestAchiementData(); },
      [] { UIMallMgr::Inst().RequsetMallData(kFirstMallPage); },
      [] { UIMallMgr::Inst().GetWelfareMallDateAtInit(); },
      [] { LifeSkillMgr::Inst().RequestCollectSkillInfo(); },
      [] { SocialMgr::Inst().RelationInfoRequest(SocialGroupType::Friend); },
      [] { SocialMgr::Inst().RelationInfoRequest(SocialGroupType::BlackList); },
      [] { SocialMgr::Inst().RequestOffline(); },
      [] { MailMgr::Inst().RequestMailItemList(); },
      [] { SocialMgr::Inst().ApplyListRequset(); },
      [] { CampMgr::Inst().CampBaseInfoRequest(); },
      [] { UITeamMgr::Inst().RequestTeamInfoList(); },
      [] { TreasureMgr::Inst().TreasureActiveInfoRequest(); },
      [] { EscortMgr::Inst().RequestEscortAllInfo(); },
      [] { GeneralActivityMgr::Inst().RequestActivityInfo(); },
      [] { LifeSkillMgr::Inst().RequestMakeSkillInfo(); },
      [] { LifeSkillMgr::Inst().RequestFightAttrInfo(); },
      [] { WorldBossMgr::Inst().RequestBossInfo(); },
      [] { ActivityMgr::Inst().RequestActivityInfo(kAllActivities); },
      [] { GainTipsMgr::Inst().Init(); },
      [] { RumorMgr::Inst().Init(); },
      [] { TrackerMgr::Inst().RequestAllOperate(); },
      [] {
        for (const int map : kKillingActivityMaps) ActivityMgr::Inst().RequestKillingMapInfo(map);
      },
      [] { WelfareData::Instance().OnlineGiftInfoReq(); },
      [] { BottleSetData::Inst().Init(); },
      [&] {
        // The login notices are asked for on a fresh entry only, not again after a reconnection.
        if (!isReconnection) LoginSysNotify::Inst().SysNotifyReq();
      },
      [] { SevenDaysActivityMgr::Inst().RequestDaysInfo(); },
      [&] {
        // A union id of 0 asks for no totems.
        if (record.unionID() != 0) GuildTotemMgr::Inst().RequestPlayerTotem();
      },
      [] { InstanceMgr::Inst().RequestInstanceInfo(); },
  });
}

}  // namespace

// The first half of the entry: it fills the record, sets the player's state and sends the
// equipment request. Most other data is requested only when GetPlayerEquipRes has stored the
// reply.
void SetPlayerClientInfo(const PlayerClientInfo& info, PlayerProperty& record, SkillData& skills) {
  LoginMgr& login = LoginMgr::Inst();
  // Kept in a local for the steps below. The flag itself must stay set beyond this function,
  // because RequestInitialData reads it when the equipment arrives.
  const bool isReconnection = login.IsReConnected;
  if (isReconnection) ModuleList::ReConnect();
  // Only logged: the entry goes on with id 0.
  if (info.playerId() == 0) Log::Error("The own hero came with id 0");
  LogicProcessor::Inst().cid = info.playerId();

  // A reconnection goes on with the same role; any other entry starts from nothing, so that no piece, attribute or
  // look of the role before reaches this one.
  if (!isReconnection) record.Reset();
  // The order matters. The record is filled first, because ReportRole takes its id and Update
  // makes it known. If filling fails, the later steps still run, with whatever the record holds by
  // then. GetPlayerEquip comes before GoToMap, so the request is out before a map starts to load.
  RunEach({
      [&] { FillRecord(info, record); },
      [&] { TakeState(*GameData::player(), static_cast<CreatureState>(info.curstate())); },
      [&] { login.EnterWorldRetn(); },
      [&] { skills.SetSkillList(info.skills()); },
      [&] { GuideMgr::Inst().readData(info.strGuidelines()); },
      [&] { PlotAnimation::Inst().AnalysisPlot(info.strPlot()); },
      [] { TaskMgr::reqStatus = 0; },
      [&] { ReportRole(record.id); },
      [&] { record.Update(); },
      [] { LocalPushMgr::Inst().PushNotice(); },
      GetPlayerEquip,
      [] { SDKService::Instance().LoginReceiptCheck(); },
      [] { ChargeMgr::Inst().RequestBalance(); },
      [&] { FillGameData(info); },
      [&] { GoToMap(info); },
      [&] { login.isRelogin = false; },
      [] { SubPackageMgr::Inst().PlayerFirstEnterScene(); },
      [&] {
        if (isReconnection) GameEvent::Inst().DispatchEvent(enumGameEvent::ReConnect);
      },
      [&] { GuildTotemMgr::Inst().SetTotemInfo(info); },
      [] { CampMgr::Inst().SetCampID(); },
      [] { SingleChallengeMgr::Inst().ReqLadderInfo(); },
      [] { SDKService::Instance().EnterGame(); },
  });
}

// Asks for the equipment and starts the watchdog. When the time runs out, this is only logged; the
// request is not sent again.
void GetPlayerEquip() {
  Log::Info("Send GetPlayerEquip");
  // Frees the timer of an earlier request, so asking twice doesn't leave two of them running.
  StopWatchdog();
  const auto complain = [] {
    // The timer is created with an interval as well as a delay, so it has to be freed here for the
    // complaint to come once.
    StopWatchdog();
    Log::Error("dont Get Player EquipData");
  };
  testcallback = GameTimer::Inst().CreateTimer(complain, kEquipmentPatience, kEquipmentPatience);
  GameNetWork::Inst().SendDataToLogicServer(PlayerEquipInfoReq());
}

// The second half of the entry. The watchdog goes first, so that slow work below can't make it
// complain about equipment that has arrived. The worn items are stored before the slots, which are
// given the filled library. The requests at the end are sent even if one of the storing steps has
// failed.
void GetPlayerEquipRes(const PlayerEquipInfoRet& reply, PlayerProperty& record) {
  StopWatchdog();
  StampLogin(LoginMgr::kEquipmentReceived);
  Log::Info("GetPlayerEquipRes");
  record.FashionDataInfo = reply.fashion_info();
  RunEach({
      [&] {
        FashionData::Instance().Init();
        FashionData::CurDipW = reply.weapon();
        FashionData::CurDipC = reply.clothes();
      },
      [&] {
        // An empty list leaves the god equipment as it is, whereas an empty list of worn equipment
        // clears that library.
        if (!reply.god_equip_info().IsEmpty()) Refill(*record.GEquipLib, reply.god_equip_info(), nullptr);
      },
      [&] { Refill(*record.equipLib, reply.equip_info(), record.equipSlotLib); },
      [&] { record.equipSlotLib->InitNetData(reply.equip_slot_info(), record.equipLib); },
  });
  RequestInitialData(record);
  // Cleared only now, when both halves of the entry have read it. Cleared earlier, a reconnection
  // would ask for the login notices again.
  LoginMgr::Inst().IsReConnected = false;
}

void PlayerEquipUpdateRet(const ProtoBuf::PlayerEquipUpdateRet& reply, PlayerProperty& record) {
  // Type 0 is the worn equipment, any other the god equipment, which has no slots to pass on.
  const bool isGodEquipment = reply.equip_type() != 0;
  BagLibrary& library = isGodEquipment ? *record.GEquipLib : *record.equipLib;
  const Ptr<EquipSlotLibrary> slots = isGodEquipment ? nullptr : record.equipSlotLib;
  for (const ItemProtoInfo& update : reply.update()) UpdateWornItem(library, update, slots);
  // Announced once after the whole batch, so listeners don't see it half applied.
  AnnounceEquipment(record);
}

// Takes items off by their slot number, from the worn equipment only. Slots that are empty are
// passed over, and the announcement is made even if nothing was removed.
void PlayerEquipDelNotifyRtn(const PlayerEquipDelNotify& notice, PlayerProperty& record) {
  for (const int slot : notice.pos()) {
    const Ptr<BagItem> worn = record.equipLib->GetItemByGid(slot);
    // Number 0 is never removed here, even if an item is found under it.
    if (worn && slot != 0) record.equipLib->RemoveToCache(worn);
  }
  AnnounceEquipment(record);
}

}  // namespace kelm::NetActor
