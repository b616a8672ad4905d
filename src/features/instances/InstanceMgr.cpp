/*
 * Runs the client's side of instances: it checks and sends requests, stores the replies and
 * announces changes through one shared event object. A door or window leads through
 * EnterInstanceFromArea to RequestEnterInstance, and InstanceEnterRetn then fills the state that
 * later notices update. Another part keeps the instance and group libraries and derives the
 * tower's floors from the table. The last part follows the monsters near the player and offers a
 * button for usable ones in range. Payload fields of the event must be set before Raise, which
 * sends it.
 */
#include "features/instances/InstanceMgr.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "combat/autofight/FightHelper.h"
#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "config/tables/Button.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Mall.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Skill.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Clock.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/ExploitShopTipsMgr.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/activities/PlagueWinResult.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampMgr.h"
#include "features/guides/Unlocks.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/war/GuildCombatMgr.h"
#include "features/guild/war/UIGuildCombatRelive.h"
#include "features/guild/windows/cloud/UICloudResult.h"
#include "features/instances/InstanceData.h"
#include "features/instances/InstanceDropLib.h"
#include "features/instances/InstanceGroupLibrary.h"
#include "features/instances/InstanceInviteLibrary.h"
#include "features/instances/InstanceLibrary.h"
#include "features/instances/InstanceResultData.h"
#include "features/instances/InstanceSceneDataLibrary.h"
#include "features/instances/arena/ArenaMgr.h"
#include "features/instances/ladder/SingleChallengeMgr.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/tracker/MainTrackDuplicate.h"
#include "features/team/FindTeamIwinParam.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/UIMallMgr.h"
#include "hud/loading/LoadingMgr.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "hud/prompts/MainTipsMgr.h"
#include "login/LogicProcessor.h"
#include "login/LoginMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Instances.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIAutoEffectMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/enumSceneSpriteType.h"
#include "world/presentation/GameSpritePool.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/blocks/BlockMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kMsgNoEntriesLeft = 100562;
constexpr int kMsgNotTheLeader = 100341;  // "only the leader ..."
constexpr int kMsgMembersBelowLevel = 100582;
constexpr int kMsgNeedsTeamOf = 101039;  // "xxx needs xxx players"
constexpr int kMsgEnterAlone = 101038;
constexpr int kMsgLeaveInstance = 100273;
constexpr int kMsgMemberLacksEntries = 100724;
constexpr int kMsgMemberBanished = 100769;
constexpr int kSoundWin = 580140304;
constexpr int kSoundLoss = 580140305;
constexpr int kFindTeamUnlock = 640124001;
constexpr int kExitAreaSubType = 8;
constexpr int kCoolDownMonster = 5;  // `parentType` of monsters whose use cools down
constexpr int kMsgMonsterCoolsDown = 100290;
constexpr int kTowerGroupType = 61;
constexpr int kPaidReliveGroup = 2;  // `reliveTpye` of groups that relive through the guild-war window
constexpr int kMultiUiEnterType = 3;
// A wall test of arenas and challenges: the walls drop at once when the fight began within this window.
constexpr uint32_t kWallsPastSeconds = 180;
constexpr uint32_t kWallsAheadSeconds = 10;

bool IsTeamGroupType(int groupType) { return groupType == 2 || groupType == 31 || groupType == 64; }

// An unknown instance gives 0, which might also be asked for as a type, so IsDuplicateType tests
// for the row as well.
int DuplicateTypeOf(int instanceId) {
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(instanceId);
  return row ? row->duplicateType : 0;
}

// Each member a notice names takes up its part of it; one the list lacks is skipped.
template <class Entries>
void UpdateMembers(InstanceCharInfoLibrary& members, const Entries& entries) {
  for (const auto& entry : entries) {
    if (const auto record = members.GetItemByID(entry.cid())) record->InitNetData(entry);
  }
}

// Where `id` is, or would go, in an ascending list.
std::vector<uint64_t>::iterator SortedPlace(std::vector<uint64_t>& ids, uint64_t id) {
  // In 3, 7, 9 the id 7 gives position 1, 8 gives 2 and 10 gives the end. Callers must therefore
  // test for the end before they compare the element, and may insert at the result without
  // breaking the order.
  size_t low = 0;
  size_t high = ids.size();
  while (low < high) {
    const size_t middle = (low + high) / 2;
    if (ids[middle] < id)
      low = middle + 1;
    else
      high = middle;
  }
  return ids.begin() + static_cast<std::ptrdiff_t>(low);
}

}  // namespace

// The libraries are made once here and later emptied, not replaced, whereas m_ResultData is
// dropped at each entry. The kelm:: in front of the type names is needed where the class has an
// accessor of the same name, which would otherwise be found first.
InstanceMgr::InstanceMgr()
    : m_instanceLibrary(New<kelm::InstanceLibrary>()),
      m_instanceGroupLibrary(New<kelm::InstanceGroupLibrary>()),
      sceneDataLib(New<InstanceSceneDataLibrary>()),
      charInfoLib(New<InstanceCharInfoLibrary>()),
      inviteLib(New<InstanceInviteLibrary>()),
      dropLib(New<InstanceDropLib>()),
      instanceTmp(New<InstanceItem>()),
      m_instanceData(New<InstanceData>()),
      mainBtnTipsParam(New<MainBtnTipsParam>()),
      m_ResultData(New<InstanceResultData>()) {}

InstanceMgr::~InstanceMgr() = default;

bool InstanceMgr::Init() {
  // Reads the duplicate table, so the configuration has to be loaded before Init.
  InitArea();
  return true;
}

bool InstanceMgr::Reset() {
  // The button ids go with the monsters, index for index.
  monsterEnterList.Clear();
  monsterButtonList.Clear();
  monstersInRange.clear();
  return true;
}

void InstanceMgr::Update() {}

bool InstanceMgr::UnInit() {
  instanceAreaList.Clear();
  inviteLib->ClearAllToCache();
  return true;
}

void InstanceMgr::Raise(InstanceRetnType type) {
  // The object is reused and this sets just the type. obj and subobj keep what an earlier notice
  // put there, so a listener may read them only for the types that fill them.
  instanceRetnObj->type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Instance, instanceRetnObj);
}

Ptr<InstanceItem> InstanceMgr::GetInstanceByID(int id) {
  if (const auto item = m_instanceLibrary->GetItemById(id)) return item;
  // An id the server did not list is answered with one shared item, marked locked. The result is
  // not null, but the next unknown id overwrites it, so a caller must not hold on to it.
  instanceTmp->InitToNew(id, false);
  return instanceTmp;
}

void InstanceMgr::ShowWindow(WinID id, const Ptr<IWinParam>& param) { UIMgr::Inst().Open(id, param); }

// Instance types.

bool InstanceMgr::IsDuplicateType(int type) const {
  // curInstanceId is set as soon as a request goes out. The scene test keeps the type checks false
  // until an instance scene is really up, and the row test rules out an unknown id.
  return SceneMgr::Inst().IsDuplicate() && DuplicateTypeOf(curInstanceId) == type &&
         ConfigMgr::GetDuplicateDuplicateCfg(curInstanceId);
}

