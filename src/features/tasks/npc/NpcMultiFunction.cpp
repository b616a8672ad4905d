/*
 * Turns the rows of the link table into what an NPC offers and carries a chosen link out. The rows
 * are filed by NPC once, in display order; GetMultData lists those that may be shown, after
 * FilterData has had the chance to claim the NPC for a window of its own. OpenLink runs a row
 * through exec, which opens a window, or finds a target and starts the way to it. The searches
 * share tmplist: each one empties and refills it, so its content is good only until the next
 * search.
 */
#include "features/tasks/npc/NpcMultiFunction.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Activity.h"
#include "config/tables/Area.h"
#include "config/tables/Constant.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Huoyuedu.h"
#include "config/tables/Item.h"
#include "config/tables/Link.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "core/Log.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/windows/ActivityParam.h"
#include "features/camp/CampMgr.h"
#include "features/guides/Unlocks.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/social/marry/MarryMgr.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/categories/TaskDynamicByType.h"
#include "features/tasks/npc/NPCMultData.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/npc/enumNPCdlgType.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/TradeRoadMgr.h"
#include "features/trade/UIMallMgr.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/WelfareData.h"
#include "net/GameNetWork.h"
#include "protocol/Activities.h"
#include "protocol/Missions.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

// Function types of the link table.
enum FunctionType {
  kOpenWindow = 1,
  kTransfer = 2,
  kTaskCategory = 3,
  kDungeon = 4,
  // This kind and the two others named OfLevel ignore the row's parameter; their target is
  // searched for by the player's level.
  kDungeonOfLevel = 5,
  kMap = 6,
  kMapOfLevel = 7,
  kMonster = 8,
  kMonsterOfLevel = 9,
  kNpc = 10,
  kArea = 11,
  kSocietyMall = 106,
  kActivity = 10001,
  kMessage = 10002,
  kFestival = 10003,
  kCumulativeRecharge = 10004,
  kCumulativeSpending = 10005,
};

constexpr int kActivityLinkFunction = 640140001;
constexpr int kMsgDefaultLink = 100907;   // said by a message link with no message
constexpr int kMsgActivityDays = 100906;  // "open on the days {0}"
constexpr int kLevelSearchReach = 5;      // how far a level search goes either way
constexpr int kDailyInfoCategory = 109;
constexpr int kGoblinActivity = 6;  // guild activities that an NPC's strip stands for
constexpr int kSpiritActivity = 7;

// Text that is no number becomes 0, which the callers mostly read as no target or no id: " 12 "
// gives 12 and "x" gives 0.
int ToInt(const std::string& text) { return ParseInt(Trim(text)).value_or(0); }

int PlayerCamp() {
  const auto property = GameData::playerProperty();
  return property ? static_cast<int>(property->campID()) : 0;
}

int PlayerLevel() {
  const auto property = GameData::playerProperty();
  return property ? static_cast<int>(property->level()) : 0;
}

// A bias of 0 is open to everyone. For a player of camp 2, the values 0 and 2 pass and 1 does not;
// with no player property only 0 passes.
bool OwnSide(int bias) { return bias == 0 || bias == PlayerCamp(); }

// Scenes of one map share a non-zero map number.
bool SameMap(int sceneA, int sceneB) {
  const auto a = ConfigMgr::GetMapMapCfg(sceneA);
  const auto b = ConfigMgr::GetMapMapCfg(sceneB);
  // Two maps numbered 0 do not count as the same, or all maps without a number would match one
  // another.
  return a && b && a->mapNumber != 0 && a->mapNumber == b->mapNumber;
}

int CurrentScene() { return SceneMgr::Inst().m_sceneID; }

// An "a,b" range of levels.
bool LevelInRange(const std::string& adviceLv, int level) {
  const auto parts = Split(adviceLv, ',');
  if (parts.size() < 2) return false;
  const auto low = ParseInt(Trim(parts[0]));
  const auto high = ParseInt(Trim(parts[1]));
  // Both ends belong to the range: "30,40" takes 30 and 40 but not 41. A text with fewer than two
  // parts, or with a part that is no number, matches no level.
  return low && high && *low <= level && level <= *high;
}

// The callback is optional, so the branches of exec can report without testing it first.
void Tell(const NpcMultiFunction::CloseRetn& closeRetn, bool close) {
  if (closeRetn) closeRetn(close);
}

}  // namespace

NpcMultiFunction::NpcMultiFunction() { init(false); }

void NpcMultiFunction::init(bool clear) {
  if (clear) m_funcs.Clear();
  // A filled table is kept; only a call with clear builds it anew from the config.
  if (!m_funcs.IsEmpty()) return;
  for (const auto& row : ConfigMgr::Inst().LinkLink.configs()) {
    // A row can name several NPCs: "101, 102" files the same row under both, and pieces that are
    // no number are skipped.
    for (const auto& part : Split(row->linkNPC, ',')) {
      const auto npc = ParseInt(Trim(part));
      if (!npc) continue;
      m_funcs.GetOrAdd(*npc).Add(row);
    }
  }
  for (auto& [npc, links] : m_funcs) {
    // GetMultData adds the links in this order, so the row's order value decides their place in
    // the NPC's list.
    links.Sort([](const Row<LinkLinkConfig>& a, const Row<LinkLinkConfig>& b) { return a->order < b->order; });
  }
}

const List<Row<LinkLinkConfig>>& NpcMultiFunction::Links(int npcId) const {
  // The function answers a reference, so an NPC without links needs an empty list that outlives
  // the call. Find is used so that asking does not add a key to the table.
  static const List<Row<LinkLinkConfig>> none;
  const auto* links = m_funcs.Find(npcId);
  return links ? *links : none;
}

int NpcMultiFunction::getFuncCount(int npcId) { return Inst().Links(npcId).Count(); }

int NpcMultiFunction::getNpcLinkCount(int) { return 0; }

bool NpcMultiFunction::SendCMD(int) { return false; }

// Answers true when the NPC has been dealt with here, so that the caller does not collect tasks
// and links. The checks run in order and the first match wins, which matters for an NPC that fits
// more than one.
bool NpcMultiFunction::FilterData(int npcId, enumNPCdlgType& dlgType, List<Ptr<NPCMultData>>&) {
  auto& rooms = RoomMgr::Inst();
  // An automatic walk to the room's NPC enters the room at once; no window is opened and dlgType
  // stays as it was.
  if (npcId == rooms.roomNavigtionNpc() && rooms.isInAuto) {
    rooms.NpcEnterRoom();
    return true;
  }
  std::optional<enumNPCdlgType> strip;
  if (EscortMgr::Inst().IsEscortNpc(npcId)) {
    strip = enumNPCdlgType::escort;
  } else if (npcId == TradeRoadMgr::Inst().GetTaskNpcID()) {
    strip = enumNPCdlgType::tradeRoad;
  } else if (ActivityMgr::Inst().IsWorldBossNpc(npcId)) {
    strip = enumNPCdlgType::WorldBoss;
  } else if (npcId == CampMgr::Inst().CampLeaderId()) {
    strip = enumNPCdlgType::CampChallenge;
  } else if (CampMgr::Inst().ShowCampAdmin(npcId)) {
    strip = enumNPCdlgType::CampChange;
  } else if (MarryMgr::Inst().ShowMarry(npcId)) {
    strip = enumNPCdlgType::Marry;
  }
  if (!strip) {
    // Guild activity NPCs are looked up by the id of the selected actor, not by the row id, so the
    // selection must be made before this call.
    const auto state = GuildActivity::Inst().GetNpcState(NpcLogic::Inst().actorId());
    if (!state) return false;
    auto& team = UITeamMgr::Inst();
    if (state->act_type() == kGoblinActivity) {
      // A team leader with more than one guild member in the team gets the ordinary list of tasks
      // and links instead of the strip.
      if (team.isHaveTeam && team.isLeader() && GuildActivity::Inst().TeamSameGuildCount() > 1) return false;
      strip = enumNPCdlgType::GuildActivityGoblin;
    } else if (state->act_type() == kSpiritActivity &&
               (state->npc_type() == 1 || (state->npc_type() == 2 && state->state() == 2))) {
      // Reached with npc_type 1 in whatever state, and with npc_type 2 only in state 2; otherwise
      // the ordinary list follows.
      strip = enumNPCdlgType::GuildActivitySpirit;
    } else {
      return false;
    }
  }
  // In a call from OnAction, dlgType is NpcLogic's own field, so it must be written before the
  // window opens and asks for the type.
  dlgType = *strip;
  NpcLogic::Inst().SetUI(true, WinID::NPC);
  return true;
}