bool InstanceMgr::IsArenaInstance() const { return IsDuplicateType(static_cast<int>(DuplicateType::Arena)); }
bool InstanceMgr::IsChallengeInstance() const { return IsDuplicateType(static_cast<int>(DuplicateType::Challenge)); }
bool InstanceMgr::IsCompeteInstance() const { return IsDuplicateType(static_cast<int>(DuplicateType::Compete)); }
bool InstanceMgr::IsNewRoleInstance() const { return IsDuplicateType(static_cast<int>(DuplicateType::NewRole)); }
bool InstanceMgr::IsLadderInstance() const { return IsDuplicateType(static_cast<int>(DuplicateType::SingleLadder)); }
bool InstanceMgr::IsGuildCombatInstance() const {
  return IsDuplicateType(static_cast<int>(DuplicateType::GuildCombat));
}
bool InstanceMgr::IsPlagueInstance() const { return IsDuplicateType(static_cast<int>(DuplicateType::Plague)); }

bool InstanceMgr::IsCloudTrain() const {
  // Goes by the id alone, without the scene test of the checks above, so it can be true from the
  // request on.
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(curInstanceId);
  return row && row->duplicateType == static_cast<int>(DuplicateType::CloudTrain);
}

bool InstanceMgr::IsMultiInstance() const { return instanceFlag == 2 || instanceFlag == 3; }

bool InstanceMgr::IsShop(int instanceId) {
  const std::string id = ToText(instanceId);
  for (const auto& tab : ExploitShopTipsMgr::Inst().ExploitShopConfig()) {
    if (tab && Contains(tab->groupParam, id)) return true;
  }
  return false;
}

// Entering and leaving.

Ptr<InstanceGroupItem> InstanceMgr::GroupOf(const Ptr<InstanceItem>& item) {
  const auto row = item->config();
  const auto groupRow = item->groupConfig();
  if (!row || !groupRow) return nullptr;
  // This list covers the table's rows for that way of entering, so a group the server has not
  // listed is found too, with no entries used.
  const auto groups = m_instanceGroupLibrary->getInstanceGroupList(groupRow->uiEnterType);
  // The instance's own group; the first of its kind only where the list lacks it.
  for (const auto& group : *groups) {
    if (group->id == row->groupID) return group;
  }
  return groups->GetItemAtIndex(0);
}

// The count and the entry item come from the same place: the group, or the instance when the group
// sets no limit. A limit of 3 with 3 used gives 0, and then one entry item in the bag still lets
// the player through. Without one the mall is opened at the item, or a message is shown if that
// fails. With showMessage false it only answers.
bool InstanceMgr::EntryAvailable(const Ptr<InstanceGroupItem>& group, const Ptr<InstanceItem>& item, bool showMessage) {
  int count = group ? group->leftTimes() : -1;
  const auto groupRow = group ? group->config() : nullptr;
  int itemId = groupRow ? groupRow->enterItemID : 0;
  if (count == -1) {
    count = item->leftTimes();
    const auto row = item->config();
    itemId = row ? row->dupEnterItemID : 0;
  }
  // Covers -1 as well, which means that neither the group nor the instance sets a limit.
  if (count != 0) return true;
  if (itemId != 0 && BagMgr::Inst().GetBagItemCount(itemId, ItemBindType::All) > 0) return true;
  if (!showMessage) return false;
  if (itemId == 0 || !UIMallMgr::Inst().ChangeToMallByItemID(itemId)) AlertMgr::Inst().ShowMsg(kMsgNoEntriesLeft);
  return false;
}

bool InstanceMgr::hasTimes(const Ptr<InstanceItem>& item) { return EntryAvailable(GroupOf(item), item, true); }