void NpcMultiFunction::GetMultData(List<Ptr<NPCMultData>>& data, int npcId) {
  for (const auto& link : Inst().Links(npcId)) {
    // Only window links and task category links are tested before they are listed. The other kinds
    // are listed as they are, and a target that cannot be found shows up when the link is run.
    if (link->functionType == kOpenWindow && !verifyUI(ToInt(link->functionParameter), npcId)) continue;
    if (link->functionType == kTaskCategory && !verifyLogic_3(link->functionParameter, npcId)) continue;
    NPCMultData::add(data, link->desc, Any(link));
  }
}

bool NpcMultiFunction::verifyLogic_3(const std::string& funcParam, int) {
  const int key = ToInt(funcParam);
  // Only the keys 101 to 109 are task categories that can be asked about. Any other key, also the
  // 0 of an unreadable parameter, lets the link be listed.
  if (key < 101 || key > 109) return true;
  return TaskMgr::Inst().dynamic.CanGetTask(static_cast<enumTaskDynamic>(key));
}

bool NpcMultiFunction::canDlgWithNPC(int npcid) { return canDlgWithNPC(ConfigMgr::GetNpcNpcCfg(npcid)); }

bool NpcMultiFunction::canDlgWithNPC(const Row<NpcNpcConfig>& npc) {
  return npc && (npc->npcCamp == 0 || npc->npcCamp == PlayerCamp());
}

// Ends what the player is doing before a link takes over. In a team of two or more, a member who
// is not the leader also sends the follow request with false. The branches of exec call it before
// they start a route, so the reset meets the old action and not the new one.
void NpcMultiFunction::ClearPlayerAction() {
  auto& team = UITeamMgr::Inst();
  if (team.isHaveTeam && team.TeamInfoLib()->MemberIds().Count() > 1 && !team.isLeader())
    team.RequestTeamEnsureFollow(false);
  PlayerAction::Reset(true);
}

bool NpcMultiFunction::OpenLink(int linkid, const CloseRetn& closeRetn, const Any& dataParam,
                                const Ref<NPCdlgUI>& npcRoot) {
  const auto row = ConfigMgr::GetLinkLinkCfg(linkid);
  if (!row) return false;
  const bool done = exec(row->functionType, row->functionParameter, closeRetn, npcRoot, dataParam, row->flytype);
  // Every false from exec leads to the row's message, if it has one, so changing a return value
  // there also changes what the player reads.
  if (!done && !row->rtnmsg.empty()) AlertMgr::Inst().Show(AlertType::MSG, row->rtnmsg);
  return done;
}

bool NpcMultiFunction::OpenLinkConst(int confid) {
  const auto constant = ConfigMgr::GetConstantConstantCfg(confid);
  if (!constant) {
    Log::Error("has no GetConstantConstantCfg id{0}", confid);
    return false;
  }
  return OpenLink(constant->constantdata);
}

bool NpcMultiFunction::OpenItemLink(int itemid) {
  const auto item = ConfigMgr::GetItemItemCfg(itemid);
  // Only the item's first source is used. The item id goes along as dataParam, which exec hands on
  // to openUI alone.
  if (!item || item->source.IsEmpty() || item->source[0].link == 0) return false;
  return OpenLink(item->source[0].link, {}, Any(itemid));
}

bool NpcMultiFunction::exec(int functionType, const std::string& functionParameter, const CloseRetn& closeRetn,
                            const Ref<NPCdlgUI>& npcRoot, const Any& dataParam, int flytype) {
  // Window links leave before the auto fight is switched off, so opening a window does not stop a
  // fight. All other kinds stop it, even when no target is found afterwards.
  if (functionType == kOpenWindow) return openUI(functionParameter, closeRetn, npcRoot, dataParam);
  if (const Ref<Player> player = ActorMgr::Inst().GetPlayerMain()) player->set_AutoFight(false);

  auto& self = Inst();
  auto& cross = MapFindCross::Inst();
  switch (functionType) {
    case kTransfer:
      ClearPlayerAction();
      return TransMap(ToInt(functionParameter), closeRetn);
    case kTaskCategory:
      ClearPlayerAction();
      return execLogic_3(ToInt(functionParameter), closeRetn, npcRoot);
    case kDungeon:
    case kDungeonOfLevel: {
      // The search for a dungeon answers one of its entry areas, not the dungeon's id, because the
      // route leads to an area.
      const int area = functionType == kDungeon ? self.FindDuplicate(functionParameter) : self.FindSelfLvDuplicate();
      Tell(closeRetn, area != 0);
      // Leaving before ClearPlayerAction keeps the player's present action going when there is
      // nowhere to go. The map, monster and NPC branches keep the same order.
      if (area == 0) return false;
      ClearPlayerAction();
      return cross.StartArea(area, flytype, 0);
    }
    case kMap:
    case kMapOfLevel: {
      const int map = functionType == kMap ? self.FindMap(functionParameter) : self.FindSelfLvMap();
      Tell(closeRetn, map != 0);
      if (map == 0) return false;
      ClearPlayerAction();
      return cross.StartMapBorn(map, flytype, 0);
    }
    case kMonster:
    case kMonsterOfLevel: {
      const int monster = functionType == kMonster ? self.FindMonster(functionParameter) : self.FindSelfLvMonster();
      Tell(closeRetn, monster != 0);
      if (monster == 0) return false;
      ClearPlayerAction();
      return cross.StartMonster(monster, enumMapFindCrossType::Monster, flytype, 0);
    }
    case kNpc: {
      const int npc = self.FindNpc(functionParameter);
      Tell(closeRetn, npc != 0);
      if (npc == 0) return false;
      // Already talking to that NPC: nothing to walk to.
      if (npc == NpcLogic::Inst().configId() && UIMgr::Inst().GetWinShow(WinID::NPC)) return true;
      ClearPlayerAction();
      return cross.StartNpc(npc, flytype, 0);
    }
    case kArea: {
      const int area = self.FindArea(functionParameter);
      Tell(closeRetn, true);
      ClearPlayerAction();
      return cross.StartArea(area, flytype, 0);
    }
    case kSocietyMall:
      UIMallMgr::Inst().ShowWindow(WinID::AllSocietyMallInfo, nullptr);
      Tell(closeRetn, true);
      ClearPlayerAction();
      return false;
    case kActivity:
      return execActivity(functionParameter, closeRetn);
    case kMessage: {
      const int msg = ToInt(functionParameter);
      AlertMgr::Inst().ShowMsg(msg == 0 ? kMsgDefaultLink : msg);
      return true;
    }
    case kFestival: {
      const auto parts = Split(functionParameter, ',');
      const int festival = parts.empty() ? 0 : ToInt(parts[0]);
      // The parameter holds the festival and then an item: "3,5001" gives festival 3 and item
      // 5001, and "3" alone gives item 0.
      const int item = parts.size() < 2 ? 0 : ToInt(parts[1]);
      return FestivalMgr::Inst().JumpFestival(festival, item);
    }
    case kCumulativeRecharge:
      WelfareData::Instance().JumpOperate(WelfareData::OperateType::CUMRECHARGE);
      return false;
    case kCumulativeSpending:
      WelfareData::Instance().JumpOpenWelfare(WelfareData::WelfareType::CUMCOST);
      return false;
    default:
      return false;
  }
}

bool NpcMultiFunction::TransMap(int sceneId, const CloseRetn& closeRetn) {
  Tell(closeRetn, true);
  SceneJsonMgr::Inst().getScene(sceneId);
  SceneMgr::Inst().TryToSceneBorn(sceneId, TransferType::Free, false);
  return true;
}

bool NpcMultiFunction::execLogic_3(int key, const CloseRetn& closeRetn, const Ref<NPCdlgUI>& npcRoot) {
  // npcRoot is set when the link was chosen in the NPC window. That window is closed first, before
  // selectNPC can start a new talk.
  if (npcRoot) UIMgr::Inst().Close(WinID::NPC);
  Tell(closeRetn, true);
  auto& dynamic = TaskMgr::Inst().dynamic;
  switch (key) {
    case 101:
    case 102:
    case 103:
    case 105:
    case 106:
    case 107:
    case 108:
      return dynamic.selectNPC(static_cast<enumTaskDynamic>(key));
    case 104:
      // The category 104 has a check of its own; selectNPC is not reached when it fails.
      return TaskMgr::Inst().canGetTask_104(true) && dynamic.selectNPC(enumTaskDynamic::Union);
    case kDailyInfoCategory:
      // This category starts no walk: it only asks the server for the daily info.
      GameNetWork::Inst().SendDataToLogicServer(CGMissionDailyInfoReq());
      return false;
    default:
      return false;
  }
}