void InstanceMgr::RequestEnterInstance(int instanceId, int areaId, int flag) {
  // Released and not emptied, so a holder of the old result keeps its values; InstanceResultRetn
  // makes a new one.
  m_ResultData = nullptr;
  ClearInstanceData();
  curInstanceId = instanceId;
  ActivityMgr& activities = ActivityMgr::Inst();
  // An instance that belongs to an activity is entered through the activity's own request. Neither
  // the loading screen nor the request below is used then.
  if (const int activity = activities.GetActivityIDFromInstance(instanceId); activity != 0) {
    activities.RequestEnterActivity(activity, instanceId);
    return;
  }
  LoadingMgr::Inst().SetChrysanthemum(LoadingMgr::UseBg::Bg1, LoadingMgr::DurType::Normal, 0, false);
  Duplicate_EnterReq request;
  request.set_duplicate_id(instanceId);
  request.set_area_id(areaId);
  request.set_flag(flag);
  if (const auto self = GameData::player()) request.mutable_cur_pos() = ActorStatic::ToVector3PB(self->GetPosition());
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void InstanceMgr::ClearInstanceData() {
  // The entry reply carries neither the wave nor its waiting time. Without this the values of the
  // last instance would remain until the first wave notice.
  m_instanceData->waittime = 0;
  m_instanceData->wave = 0;
  m_instanceData->setInstanceLeftTime(0);
}

// The checks run in order: the instance must be open, then come the rules for teams, then the
// question at a door. An areaId of 0 comes from a window and is sent without a question; a door
// passes its own id and asks first. A team that meets the rules does not send the entry here but
// raises an event for the invitation.
void InstanceMgr::EnterInstanceFromArea(int instanceId, int areaId) {
  const auto item = GetInstanceByID(instanceId);
  const auto row = item->config();
  if (!item->isOpen()) {
    AlertMgr::Inst().Show(AlertType::MSG, item->OpenDesc());
    return;
  }
  const auto groupRow = item->groupConfig();
  const bool teamInstance = groupRow && IsTeamGroupType(groupRow->groupType);
  UITeamMgr& team = UITeamMgr::Inst();
  const auto members = team.TeamInfoLib();
  // Captures the ids by value, because the dialogs call it after this method has returned.
  const auto send = [this, instanceId, areaId] {
    SceneMgr::Inst().sendCMDTime = Clock::RealTime();
    RequestEnterInstance(instanceId, areaId, 0);
  };
  if (teamInstance && members && members->GetItemCount() > 0) {
    const auto leader = members->GetLeader();
    // Only the leader may go on. A list without a leader stops everyone, with the same message.
    if (!leader || leader->cid != GameData::playerProperty()->id) {
      AlertMgr::Inst().ShowMsg(kMsgNotTheLeader);
      return;
    }
    const int levelLimit = row ? row->levelLimit : 0;
    // Collects the names so that one message covers them: with a limit of 30 and members A at 28,
    // B at 35 and C at 12 it reads "A,C".
    std::string below;
    for (const auto& member : *members) {
      if (member->level >= levelLimit) continue;
      if (!below.empty()) below += ',';
      below += member->name;
    }
    if (!below.empty()) {
      AlertMgr::Inst().ShowMsg(kMsgMembersBelowLevel, below, levelLimit);
      return;
    }
    if (hasTimes(item)) {
      // The event hands both ids to its listeners; the invitation itself goes out through
      // RequestInstanceInvite. Both must be stored before Raise.
      instanceRetnObj->obj = instanceId;
      instanceRetnObj->subobj = areaId;
      Raise(InstanceRetnType::InviteEnterArea);
    }
    return;
  }
  if (teamInstance) {
    if (!hasTimes(item)) return;
    // Reached when the member list is missing or empty. If isHaveTeam is set all the same, the
    // offers here are skipped and the entry goes on as for a single player.
    if (!team.isHaveTeam) {
      // Ends the automatic walk, so that the player does not move on while the dialog waits for an
      // answer.
      PlayerAction::Stop_mapfind(true, true);
      const std::string name = row ? row->duplicateName : std::string();
      const int fewest = row ? row->playerAmountLowerLimit : 0;
      const int target = row ? row->TeamObjectID : 0;
      const auto findTeam = [target] {
        const auto param = New<FindTeamIwinParam>();
        param->teamObjId = target;
        UIMgr::Inst().Open(WinID::FindTeam, param);
      };
      // Three cases: a group entered together offers only the search for a team; a minimum below 2
      // asks whether to go in alone; a higher minimum, such as 3, offers both. In the last case
      // the search also depends on its function being unlocked.
      if (groupRow->uiEnterType == kMultiUiEnterType) {
        AlertMgr::Inst().Show(
            AlertReturnType::TEAMENTER, AlertReturnType::ThinkLater, kMsgNeedsTeamOf,
            [findTeam](AlertReturnType answer) {
              if (answer == AlertReturnType::TEAMENTER) findTeam();
            },
            true, name, fewest);
      } else if (fewest < 2) {
        AlertMgr::Inst().Show(
            AlertReturnType::OK, AlertReturnType::NONE, kMsgEnterAlone,
            [send](AlertReturnType answer) {
              if (answer == AlertReturnType::OK) send();
            },
            true, name);
      } else {
        AlertMgr::Inst().Show(
            AlertReturnType::ONEENTER, AlertReturnType::TEAMENTER, kMsgNeedsTeamOf,
            [send, findTeam](AlertReturnType answer) {
              if (answer == AlertReturnType::ONEENTER) send();
              if (answer == AlertReturnType::TEAMENTER &&
                  Utility::IsOpenSystem(static_cast<ProtoBuf::FunctionUnlock_ID_TYPE>(kFindTeamUnlock), true))
                findTeam();
            },
            true, name, fewest);
      }
      return;
    }
  }
  if (areaId == 0) return send();
  // A walk that crosses the gate, the player's own or the tracker's on its way elsewhere, is no choice to go in: the
  // map changes only on a yes.
  PlayerAction::Stop_mapfind(true, true);
  AlertMgr::Inst().Show(
      AlertType::CANCELANDOK, kMsgEnterAlone,
      [send](AlertReturnType answer) {
        if (answer == AlertReturnType::OK) send();
      },
      row ? row->duplicateName : std::string());
}

void InstanceMgr::InitArea() {
  // Emptied first, so that calling this again rebuilds the map from the table.
  areaToDuplicateDict.Clear();
  for (const auto& row : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
    if (row->trigEntry.empty()) continue;
    for (const auto& piece : Split(row->trigEntry, ',')) {
      const auto area = ParseInt(Trim(piece));
      if (!area) {
        Log::Error("duplicate {0} has an entry area that is no number: {1}", row->duplicateID, row->trigEntry);
        continue;
      }
      // An instance may have several doors: "12, 15" in the row of 300 maps both areas to 300.
      // When two rows name the same area, the one earlier in the table keeps it.
      if (!areaToDuplicateDict.Contains(*area)) areaToDuplicateDict.Add(*area, row->duplicateID);
    }
  }
}

// Serves two separate purposes: a door into an instance, which can be met anywhere, and the areas
// within an instance, handled after the scene test. The first does not end the method, so one area
// can count as both.
void InstanceMgr::EnterArea(const Ptr<PlacedArea>& area) {
  if (!area || !area->conf) return;
  const int areaId = area->conf->id;
  // A walk that only crosses a door on its way elsewhere goes on past it: the door asks one that ends there.
  if (areaToDuplicateDict.Contains(areaId) && !MapFindCross::Inst().WalksPast(area)) {
    EnterInstanceFromArea(areaToDuplicateDict[areaId], areaId);
  }
  if (!SceneMgr::Inst().IsDuplicate()) return;
  // Tested before the area list, so an exit asks the player and is not also reported as an area
  // entered.
  if (area->conf->subType == kExitAreaSubType) {
    AlertMgr::Inst().Show(AlertType::CANCELEXIT, kMsgLeaveInstance, [this](AlertReturnType answer) {
      if (answer == AlertReturnType::EXIT) RequestInstanceLeave();
    });
    return;
  }
  // instanceAreaList comes with the entry reply, so areas the server did not name cause no
  // request.
  if (instanceAreaList.Contains(areaId)) RequestInstanceEnterArea(areaId);
}

void InstanceMgr::RequestInstanceEnterArea(int areaId) {
  Duplicate_EnterAreaReq request;
  request.set_area_id(areaId);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void InstanceMgr::RequestInstanceLeave() { GameNetWork::Inst().SendDataToLogicServer(Duplicate_LeaveReq()); }

// Replaces the state of the last instance with the reply's. Parts the reply leaves out become
// empty values instead of being skipped, so that bosses or waves of the instance before do not
// carry over.
void InstanceMgr::InstanceEnterRetn(const Duplicate_EnterRsp& reply) {
  m_ResultData = nullptr;
  curInstanceId = reply.duplicate_id();
  curExploit = reply.exploit();
  instanceAreaList = reply.area();
  InstanceData& data = *m_instanceData;
  data.leftMonster = reply.mons_num();
  data.setInstanceLeftTime(reply.dup_sec());
  // Stored beside the seconds just given, so that the two belong to the same moment.
  data.dataTime = ServerClock::CurTime();
  data.towerHp = static_cast<int64_t>(reply.tower_hp());
  // A maximum of 0 means none was sent, and the current health is used: 500 and 0 become 500 of
  // 500, which also keeps a share of the maximum computable while the tower has health.
  data.towerMaxHp = static_cast<int64_t>(reply.tower_max_hp() != 0 ? reply.tower_max_hp() : reply.tower_hp());
  data.monsterSkip = reply.trans_num();
  data.bossStateList = reply.has_boss_state() ? reply.boss_state().all_state() : List<DupMonsStateProto>();
  data.CloudEndTime = reply.cloud_end_time();
  data.bossNumList = reply.has_mons_lst() ? reply.mons_lst().info_lst() : List<DupMonsNumProto>();
  data.CloudWaveInfo = reply.has_wave_info() ? reply.wave_info() : DupCloudWaveProto();
  sceneDataLib->ClearAllToCache();
  for (const auto& fight : reply.fight_data()) sceneDataLib->NewItemToEnd()->InitNetData(fight);
  // The members come separately, through InstanceCharNotify, which creates the records anew.
  charInfoLib->ClearAll();
  if (reply.has_block()) BlockMgr::Inst().InitBlockState(reply.block());
  instanceFlag = reply.dup_flag();
  aniList = reply.animation();
  reliveNum = reply.relive_num();
  // Raised after the instance data, the members and the flags are in place. The arena, camp and
  // task tracker parts are passed on only afterwards, so a listener cannot count on those yet.
  Raise(InstanceRetnType::EnterRetn);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Mall_Event);
  const uint32_t now = ServerClock::CurTime();
  const auto wallsFall = [now] {
    const uint32_t entered = ArenaMgr::Inst().EnterTime;
    // With an entry time of 1000 this holds from 991 to 1179. The limits are added and not
    // subtracted, because a difference of unsigned times would wrap round instead of going below
    // zero.
    return entered + kWallsPastSeconds > now && entered < now + kWallsAheadSeconds;
  };
  const int type = DuplicateTypeOf(curInstanceId);
  if (type == static_cast<int>(DuplicateType::Arena)) {
    if (wallsFall()) BlockMgr::Inst().DisapperAllBlock();
    ArenaMgr::Inst().EnterDuplicateResult(reply.has_arena() ? &reply.arena() : nullptr);
  } else if (type == static_cast<int>(DuplicateType::Challenge)) {
    if (wallsFall()) BlockMgr::Inst().DisapperAllBlock();
    CampMgr::Inst().EnterDuplicateResult(reply.has_camp_chall() ? reply.camp_chall() : DupCampProto());
  }
  MainTrackDuplicate::Inst().setNetData(reply.has_dup_task() ? &reply.dup_task() : nullptr);
}

void InstanceMgr::InstanceLeaveRetn(const Duplicate_LeaveRsp&) {
  // Cleared before the event, so that listeners already see no current instance.
  curInstanceId = 0;
  Raise(InstanceRetnType::InstanceLeave);
  LeaveInstanceResetData();
}

void InstanceMgr::InstanceEnterAreaRetn(const Duplicate_EnterAreaRsp&) {}

void InstanceMgr::ClearSceneTran() {
  // The member list is kept while the scene is an instance, since its notices update records in
  // place; answers to invitations and nearby monsters are dropped in either case.
  if (!SceneMgr::Inst().IsDuplicate()) charInfoLib->ClearAll();
  inviteLib->ClearAllToCache();
  RemoveAllMonster();
  if (IsGuildCombatInstance() || ActivityMgr::Inst().IsInCampWarScene()) {
    FightHelper::Inst().StartAutoBottle();
  } else {
    FightHelper::Inst().StopAutoBottle();
  }
}

// The list and the tower.

void InstanceMgr::RequestInstanceInfo() { GameNetWork::Inst().SendDataToLogicServer(Duplicate_InfoReq()); }

void InstanceMgr::InstanceInfoRetn(const Duplicate_InfoRsp& reply) {
  LogicProcessor::Inst().SetIsRecvAllInfo(true);
  LoginMgr::Inst().allLastData[LoginMgr::kInstanceInfoReceived] = 1;
  // Both libraries are rebuilt from scratch here, unlike in InstanceInfoUpdate. Clearing hands the
  // records to the pool, so a pointer kept from before may soon describe another instance.
  m_instanceLibrary->ClearAllToCache();
  for (const auto& info : reply.info()) m_instanceLibrary->NewItemToEnd()->InitNetData(info);
  m_instanceGroupLibrary->ClearAllToCache();
  for (const auto& group : reply.group()) m_instanceGroupLibrary->NewItemToEnd()->InitNetData(group);
  // Goes after the full records, so that an id in both lists is noticed. The full record, which
  // carries the win and the entries used, is then kept.
  for (const int id : reply.open_list()) {
    if (m_instanceLibrary->GetItemById(id)) {
      Log::Error("Instance {0} is both open and listed", id);
      continue;
    }
    m_instanceLibrary->NewItemToEnd()->InitToNew(id, true);
  }
  // Must come before UpdateTower, which falls back on the top of towerList when the server names
  // no floor.
  InitTowerId();
  // A table without a tower has no tower steps; asking for the group would only log its absence on every login.
  bool hasTower = false;
  for (const auto& row : ConfigMgr::Inst().DuplicateGroup.configs())
    hasTower = hasTower || row->groupType == kTowerGroupType;
  if (const auto tower = hasTower ? towerGroup() : nullptr) {
    // Set before UpdateTower, which compares the player's own best with it and may raise it.
    tower->srvMaxFloor = reply.serv_layer();
    tower->srvPlayer = reply.serv_name();
    // Without floors there is nothing to climb.
    if (!towerList.IsEmpty()) UpdateTower(reply.has_ladder() ? reply.ladder() : DupLadderProto());
  }
  GeneralActivityMgr::Inst().InstanceRetn();
  SingleChallengeMgr::Inst().SetSingleLadder(reply.has_single_ladder() ? reply.single_ladder()
                                                                       : DupSingleLadderProto());
  Raise(InstanceRetnType::Info);
}

void InstanceMgr::InstanceInfoUpdate(const Duplicate_UpdateRsp& reply) {
  for (const auto& info : reply.info()) {
    // The update is partial: known records are rewritten in place and the unnamed ones stay.
    // Rewriting does not raise the library's change count, and needs not to, because derived lists
    // hold the same objects.
    auto item = m_instanceLibrary->GetItemById(info.dupliate_id());
    if (!item) item = m_instanceLibrary->NewItemToEnd();
    item->InitNetData(info);
  }
  for (const auto& group : reply.group()) {
    auto item = m_instanceGroupLibrary->getGroupItemByID(group.group_id());
    if (!item) item = m_instanceGroupLibrary->NewItemToEnd();
    item->InitNetData(group);
  }
  for (const int id : reply.open_list()) {
    if (m_instanceLibrary->GetItemById(id)) {
      Log::Error("An update lists instance {0} as both open and listed", id);
      continue;
    }
    m_instanceLibrary->NewItemToEnd()->InitToNew(id, true);
  }
  Raise(InstanceRetnType::Info);
}

// Uses the first tower row of the table. If the server did not list that group it is added here,
// so callers may write the tower's state into the result; null means that the table has no tower.
Ptr<InstanceGroupItem> InstanceMgr::towerGroup() {
  for (const auto& row : ConfigMgr::Inst().DuplicateGroup.configs()) {
    if (row->groupType != kTowerGroupType) continue;
    if (const auto group = m_instanceGroupLibrary->getGroupItemByID(row->id)) return group;
    const auto group = m_instanceGroupLibrary->NewItemToEnd();
    group->InitToNew(row->id);
    return group;
  }
  Log::Error("No TowerGroup");
  return nullptr;
}

// Each floor's row names the floor required before it, so the top is the one that no other tower
// row requires. If 102 requires 101 and 103 requires 102, linked holds 101 and 102, the top is
// 103, and the walk down gives 103, 102, 101. Reversed, towerList runs from the lowest floor up.
void InstanceMgr::InitTowerId() {
  towerList.Clear();
  const auto isTowerRow = [](const DuplicateDuplicateConfig& row) {
    const auto group = ConfigMgr::GetDuplicateGroupCfg(row.groupID);
    return group && group->groupType == kTowerGroupType;
  };
  List<int> linked;
  for (const auto& row : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
    if (isTowerRow(*row) && row->linkDuplicateRequest != 0) linked.Add(row->linkDuplicateRequest);
  }
  Row<DuplicateDuplicateConfig> top;
  for (const auto& row : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
    if (isTowerRow(*row) && !linked.Contains(row->duplicateID)) {
      top = row;
      break;
    }
  }
  // A chain closed in a full loop has no top, and the list then stays empty.
  if (!top) return;
  // Down the chain, stopping at a floor seen before so that a looped table cannot hang the client.
  for (auto floor = top; floor && !towerList.Contains(floor->duplicateID);
       floor = ConfigMgr::GetDuplicateDuplicateCfg(floor->linkDuplicateRequest)) {
    towerList.Add(floor->duplicateID);
    if (floor->linkDuplicateRequest == 0) break;
  }
  towerList.Reverse();
}

void InstanceMgr::UpdateTower(DupLadderProto ladder) {
  const auto tower = towerGroup();
  if (!tower) return;
  tower->maxFloor = ladder.history_layer();
  // The server's best is everyone's, the player's own included: a climb above it, told before the best is told
  // again, is the new best.
  if (tower->maxFloor > tower->srvMaxFloor) {
    tower->srvMaxFloor = tower->maxFloor;
    if (const auto self = GameData::playerProperty()) tower->srvPlayer = self->name;
  }
  DuplicateSingleProto floor = ladder.has_dup() ? ladder.dup() : DuplicateSingleProto();
  // Floor id 0 means that no floor is left to climb. The flag records that, and the top floor is
  // taken as the current one so that the window has a floor to show.
  tower->isAllAttack = floor.dupliate_id() == 0;
  if (floor.dupliate_id() == 0) {
    if (towerList.IsEmpty()) return;
    floor.set_dupliate_id(towerList[towerList.Count() - 1]);
  }
  const int id = floor.dupliate_id();
  if (tower->towerInstanceId != 0 && tower->towerInstanceId != id) {
    // The floor window may hand the old record out again for a floor around the new one: it is no longer current.
    if (const auto old = m_instanceLibrary->GetItemById(tower->towerInstanceId)) {
      old->isCurTowerInstance = false;
      m_instanceLibrary->RemoveToCache(old);
    }
  }
  tower->towerInstanceId = id;
  // Looked up after the old floor was released, so a pooled record may be used again for the new
  // one. InitNetData sets its id, without which later lookups would miss it.
  auto item = m_instanceLibrary->GetItemById(id);
  if (!item) item = m_instanceLibrary->NewItemToEnd();
  item->InitNetData(floor);
  item->isCurTowerInstance = true;
  curTowerInstance = id;
}

void InstanceMgr::InstanceTowerUpdate(const Duplicate_LadderUpdate& reply) {
  UpdateTower(reply.ladder_update());
  Raise(InstanceRetnType::TowerUpdate);
}

void InstanceMgr::InstanceTowerHistoryLayerUpdate(const Duplicate_NotifyHistoryLayerRsp& reply) {
  if (const auto tower = towerGroup()) {
    tower->srvMaxFloor = reply.max_layer();
    tower->srvPlayer = reply.name();
  }
  Raise(InstanceRetnType::TowerUpdate);
}

int InstanceMgr::NextTowerInstanceId() const {
  // Outside the tower there is no floor above: the first floor is no next floor of another instance.
  const int index = towerList.IndexOf(curInstanceId);
  // With floors 101, 102, 103 and 102 running, the answer is 103.
  return index < 0 ? 0 : towerList.GetOr(index + 1);
}

int InstanceMgr::CurTowerLayer() const {
  // The index is also the number of floors below the current one: 1 when 102 is current in 101,
  // 102, 103. A current id outside the list gives the full count, 3 here.
  const int index = towerList.IndexOf(curTowerInstance);
  return index < 0 ? towerList.Count() : index;
}

bool InstanceMgr::isTowerInstance() const {
  // Goes by the instance the player is in, whereas CurTowerLayer goes by the floor that is next to
  // climb.
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(curInstanceId);
  const auto group = row ? ConfigMgr::GetDuplicateGroupCfg(row->groupID) : nullptr;
  return group && group->groupType == kTowerGroupType;
}

// Inside.

void InstanceMgr::InstanceMonsterWaveRetn(const Duplicate_MonsWaveRsp& reply) {
  Log::Info("{0} wave={1} waittime={2}", Utility::DateFormat(), reply.wave(), reply.sec());
  m_instanceData->wave = reply.wave();
  m_instanceData->TotalWave = reply.total_wave();
  m_instanceData->waittime = reply.sec();
  m_instanceData->WaveTotalMonster = reply.total_mons();
  Raise(InstanceRetnType::SceneWaveTime);
}

void InstanceMgr::InstanceMonsterNumRetn(const Duplicate_MonsNumRsp& reply) {
  m_instanceData->leftMonster = reply.num();
  Raise(InstanceRetnType::SceneInfo);
}

void InstanceMgr::InstanceMonsterStateRetn(const Duplicate_MonsStateRsp& reply) {
  m_instanceData->bossStateList = reply.mon_state();
  Raise(InstanceRetnType::SceneInfo);
}

void InstanceMgr::InstanceTowerHpRetn(const Duplicate_TowerHpRsp& reply) {
  m_instanceData->towerHp = reply.hp();
  Log::Warning("The tower's health is {0}", reply.hp());
  Raise(InstanceRetnType::SceneInfo);
}

void InstanceMgr::InstanceMonsterSkipRetn(const Duplicate_TransMonsNumRsp& reply) {
  m_instanceData->monsterSkip = reply.trans_num();
  Raise(InstanceRetnType::SceneInfo);
}

void InstanceMgr::OnNotifyBossAppear(const Duplicate_NotifyBossAppearRsp& reply) {
  instanceRetnObj->obj = reply.boss_id();
  Raise(InstanceRetnType::NotifyBoss);
}

void InstanceMgr::OnNotifyCloudWaveInfo(const DupCloudWaveProto& wave) {
  m_instanceData->CloudWaveInfo = wave;
  Raise(InstanceRetnType::NotifyCloudWaveInfo);
}

void InstanceMgr::InstanceTipsNotify(const Duplicate_NotifyTipsRsp& reply) {
  // A copy, because the event object outlives the reply that is passed in by reference.
  instanceRetnObj->obj = New<Duplicate_NotifyTipsRsp>(reply);
  Raise(InstanceRetnType::NotifyTips);
}

void InstanceMgr::InstanceFightData(const Duplicate_FightDataRsp& reply) {
  for (const auto& fight : reply.fight_data()) {
    auto row = sceneDataLib->GetItemByID(fight.cid());
    // A character not yet known gets a new row, so the list can grow during the fight. The entry
    // reply is what empties it.
    if (!row) row = sceneDataLib->NewItemToEnd();
    row->InitNetData(fight);
  }
  Raise(InstanceRetnType::FightData);
}

void InstanceMgr::InstanceCharNotify(const Duplicate_NotifyCharRsp& reply) {
  if (reply.has_char_info()) {
    for (const auto& member : reply.char_info().all_char()) {
      // This is where member records are created. The notices for health, level, presence and
      // death skip an unknown id, so a member has to be announced here before they have an effect.
      auto record = charInfoLib->GetItemByID(member.cid());
      if (!record) {
        record = New<InstanceCharInfoItem>();
        charInfoLib->AddItem(record);
      }
      record->InitNetData(member);
    }
  }
  Raise(InstanceRetnType::CharInfo);
}

void InstanceMgr::InstanceCharHpNotify(const Duplicate_NotifyCharHpRsp& reply) {
  if (reply.has_char_hp()) UpdateMembers(*charInfoLib, reply.char_hp().all_hp());
  Raise(InstanceRetnType::CharInfo);
}

void InstanceMgr::InstanceCharLevelNotify(const Duplicate_NotifyCharLevRsp& reply) {
  if (reply.has_char_lev()) UpdateMembers(*charInfoLib, reply.char_lev().all_lev());
  Raise(InstanceRetnType::CharInfo);
}

void InstanceMgr::InstanceCharFaceNotify(const Duplicate_NotifyCharFacadeRsp& reply) {
  if (reply.has_char_facade()) {
    for (const auto& entry : reply.char_facade().all_facade()) {
      if (const auto record = charInfoLib->GetItemByID(entry.cid())) {
        // An entry without appearance data still resets the member to an empty one; it does not
        // leave the old look.
        record->InitNetData(entry.has_facade() ? entry.facade() : CharFacadeProto());
      } else {
        Log::Error("Has No id cid = {0}", entry.cid());
      }
    }
  }
  Raise(InstanceRetnType::CharInfo);
}

void InstanceMgr::InstanceCharOnlineNotify(const Duplicate_NotifyCharOnlineRsp& reply) {
  if (reply.has_char_online()) UpdateMembers(*charInfoLib, reply.char_online().all_online());
  Raise(InstanceRetnType::CharInfo);
}

void InstanceMgr::InstanceCharDieNotify(const Duplicate_NotifyCharDieRsp& reply) {
  if (reply.has_char_die()) UpdateMembers(*charInfoLib, reply.char_die().all_die());
  Raise(InstanceRetnType::CharInfo);
}

// Decides what the player sees on dying. Arena, compete and challenge instances offer nothing
// here, and the guild war has its own handling. Elsewhere the death is counted, and the group's
// row chooses between the plain relive dialog and the one with a price.
void InstanceMgr::InstanceReliveNumRetn() {
  if (IsArenaInstance() || IsCompeteInstance() || IsChallengeInstance()) return;
  if (IsGuildCombatInstance()) {
    GuildCombatMgr::Inst().OnRelive();
    return;
  }
  // Raised before the price is looked up, so the first death after a count of 0 reads cost row 1.
  ++reliveNum;
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(curInstanceId);
  const auto group = row ? ConfigMgr::GetDuplicateGroupCfg(row->groupID) : nullptr;
  if (!group || group->reliveTpye != kPaidReliveGroup) {
    AlertMgr::Inst().ShowInstanceRelive(curInstanceId);
    return;
  }
  auto cost = ConfigMgr::GetDuplicateRelivecostCfg(reliveNum);
  // Deaths beyond the table pay the last price: with rows 1 to 5 the seventh death uses row 5.
  // This relies on the rows being numbered from 1 without gaps.
  if (!cost) cost = ConfigMgr::GetDuplicateRelivecostCfg(ConfigMgr::Inst().DuplicateRelivecost.RowCount());
  if (!cost) return;
  const auto param = New<UIGuildCombatRelive::ReliveParam>();
  param->cost = cost->reviveCost;
  const auto& map = SceneMgr::Inst().mapConfig;
  param->time = map ? map->reviveTime : 0;
  UIMgr::Inst().Open(WinID::GuildWarRelive, param);
}

void InstanceMgr::RequestInstanceAutoFight() {
  UIAutoEffectMgr& states = UIAutoEffectMgr::Inst();
  // Steps through three modes: 0 to 1 adds HelpFight, 1 to 2 adds Fight beside it, and 2 back to 0
  // removes both. Mode 2 therefore keeps both states on.
  if (curFightType == 0) {
    curFightType = 1;
    states.Add(UIAutoEffectMgr::AutoType::HelpFight);
  } else if (curFightType == 1) {
    curFightType = 2;
    states.Add(UIAutoEffectMgr::AutoType::Fight);
  } else {
    curFightType = 0;
    states.Remove(UIAutoEffectMgr::AutoType::HelpFight);
    states.Remove(UIAutoEffectMgr::AutoType::Fight);
  }
}

void InstanceMgr::RequestInstanceAutoChallenge() {}

void InstanceMgr::AutoFightRetn() { Raise(InstanceRetnType::AutoFight); }

void InstanceMgr::LeaveInstanceResetData() {
  // The mode and its two states must be reset together; otherwise the next press would start from
  // a mode that the display does not show.
  curFightType = 0;
  UIAutoEffectMgr::Inst().Remove(UIAutoEffectMgr::AutoType::HelpFight);
  UIAutoEffectMgr::Inst().Remove(UIAutoEffectMgr::AutoType::Fight);
}

// Results, drops, relive and invitations.

void InstanceMgr::InstanceResultRetn(const Duplicate_ResultRsp& reply) {
  // Cloud and guild-war results go to their own features. They return early, so they neither fill
  // m_ResultData nor raise the result event.
  if (reply.has_cloud()) {
    UICloudResult::Id = reply.duplicate_id();
    GuildActivity::Inst().CloudResultData = reply.cloud();
    AudioMgr::Inst().PlayAudioUI(kSoundWin, kSoundWin);
    UIMgr::Inst().Open(WinID::CloudResult);
    return;
  }
  if (reply.has_unionWar()) {
    GuildCombatMgr::Inst().RevResult(reply.unionWar());
    LeaveInstanceResetData();
    return;
  }
  // An entry sets this to null, so the first result after it makes a new object and a further one
  // refills that.
  if (!m_ResultData) m_ResultData = New<InstanceResultData>();
  m_ResultData->InitNetData(reply);
  instanceRetnObj->type = InstanceRetnType::InstanceResult;
  Log::Info(">>>>>>>>>>>InstanceResultRetn={0}", reply.result());
  // The new-role instance is left at once, without a sound or a result window.
  if (IsNewRoleInstance()) {
    RequestInstanceLeave();
  } else {
    // A result of 0 is a win; other values play the loss sound.
    const int sound = reply.result() == 0 ? kSoundWin : kSoundLoss;
    AudioMgr::Inst().PlayAudioUI(sound, sound);
    // A winning camp opens the plague window in place of the usual result event.
    if (reply.win_camp() != 0) {
      const auto param = New<PlagueWinResult>();
      param->campID = reply.win_camp();
      ActivityMgr::Inst().ShowWindow(WinID::PlagueResult, param);
    } else {
      Raise(InstanceRetnType::InstanceResult);
    }
  }
  LeaveInstanceResetData();
}

void InstanceMgr::RequestInstanceDrop() {
  // Emptied when asking, so that the drops of an earlier instance are not shown while the reply is
  // on its way.
  dropLib->ClearAllToCache();
  GameNetWork::Inst().SendDataToLogicServer(Duplicate_DropReq());
}

void InstanceMgr::InstanceDropDataRetn(const Duplicate_DropRsp& reply) {
  // Filling appends rows, so without this a second reply would list the characters twice. A reply
  // without info leaves the library empty, without the team's members, and still raises the event.
  dropLib->ClearAllToCache();
  if (reply.has_info()) dropLib->InitNetData(reply.info().drop_info());
  Raise(InstanceRetnType::DropData);
}

void InstanceMgr::RequestInstanceRelive(int reliveType) {
  Duplicate_ReliveReq request;
  request.set_reliveType(static_cast<Duplicate_ReliveReq::Type>(reliveType));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void InstanceMgr::InstanceReliveRetn(const Duplicate_ReliveRsp&) { Raise(InstanceRetnType::Relive); }

void InstanceMgr::RequestAnimation(int animationId) {
  // aniList comes with the entry reply, so before the first entry there is none, and afterwards
  // only the animations it names are requested.
  if (!aniList || !aniList->Contains(animationId)) return;
  Duplicate_AnimationReq request;
  request.set_animation_id(animationId);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void InstanceMgr::RequestInstanceFlop() {}

void InstanceMgr::RequestInstanceInvite(int instanceId, int areaId) {
  Duplicate_InviteReq request;
  request.set_dupid(static_cast<uint32_t>(instanceId));
  request.set_area_id(static_cast<uint32_t>(areaId));
  if (const auto self = GameData::player()) request.mutable_cur_pos() = ActorStatic::ToVector3PB(self->GetPosition());
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void InstanceMgr::RequestInstanceReplyInvite(int instanceId, bool accept) {
  Duplicate_ReplyInviteReq request;
  // The same numbers as in the invitation's state: 1 accepts, 2 refuses.
  request.set_reply(accept ? 1 : 2);
  request.set_dupid(static_cast<uint32_t>(instanceId));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void InstanceMgr::InstanceInviteRetn() { Raise(InstanceRetnType::Invite); }

void InstanceMgr::InstanceReplyInviteRetn(const Duplicate_ReplyInviteRsp&) { Raise(InstanceRetnType::ReplyInvite); }

void InstanceMgr::InstanceInviteNotify(const Duplicate_InviteNotify& notice) {
  instanceRetnObj->obj = New<Duplicate_InviteNotify>(notice);
  Raise(InstanceRetnType::InviteNotify);
}

void InstanceMgr::InstanceInviteStateNotify(const Duplicate_InviteStateUpdate& notice) {
  // Each notice replaces the earlier answers. The lookup below still matters when one notice names
  // a character twice: the later state then overwrites the row and no second one is made.
  inviteLib->ClearAllToCache();
  if (notice.has_state_lst()) {
    for (const auto& state : notice.state_lst().all_state()) {
      auto answer = inviteLib->GetItemByID(state.cid());
      if (!answer) answer = inviteLib->NewItemToEnd();
      Log::Info(">>>>>>>>>>>>id ={0} state = {1}", state.cid(), state.state());
      answer->InitNetData(state);
    }
  }
  Raise(InstanceRetnType::InviteState);
}

void InstanceMgr::InstanceTeamStateCancelNotify(const Duplicate_CancelStateNotify& notice) {
  // A code other than 0 closes the invitation at once and explains it only if the window was
  // showing. With 0 the answers are cleared now and the window closes a second later through the
  // timer.
  if (notice.retcode() != 0) {
    if (UIMgr::Inst().GetWinShow(WinID::InstanceInvite)) RefusedWithMessage(notice.retcode());
    UIMgr::Inst().Close(WinID::InstanceInvite);
    return;
  }
  GameTimer::Inst().AddCallBack({this, &InstanceMgr::GameTimerCallback}, 1.0f);
  inviteLib->ClearAllToCache();
}

void InstanceMgr::GameTimerCallback() {
  // Asked again because the window may have been closed during that second.
  if (UIMgr::Inst().GetWinShow(WinID::InstanceInvite)) UIMgr::Inst().Close(WinID::InstanceInvite);
}

void InstanceMgr::InstanceReplyFailedRsp(const Duplicate_RepyFailedReasonRsp& reply) {
  // Repaired before use, since the name is put into the messages shown below.
  const std::string name = RepairUtf8(reply.char_name());
  switch (reply.resason()) {
    case 0:
      return;
    case static_cast<int>(ERetCode::RET_DUPLICATE_LACK_ENTER_NUM):
      AlertMgr::Inst().ShowMsg(kMsgMemberLacksEntries, name);
      return;
    case static_cast<int>(ERetCode::RET_DUPLICATE_IN_BANISH_MAP_LIMIT):
      AlertMgr::Inst().ShowMsg(kMsgMemberBanished, name);
      return;
    default:
      AlertMgr::Inst().ShowSrvRtnError(reply.resason(), name);
  }
}

// Usable monsters.

void InstanceMgr::UpdatePlayerPos(Vec3) { UpdatePlayerPos(); }

void InstanceMgr::UpdatePlayerPos() {
  const Ref<Player> self = GameData::player();
  if (!self) return;
  const Ref<GameSpritePool> pool = ActorMgr::Inst().GetActorType(enumSceneSpriteType::MONSTER);
  if (!pool) return;
  // Holds what is the same for the whole step: whether the task test is needed and where the
  // player stands. It also remembers the last parsed view range.
  MonsterStep step(SceneMgr::Inst().IsDuplicate() && !IsNewRoleInstance(), self->GetPosition());
  // Three passes, each reading little of each monster: where its record is and where it stands, from the actor alone;
  // whether it is alive and usable, from its record; then the lists and buttons of those that are. The first two
  // loops do so little per monster that the reads of many monsters are under way at once, which in a crowd is most of
  // the cost. Nothing here adds or removes an actor, so the pool's own list is walked, last to first.
  seenScratch.clear();
  // Both lists are members so that their storage is used again in the next step. They hold bare
  // pointers to actors and records, which must not be read after this call.
  usableScratch.clear();
  const List<Ptr<GameSprite>>& monsters = pool->sprites();
  for (int index = monsters.Count() - 1; index >= 0; --index) {
    const auto& monster = static_cast<const Actor&>(*monsters[index]);
    seenScratch.push_back({&monster, monster.GetProperty().Get(), monster.pos()});
  }
  for (const SeenMonster& seen : seenScratch) {
    // A monster without a record, or with a record of another kind, gives null here and drops out.
    if (const auto* record = dynamic_cast<const MonsterProperty*>(seen.record))
      if (const auto usable = ReadMonster(*record, *seen.actor, seen.position, step.from))
        usableScratch.push_back(*usable);
  }
  for (const UsableMonster& usable : usableScratch) UpdateMonster(usable, step);
}

bool InstanceMgr::InRelatedTask(int monsterConfigId) const { return TaskMgr::Inst().relationID(monsterConfigId); }

void InstanceMgr::UpdateMonsterAttri(const MonsterProperty& record, Ref<Actor> actor) {
  // Does for one monster what UpdatePlayerPos does for the crowd, when its record changes while
  // the player may be standing still. The caller may pass the actor; otherwise it is looked up by
  // the record's id.
  if (!actor) actor = ActorMgr::Inst().FindActor(record.id, enumSceneSpriteType::MONSTER);
  const Ref<Player> self = GameData::player();
  if (!actor || !self) return;
  MonsterStep step(SceneMgr::Inst().IsDuplicate() && !IsNewRoleInstance(), self->GetPosition());
  if (const auto usable = ReadMonster(record, *actor, actor->GetPosition(), step.from)) UpdateMonster(*usable, step);
}

std::optional<int> InstanceMgr::MonsterStep::View(const MonsterMonsterConfig& row) {
  // The monsters of a crowd mostly share a few rows.
  if (&row != viewRow) {
    viewRow = &row;
    // Text that is not a number gives no value, which is remembered too, and UpdateMonster then
    // treats the monster as out of range.
    view = ParseInt(TrimView(row.view));
  }
  return view;
}

std::optional<InstanceMgr::UsableMonster> InstanceMgr::ReadMonster(const MonsterProperty& record, const Actor& actor,
                                                                   Vec3 pos, Vec3 from) {
  if (actor.IsDead()) return std::nullopt;
  const Row<MonsterMonsterConfig>& row = record.config();
  // A row without a button marks a monster that cannot be used, so it needs no distance.
  if (!row || row->buttonId == 0) return std::nullopt;
  return UsableMonster{&record, row.Get(), record.id, ActorMgr::distance(from - pos, 2)};
}

void InstanceMgr::UpdateMonster(const UsableMonster& usable, MonsterStep& step) {
  const MonsterProperty& record = *usable.record;
  const MonsterMonsterConfig* row = usable.row;
  const auto view = step.View(*row);
  // The view is in thousandths of the distance's unit, with 0.1 of tolerance. For a view of 3000 a
  // distance of 3.05 gives 2950 and is in range, while 3.2 gives 3100 and is not.
  if (!view || static_cast<float>(*view) < (usable.distance - 0.1f) * 1000) {
    RemoveEnterMonster(usable.id);
    return;
  }
  // Outside an instance only monsters tied to one of the player's tasks get a button, so one that
  // was offered goes away when its task does.
  if (!step.inInstance && !InRelatedTask(record.configId)) {
    RemoveEnterMonster(usable.id);
    return;
  }
  const auto place = SortedPlace(monstersInRange, usable.id);
  // The end must be tested before the element is read.
  const bool isNew = place == monstersInRange.end() || *place != usable.id;
  if (isNew) {
    // The two lists grow side by side in order of arrival, so that one index serves both.
    // monstersInRange holds the same ids in ascending order for the quick search; the position
    // found above is still valid because nothing was inserted since.
    monsterEnterList.Add(usable.id);
    monsterButtonList.Add(row->buttonId);
    monstersInRange.insert(place, usable.id);
  }
  MainBtnTipsParam& button = *mainBtnTipsParam;
  if (row->parentType == kCoolDownMonster) {
    const uint32_t lastUse = record.GetAttr(ProtoBuf::MonsterAttr::M_LAST_USE_MONSTER_TIME);
    // A monster already in range is shown again only when its last use differs from the one
    // remembered, which restarts the cool-down on the button. A new arrival is shown in any case.
    if (!isNew && lastUse == lastSetTime) return;
    lastSetTime = lastUse;
    const auto skills = Split(row->normalSkill, ',');
    const auto skillId = skills.empty() ? std::nullopt : ParseInt(Trim(skills[0]));
    const auto skill = skillId ? ConfigMgr::GetSkillSkillCfg(*skillId) : nullptr;
    button.callback = {this, &InstanceMgr::BtnClickCallback};
    button.maxCDTime = skill ? static_cast<float>(skill->cd) / 1000 : 0;
    // The first skill's `cd` is in milliseconds. With 8000 the maximum is 8 seconds; a use 3
    // seconds ago starts the button at 3, and one 20 seconds ago is capped at 8, so the cool-down
    // counts as over.
    button.beginCDTime = std::min(static_cast<float>(Utility::GetServerTimeGapSec(lastUse)), button.maxCDTime);
    // Made anew each time, while the button object is shared, so a payload handed out earlier
    // keeps its own monster.
    const auto payload = New<MonsterParam>();
    payload->uid = usable.id;
    payload->buttonid = row->buttonId;
    button.paramObj = payload;
    button.btnType = row->buttonId;
    Log::Info(">>>>>>>>>>>>{0} b={1} cur={2},cl={3}", button.maxCDTime, button.beginCDTime, ServerClock::CurTime(),
              lastUse);
    // Outside an instance the button is shown a second later by Callback, which needs configid to
    // test the task again, as it may have ended by then.
    if (!step.inInstance) {
      configid = record.configId;
      GameTimer::Inst().AddCallBack({this, &InstanceMgr::Callback}, 1);
      return;
    }
  } else {
    // A button that is up already, or waits its turn, stays as it is: showing it again each step would only redo the
    // queue's work for every monster in range.
    if (!isNew && MainTipsMgr::Inst().IsQueued(row->buttonId)) return;
    button.callback = {this, &InstanceMgr::PickBtnClickCallback};
    button.maxCDTime = 0;
    button.beginCDTime = 0;
    // The bare id is the payload here, not a MonsterParam. PickBtnClickCallback reads it back as a
    // uint64_t, so the callback and the payload have to be changed together.
    button.paramObj = usable.id;
    button.btnType = row->buttonId;
  }
  MainTipsMgr::Inst().Show(mainBtnTipsParam);
}

void InstanceMgr::Callback() {
  if (InRelatedTask(configid)) MainTipsMgr::Inst().Show(mainBtnTipsParam);
}

void InstanceMgr::RemoveEnterMonster(uint64_t id) {
  // Most monsters of a step are out of range, and were so before.
  const auto place = SortedPlace(monstersInRange, id);
  if (place == monstersInRange.end() || *place != id) return;
  // The id has to leave this set along with the lists, or the monster would not count as new when
  // the player comes back.
  monstersInRange.erase(place);
  const int index = monsterEnterList.IndexOf(id);
  if (index < 0) return;
  // Forgets the remembered use, so that the next cool-down monster is compared afresh.
  lastSetTime = 0;
  monsterEnterList.RemoveAt(index);
  // Read before it is removed, because Close needs the button id. The lists are matched by index,
  // so both lose the same position.
  const int button = monsterButtonList.GetOr(index);
  if (index < monsterButtonList.Count()) monsterButtonList.RemoveAt(index);
  MainTipsMgr::Inst().Close(button);
}

void InstanceMgr::RemoveAllMonster() {
  if (!monsterEnterList.IsEmpty()) RemoveEnterMonster(monsterEnterList[0]);
  monsterEnterList.Clear();
  monsterButtonList.Clear();
  monstersInRange.clear();
}

void InstanceMgr::BtnClickCallback(const Any& payload, MainBtnState state) {
  const auto monster = As<MonsterParam>(payload);
  if (!monster) return;
  const auto row = ConfigMgr::GetButtonButtonCfg(monster->buttonid);
  // A button with a time runs a bar first and sends the request on Complete; one without sends it
  // on Click. Testing the flag in both cases keeps one use from sending two requests.
  const bool timed = row && row->time != 0;
  switch (state) {
    case MainBtnState::Click:
      if (!timed) RequestPlayerUseMonster(monster->uid);
      break;
    case MainBtnState::CDing:
      AlertMgr::Inst().ShowMsg(kMsgMonsterCoolsDown);
      break;
    case MainBtnState::Complete:
      if (timed) RequestPlayerUseMonster(monster->uid);
      break;
    case MainBtnState::Break:
      // A break takes the monster off the lists, so the next step finds it new and offers the
      // button again if it is still in range.
      RemoveEnterMonster(monster->uid);
      break;
  }
}

void InstanceMgr::PickBtnClickCallback(const Any& payload, MainBtnState state) {
  const auto id = As<uint64_t>(payload);
  if (!id) return;
  // A pick-up is sent when its bar completes; a plain click does nothing here.
  if (state == MainBtnState::Complete) RequestPlayerUseMonster(*id);
  if (state == MainBtnState::Break) RemoveEnterMonster(*id);
}

void InstanceMgr::RequestPlayerUseMonster(uint64_t monsterId) {
  PlayerUseMonsterReq request;
  request.set_monstercid(monsterId);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void InstanceMgr::PlayerUseMonsterRetn() {}

}  // namespace kelm