// The id is looked up among the activity score rows first and among the instances only if no such
// row exists, so a score row hides an instance of the same id.
bool NpcMultiFunction::execActivity(const std::string& param, const CloseRetn& closeRetn) {
  if (!Utility::IsOpenSystem(static_cast<ProtoBuf::FunctionUnlock_ID_TYPE>(kActivityLinkFunction), true)) {
    Tell(closeRetn, false);
    // Answering true keeps OpenLink from adding the row's message when the function is still
    // locked.
    return true;
  }
  auto& activities = ActivityMgr::Inst();
  const int id = ToInt(param);
  if (const auto score = ConfigMgr::GetHuoyueduActiveCfg(id)) {
    // The window's type depends on the way in: 1 for score rows whose type is not 1, 2 for a daily
    // activity that is open today, and 3 for an instance further down.
    const auto open = [&](int type) {
      const auto window = New<ActivityParam>();
      window->m_Type = type;
      window->id = score->id;
      activities.ShowWindow(WinID::Activity, window);
    };
    if (score->type != 1) {
      open(1);
      return true;
    }
    const auto daily = ConfigMgr::GetActivityDailyCfg(ToInt(score->args));
    // Empty pieces are dropped, so "1,,3" names two days. Without a daily row there are no days,
    // and the link fails.
    const auto days = daily ? Split(daily->openCycle, ',', EmptyPieces::Drop) : std::vector<std::string>{};
    if (days.empty()) return false;
    const int today = static_cast<int>(GameData::Inst().CurDateTime().DayOfWeek());
    std::string shown;
    for (const auto& day : days) {
      const int number = ToInt(day);
      // The number is folded into 0 to 6 before it is compared: 7 counts as 0 and -1 as 6.
      if (((number % 7) + 7) % 7 == today) {
        open(2);
        return true;
      }
      if (!shown.empty()) shown += ',';
      shown += ToText(number <= 6 ? number + 1 : 0);
    }
    // Reached only when none of the listed days is today, so the text then covers the whole list.
    AlertMgr::Inst().ShowMsg(kMsgActivityDays, shown);
    return false;
  }
  const auto instance = InstanceMgr::Inst().GetInstanceByID(id);
  if (instance && instance->IsOpen()) {
    const auto window = New<ActivityParam>();
    window->m_Type = 3;
    window->id = id;
    activities.ShowWindow(WinID::Activity, window);
    return false;
  }
  if (instance) AlertMgr::Inst().Show(AlertType::MSG, instance->OpenDesc());
  return true;
}

// Uses the same searches as exec, so the name shown is that of the target the link would lead to
// now. It can change with the player's scene, side and level. An unknown target or a kind without
// a place gives an empty text.
std::string NpcMultiFunction::GetFunctionTargetName(int functionType, const std::string& functionParameter) {
  auto& self = Inst();
  const auto mapName = [](int id) -> std::string {
    const auto map = ConfigMgr::GetMapMapCfg(id);
    return map ? map->mapName : std::string();
  };
  // Works on the dungeon ids that the search just before left in tmplist, so no other search may
  // run in between. If dungeon 7 has the entries "31,32", area 32 leads back to the name of
  // dungeon 7.
  const auto dungeonName = [&](int area) -> std::string {
    // The dungeon whose entry area was found.
    for (const int id : self.tmplist) {
      const auto dungeon = ConfigMgr::GetDuplicateDuplicateCfg(id);
      if (!dungeon) continue;
      for (const auto& entry : Split(dungeon->trigEntry, ',')) {
        if (ToInt(entry) == area) return dungeon->duplicateName;
      }
    }
    return {};
  };
  switch (functionType) {
    case kTransfer:
      return mapName(ToInt(functionParameter));
    case kDungeon:
    case kDungeonOfLevel: {
      const int area = functionType == kDungeon ? self.FindDuplicate(functionParameter) : self.FindSelfLvDuplicate();
      return area == 0 ? std::string() : dungeonName(area);
    }
    case kMap:
      return mapName(self.FindMap(functionParameter));
    case kMapOfLevel:
      return mapName(self.FindSelfLvMap());
    case kMonster:
    case kMonsterOfLevel: {
      const int id = functionType == kMonster ? self.FindMonster(functionParameter) : self.FindSelfLvMonster();
      const auto monster = ConfigMgr::GetMonsterMonsterCfg(id);
      return monster ? monster->monsterName : std::string();
    }
    case kNpc: {
      const auto npc = ConfigMgr::GetNpcNpcCfg(self.FindNpc(functionParameter));
      return npc ? npc->npcName : std::string();
    }
    case kArea: {
      const auto area = ConfigMgr::GetAreaAreaCfg(self.FindArea(functionParameter));
      return area ? area->name : std::string();
    }
    default:
      return {};
  }
}

// Target resolution. Each search empties the shared list first; the level searches fill it before they resolve.

void NpcMultiFunction::Fill(const std::string& param) {
  tmplist.Clear();
  // A piece that is no number is kept as 0, so the list has one entry for each piece.
  for (const auto& part : Split(param, ',')) tmplist.Add(ToInt(part));
}

int NpcMultiFunction::FindMonster(const std::string& param) {
  Fill(param);
  return FindMonsterInList();
}

// Chooses the nearest monster in steps: one in the current scene, then one in a scene of the same
// map, then one on a map open to the player's side. Within a step the order of the list decides.
// If no step finds one, the first id is the answer, even when it has no row.
int NpcMultiFunction::FindMonsterInList() {
  if (tmplist.IsEmpty()) return 0;
  List<Row<MonsterMonsterConfig>> rows;
  for (const int id : tmplist) {
    if (const auto row = ConfigMgr::GetMonsterMonsterCfg(id)) {
      rows.Add(row);
    } else {
      Log::Error("An NPC link names no monster {0}", id);
    }
  }
  const int scene = CurrentScene();
  for (const auto& row : rows) {
    if (row->belongToSceneID == scene) return row->monsterID;
  }
  for (const auto& row : rows) {
    if (SameMap(row->belongToSceneID, scene)) return row->monsterID;
  }
  for (const auto& row : rows) {
    const auto map = ConfigMgr::GetMapMapCfg(row->belongToSceneID);
    if (map && OwnSide(map->mapBias)) return row->monsterID;
  }
  return tmplist[0];
}

bool NpcMultiFunction::FindLvMonster(int level) {
  // Emptied on each call, so after a hit the list holds the monsters of that one level only.
  tmplist.Clear();
  for (const auto& row : ConfigMgr::Inst().MonsterMonster.configs()) {
    if (row->monsterCfgType == 1 && row->monsterLV == level && row->belongToSceneID != 0 && row->isBelongToMe == 0) {
      tmplist.Add(row->monsterID);
    }
  }
  return !tmplist.IsEmpty();
}

int NpcMultiFunction::FindSelfLvMonster() {
  const int level = PlayerLevel();
  bool found = FindLvMonster(level);
  for (int step = 1; !found && step <= kLevelSearchReach; ++step) {
    // The lower level is tried before the higher one: from level 30 the order is 30, 29, 31, 28,
    // 32 and so on to 25 and 35. The || must stop at the first hit, since a second call would
    // empty the list just filled.
    found = FindLvMonster(level - step) || FindLvMonster(level + step);
  }
  return found ? FindMonsterInList() : 0;
}

int NpcMultiFunction::FindMap(const std::string& param) {
  Fill(param);
  return FindMapID();
}

int NpcMultiFunction::FindMapID() {
  if (tmplist.IsEmpty()) return 0;
  const int scene = CurrentScene();
  // Being in one of the maps already beats all other choices, so the player is not sent to another
  // one.
  if (tmplist.Contains(scene)) return scene;
  for (const int id : tmplist) {
    if (!ConfigMgr::GetMapMapCfg(id)) {
      Log::Error("An NPC link names no map {0}", id);
      continue;
    }
    if (SameMap(id, scene)) return id;
  }
  for (const int id : tmplist) {
    const auto map = ConfigMgr::GetMapMapCfg(id);
    if (!map) {
      Log::Error("An NPC link names no map {0}", id);
      continue;
    }
    if (OwnSide(map->mapBias)) return map->mapId;
  }
  return tmplist[0];
}

int NpcMultiFunction::FindSelfLvMap() {
  tmplist.Clear();
  const int level = PlayerLevel();
  for (const auto& map : ConfigMgr::Inst().MapMap.configs()) {
    // Several maps can suit one level; FindMapID then chooses among them as it does for a listed
    // parameter.
    if (LevelInRange(map->adviceLv, level)) tmplist.Add(map->mapId);
  }
  return FindMapID();
}

int NpcMultiFunction::FindDuplicate(const std::string& param) {
  Fill(param);
  return GetAreaByDuplicate();
}

int NpcMultiFunction::FindSelfLvDuplicate() {
  tmplist.Clear();
  const int level = PlayerLevel();
  for (const auto& dungeon : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
    if (LevelInRange(dungeon->adviceLv, level)) tmplist.Add(dungeon->duplicateID);
  }
  return GetAreaByDuplicate();
}

// Answers the entry area to walk to for the dungeons in tmplist: first an area in the current
// scene, then one on a map open to the player's side, then the first area of the first dungeon. 0
// means that none was found.
int NpcMultiFunction::GetAreaByDuplicate() {
  if (tmplist.IsEmpty()) return 0;
  // Each dungeon's entry areas that have a row, in the order of its row.
  struct Entries {
    int dungeon;
    List<Row<AreaAreaConfig>> areas;
  };
  List<Entries> dungeons;
  for (const int id : tmplist) {
    const auto dungeon = ConfigMgr::GetDuplicateDuplicateCfg(id);
    if (!dungeon) {
      Log::Error("An NPC link names no instance {0}", id);
      continue;
    }
    Entries entries{id, {}};
    for (const auto& part : Split(dungeon->trigEntry, ',')) {
      const int areaId = ToInt(part);
      if (const auto area = ConfigMgr::GetAreaAreaCfg(areaId)) {
        entries.areas.Add(area);
      } else {
        Log::Error("An NPC link names no area {0}, for instance {1}", areaId, id);
      }
    }
    // A dungeon whose entries have no rows is still added, with an empty list, so the areas must
    // be tested again before the fallback at the end uses them.
    dungeons.Add(std::move(entries));
  }
  const int scene = CurrentScene();
  for (const auto& entries : dungeons) {
    for (const auto& area : entries.areas) {
      // An entry in the scene where the player stands is taken without asking for the side.
      if (area->belongToSceneID == scene) return area->id;
    }
  }
  for (const auto& entries : dungeons) {
    for (const auto& area : entries.areas) {
      const auto map = ConfigMgr::GetMapMapCfg(area->belongToSceneID);
      if (!map) {
        Log::Error("An NPC link names no map {0}, for area {1} and instance {2}", area->belongToSceneID, area->id,
                   entries.dungeon);
        continue;
      }
      if (OwnSide(map->mapBias)) return area->id;
    }
  }
  // The last choice looks at the first dungeon only; if that one has no areas the answer is 0,
  // which exec takes as no target.
  if (!dungeons.IsEmpty() && !dungeons[0].areas.IsEmpty()) return dungeons[0].areas[0]->id;
  return 0;
}

int NpcMultiFunction::FindArea(const std::string& param) {
  Fill(param);
  if (tmplist.IsEmpty()) return 0;
  for (const int id : tmplist) {
    const auto area = ConfigMgr::GetAreaAreaCfg(id);
    if (!area) {
      Log::Error("An NPC link names no map {0}", id);
      continue;
    }
    // The current scene plays no part for areas: the first one open to the player's side wins, so
    // the order in the parameter matters.
    if (OwnSide(area->areaBias)) return area->id;
  }
  return tmplist[0];
}

int NpcMultiFunction::FindNpc(const std::string& param) {
  Fill(param);
  if (tmplist.IsEmpty()) return 0;
  npcTmpList.Clear();
  List<Row<NpcNpcConfig>> rows;
  for (const int id : tmplist) {
    const auto npc = ConfigMgr::GetNpcNpcCfg(id);
    // NPCs of another side are sorted out before the distance is looked at, so a near one of the
    // wrong camp does not beat a far one of the right camp.
    if (npc && OwnSide(npc->npcCamp)) {
      npcTmpList.Add(npc->npcID);
      rows.Add(npc);
    }
  }
  // If no NPC suits the player's side, the first listed id is answered all the same.
  if (rows.IsEmpty()) return tmplist[0];
  const int scene = CurrentScene();
  for (const auto& npc : rows) {
    if (npc->belongToSceneID == scene) return npc->npcID;
  }
  for (const auto& npc : rows) {
    if (SameMap(npc->belongToSceneID, scene)) return npc->npcID;
  }
  // None is in this scene or on the same map, so the first suitable one in the parameter's order
  // is taken.
  return rows[0]->npcID;
}

}  // namespace kelm
