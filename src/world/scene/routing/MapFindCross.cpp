/*
 * Brings the player to a target on this or another map by walking, through teleporters or by
 * direct transfer. A Start call stores the target and picks a handler for its kind; startFind lets
 * the handler prepare, and Find picks the way. Routes run over a graph of teleporters, for which
 * this class is also the cost model, so InitMapData must have run first. NextStep then uses up
 * `star.path` map by map until the target map is reached, where the handler judges arrival.
 * Target, handler and path are one shared state, which a new start replaces.
 */
#include "world/scene/routing/MapFindCross.h"

#include <cmath>

#include "base/Checked.h"
#include "combat/autofight/FightHelper.h"
#include "config/tables/Area.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "config/tables/Teleport.h"
#include "core/Log.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/mounts/compass/CompassMgr.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/kinds/TaskType.h"
#include "hud/prompts/MainTipsMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/navigation/MathfEx.h"
#include "world/scene/routing/MapFindLogic.h"
#include "world/scene/routing/PlayerAction.h"
#include "world/scene/teleport/TeleArea.h"

namespace kelm {
namespace {

using Kind = enumMapFindCrossType;

// Makes a change of map weigh more than walking: one change and 900 units on foot cost 100900,
// still less than two changes at 200000.
constexpr int mapChangeCost = 100000;
constexpr int kDirectTransfer = -1;
constexpr int kMsgNeedsGuild = 100547;
constexpr int kButtonTransit = 570130001;
constexpr int kMainQuest = 1;

int CurrentMap() { return SceneMgr::Inst().m_sceneID; }

Ref<Player> MainPlayer() { return ActorMgr::Inst().GetPlayerMain(); }

int PlayerCamp() { return GameData::Inst().m_playerProperty->campID(); }

// Cuts the distance down to whole units, so 1.9 counts as 1 and 0.9 as 0. The arrival tests of the
// step methods build on that.
int _hv(Vec3 a, Vec3 b) { return TruncateToInt(MathfEx::Distance2D(a, b)); }

int mapid(const Anode& node) { return MapFindCross::TeleporterOf(node)->conf->belongToSceneID; }

Vec3 pos(const Anode& node) { return sjo::asVector3(MapFindCross::TeleporterOf(node)->data->pos); }

// Otherwise the player has been told, and whatever ran by itself has stopped.
bool MayEnter(int mapId) {
  if (SceneMgr::Inst().canToByGuild(mapId, TransferType::Free, kMsgNeedsGuild)) return true;
  PlayerAction::Reset(false);
  return false;
}

// A transfer straight to a target that the route stops short of, a boss say, lands that far short of it, on the side
// of the map's birth point: on the point itself the player would stand inside the target's body.
Vec3 ShortOf(int mapId, Vec3 target, float stopShort) {
  if (stopShort <= 0) return target;
  const auto born = SceneJsonMgr::Inst().GetBorn(mapId, PlayerCamp());
  if (!born) return target;
  const Vec3 back = sjo::asVector3(born->data->pos) - target;
  const Vec2 flat(back.x, back.z);
  const float length = std::sqrt(SqrLength(flat));
  // Also keeps the division below from a zero length, since stopShort is above 0 here.
  if (length <= stopShort) return target;
  // With the target at (10, 0, 10), the birth point at (10, 0, 20) and a stopShort of 3, the step
  // is (0, 3) and the landing (10, 0, 13). The height stays the target's.
  const Vec2 step = flat / length * stopShort;
  return target + Vec3(step.x, 0, step.y);
}

}  // namespace

MapFindCross& MapFindCross::Inst() {
  static auto& router = *new MapFindCross;
  return router;
}

void MapFindCross::InitMapData() {
  // Set ahead of the early return: the graph is built once, but without this class as its cost
  // model the search would use the grid's.
  star.calc = this;
  if (!star.getAllNode().IsEmpty()) return;
  List<std::pair<Ref<Anode>, Ptr<SceneJsonItem>>> nodes;
  for (const auto& row : ConfigMgr::Inst().MapMap.configs()) {
    const auto map = SceneJsonMgr::Inst().getScene(row->mapId);
    if (!map) continue;
    for (const auto& record : map->teleporter) {
      const auto teleporter = SceneJsonMgr::Inst().GetTele(record->id);
      // Left out are gates that are not teleports, that name no landing teleporter or that lead
      // into a duplicate map, so no route passes through them.
      if (!teleporter || teleporter->conf->isTeleport != 1 || teleporter->conf->standID == 0 ||
          SceneMgr::isDuplicateMap(teleporter->conf->toSceneID)) {
        continue;
      }
      const Ref<Anode> node = star.setAnodeOnly(record->id, 0, 0);
      node->maker = teleporter;
      nodes.Add({node, map});
    }
  }
  // A gate may land beside one of a map that comes later in the table.
  for (const auto& [node, map] : nodes) addNear2(node, *map);
  Log::Info("MapFindCross init success! teleport:{0}", star.getAllNode().Count());
}

// Links go both ways.
void MapFindCross::addNear2(const Ref<Anode>& node, const SceneJsonItem& map) {
  if (const auto landing = star.getAnode(TeleporterOf(*node)->conf->standID, 0)) node->addNext(landing, mapChangeCost);
  for (const auto& record : map.teleporter) {
    if (const auto neighbour = star.getAnode(record->id, 0)) node->addNext(neighbour, _hv(pos(*node), pos(*neighbour)));
  }
}

Ptr<PlacedTeleporter> MapFindCross::TeleporterOf(const Anode& node) { return Cast<PlacedTeleporter>(node.maker); }

// Off the end's map at least one change of map is still to come, and its cost is the estimate;
// distances within a map are ignored.
int MapFindCross::_h(const Anode& now, const Anode& end) { return mapid(now) == mapid(end) ? 0 : mapChangeCost; }

bool MapFindCross::canMoveTo(const Anode& now) { return !useCamp || _campOK(now); }

// Nothing to link here: x is a teleporter's id, so nodes with neighbouring numbers need not be
// near each other. addNear2 makes the links.
void MapFindCross::addNear(AStar&, const Ref<Anode>&) {}

bool MapFindCross::_campOK(const Anode& node) const {
  const int camp = TeleporterOf(node)->conf->camp;
  // Camp 0 on either side fits everyone. A teleporter of camp 2 is closed to a player of camp 1
  // but open to one of camp 0.
  return camp == 0 || m_camp == 0 || camp == m_camp;
}

const AStar::Nodes& MapFindCross::find(int fromMapId, Vec3 from, int toMapId, Vec3 to, int camp) {
  m_camp = camp;
  const Ref<Anode> origin = fromMapId == toMapId ? nullptr : NearestNode(fromMapId, from);
  // Both ends suit the player's camp in either pass, since NearestNode does not look at useCamp;
  // the second pass opens up just the nodes between them.
  const Ref<Anode> end = NearestNode(toMapId, to);
  // A way through another camp's teleporters is better than none.
  for (const bool ownCampOnly : {true, false}) {
    useCamp = ownCampOnly;
    if (!star.findByNode(origin, end).IsEmpty()) break;
  }
  if (star.path.Count() >= 3) Prune(fromMapId, toMapId);
  return star.path;
}

Ref<Anode> MapFindCross::NearestNode(int mapId, Vec3 point) {
  Ref<Anode> nearest;
  const auto map = SceneJsonMgr::Inst().getScene(mapId);
  if (!map) return nearest;
  for (const auto& record : map->teleporter) {
    const Ref<Anode> node = star.getAnode(record->id, 0);
    // Teleporters that InitMapData left out have no node and are passed over. Of two equally near,
    // the first in the list wins.
    if (node && _campOK(*node) && (!nearest || _hv(point, pos(*node)) < _hv(point, pos(*nearest)))) nearest = node;
  }
  return nearest;
}

// Of each map only the teleporter of departure stays, and of the last that of arrival.
void MapFindCross::Prune(int fromMapId, int toMapId) {
  // From map A to C, the route A1 A2 B1 B2 C1 C2 becomes A2 B2 C1: a second node on A or B removes
  // the one before it, and a second on C is removed itself. After a removal i stays, because the
  // next node has moved into its place.
  int remembered = fromMapId;
  for (int i = 1; i < star.path.Count();) {
    const int map = mapid(*star.path[i]);
    if (map == toMapId) {
      mapid(*star.path[i - 1]) == toMapId ? void(star.pathRemoveIndex(i)) : void(++i);
    } else if (map == fromMapId || map == remembered) {
      star.pathRemoveIndex(i - 1);
    } else {
      remembered = map;
      ++i;
    }
  }
}

bool MapFindCross::Start(int mapId, Vec3 point, Kind kind, int id, float removeStep, bool, enumCallModule module,
                         int fly) {
  constexpr float kAnyHeight = 10000;
  StopOldAndSetData(fly, module, kind, mapId, id, point);
  // Must follow StopOldAndSetData, which puts remDis back to 0 and ignoreH to 2.
  remDis = removeStep;
  ignoreH = kAnyHeight;
  return startFind(true);
}

bool MapFindCross::Fly(int mapId, Vec3 point, Kind kind, int id) {
  StopAndSetData(kFlyToBirthPoint, kind, mapId, id, point);
  return startFind(true);
}

bool MapFindCross::StartMap(int mapId, Vec3 point, enumCallModule module, int fly, int checkduplicateMsgid) {
  return transMap2(mapId, checkduplicateMsgid) && Start(mapId, point, Kind::MapPoint, 0, 0, false, module, fly);
}

bool MapFindCross::StartMapBorn(int mapId, int fly, int checkduplicateMsgid) {
  const auto born = SceneJsonMgr::Inst().GetBorn(mapId, PlayerCamp());
  if (!born) return RefuseUnplaced("The map places no birth point on map {0}", mapId);
  if (!transMap2(mapId, checkduplicateMsgid)) return false;
  StopAndSetData(fly, Kind::MapPoint, mapId, 0, sjo::asVector3(born->data->pos));
  return startFind(true);
}

bool MapFindCross::StartTele(int teleId, int fly, int checkduplicateMsgid) {
  const auto teleporter = SceneJsonMgr::Inst().GetTele(teleId);
  if (!teleporter) return RefuseUnplaced("The map places no teleporter {0}", teleId);
  if (!transMap2(teleporter->conf->belongToSceneID, checkduplicateMsgid)) return false;
  StopAndSetData(fly, Kind::Tele, teleporter->conf->belongToSceneID, teleId, sjo::asVector3(teleporter->data->pos));
  return startFind(true);
}

bool MapFindCross::StartActor(uint64_t actorId) {
  StopAndSetData(kWalk, Kind::ActorID, CurrentMap());
  // Goes after StopAndSetData, which zeroes it, and before startFind, which runs the handler.
  targetCid = actorId;
  return startFind(true);
}

bool MapFindCross::StartEscort(int mapId, Vec3 point, uint64_t cid) {
  StopAndSetData(kWalk, Kind::Escort, mapId, 0, point);
  targetCid = cid;
  if (!startFind(true)) PlayerAction::Start_mapfind();
  return true;
}

bool MapFindCross::StartNpc(int npcId, int fly, int checkduplicateMsgid) {
  const auto row = ConfigMgr::GetNpcNpcCfg(npcId);
  if (row && !ActorMgr::Inst().GetNPCbyId(npcId) && !transMap2(row->belongToSceneID, checkduplicateMsgid)) return false;
  // Map 0 asks for no change of map: Find, NextStep and isNearData treat it like the current one.
  StopAndSetData(fly, Kind::NPC, 0, npcId);
  return startFind(true);
}

bool MapFindCross::StartNpcPos(int npcId, int fly) {
  StopAndSetData(fly, Kind::NPCpos, 0, npcId);
  return startFind(true);
}

bool MapFindCross::StartMonster(int monsterId, Kind kind, int fly, int checkduplicateMsgid) {
  const auto row = ConfigMgr::GetMonsterMonsterCfg(monsterId);
  if (row && !ActorMgr::Inst().GetMonsterbyId(monsterId) && !transMap2(row->belongToSceneID, checkduplicateMsgid))
    return false;
  StopAndSetData(fly, kind, 0, monsterId);
  return startFind(true);
}

bool MapFindCross::StartCollect(int configid, int fly) {
  StopAndSetData(fly, Kind::Collect, 0, configid);
  return startFind(true);
}

bool MapFindCross::StartArea(int areaid, int fly, int checkduplicateMsgid) {
  const auto area = SceneJsonMgr::Inst().GetArea(areaid);
  if (!area) return RefuseUnplaced("The map places no area {0}", areaid);
  if (!transMap2(area->conf->belongToSceneID, checkduplicateMsgid)) return false;
  StopAndSetData(fly, Kind::Area, area->conf->belongToSceneID, areaid, sjo::asVector3(area->data->point.First()));
  return startFind(true);
}

void MapFindCross::reset() {
  setData(kWalk, Kind::None, 0, 0, {});
  PlayerAction::Stop_mapfind(false, true);
}

void MapFindCross::StopOldAndSetData(int fly, enumCallModule module, Kind kind, int mapId, int id, Vec3 point) {
  // A new target ends a running escort, unless the escort itself asks for it.
  if (module != enumCallModule::Escort) EscortMgr::Inst().Break();
  remDis = 0;
  ignoreH = 2;
  setData(fly, kind, mapId, id, point);
}

void MapFindCross::StopAndSetData(int fly, Kind kind, int mapId, int id, Vec3 point) {
  StopOldAndSetData(fly, enumCallModule::None, kind, mapId, id, point);
}

void MapFindCross::setData(int fly, Kind kind, int mapId, int id, Vec3 point) {
  flyType = fly;
  type = kind;
  targetMapId = mapId;
  targetPoint = point;
  targetId = id;
  // Nothing of the former target may survive: StartActor and StartEscort fill in this id
  // afterwards, and a left-over useNPCData would send NextStep to the old teleport NPC.
  targetCid = 0;
  useNPCData = nullptr;
  logic = MapFindLogic::For(kind);
}

// An id below 1 means that the caller wants no check, so 0 passes at once.
bool MapFindCross::transMap2(int mapId, int msgid) { return msgid < 1 || TaskType::transMap(mapId, msgid); }

bool MapFindCross::RefuseUnplaced(std::string_view complaint, int id) {
  Log::Error(complaint, id);
  PlayerAction::Stop_mapfind(true, true);
  return false;
}

// Handlers may reset the router, so each is held while it runs.
bool MapFindCross::startFind(bool doupdate) {
  return logic && Ptr(logic)->start(*this) && MainPlayer()->CanRockerMove(false) && Find(doupdate);
}

void MapFindCross::refind(bool g) {
  // `g` is handed down from NextStep; when it is false nothing is planned again, so one step
  // cannot set off another round of planning.
  if (g && logic && Ptr(logic)->start(*this)) Find(false);
}

bool MapFindCross::Find(bool doupdate) {
  SceneMgr& scene = SceneMgr::Inst();
  const Vec3 here = MainPlayer()->GetPosition();
  // Null nodes just empty the old route, so a transfer that needs none leaves `star.path` empty.
  star.findByNode(nullptr, nullptr);
  if (targetMapId != 0 && targetMapId != CurrentMap()) {
    if (scene.IsDuplicateMsg(true, targetMapId)) return false;
    const int way = _istaskFind() ? kDirectTransfer : crossType();
    if (way == kTransit) {
      TryTransitTransfer();
      return true;
    }
    if (way == kDirectTransfer) {
      scene.TrySendToChange(targetMapId, TransferType::Free, ShortOf(targetMapId, targetPoint, remDis), true);
    } else if (way == kFlyToBirthPoint) {
      scene.TryToSceneBorn(targetMapId, TransferType::Free, true);
    } else if (find(CurrentMap(), here, targetMapId, targetPoint, PlayerCamp()).IsEmpty()) {
      return false;
    }
    // Only a route through teleporters leaves something in `star.path`; after a transfer request
    // there is no step to take yet.
    doupdate &= !star.path.IsEmpty();
  } else if (targetMapId != 0 && crossType() == kTransit && !FightHelper::Inst().InIntelligenceFight() &&
             !FightHelper::Inst().InMissionFight() && TeleArea::needTrans(targetMapId, here, targetPoint)) {
    TryTransitTransfer();
    return true;
  }
  PlayerAction::Start_mapfind();
  if (doupdate) PlayerAction::Update(true, true);
  return true;
}

int MapFindCross::crossType() const { return testFly || flyType == kFlyToTarget ? kDirectTransfer : flyType; }

// The main quest does not make the player walk between maps.
bool MapFindCross::_istaskFind() const {
  if (SceneMgr::isDuplicateMap(CurrentMap()) || GameData::Inst().m_playerProperty->plane_id != 0) return false;
  // It must also be the task that the player's action is working on now, not merely the tracked
  // one.
  const auto task = PlayerAction::getTrackTask();
  return task && task->taskType() == kMainQuest && PlayerAction::Has(PlayerAction::enum_task) &&
         PlayerAction::state_task().nowId() == task->dynamicId;
}

void MapFindCross::TryTransitTransfer() {
  if (!MayEnter(targetMapId)) return;
  const auto prompt = New<MainBtnTipsParam>();
  prompt->btnType = kButtonTransit;
  prompt->callback = {this, [this](const Any&, MainBtnState state) { MainBtnCallback(state); }};
  MainTipsMgr::Inst().Show(prompt);
  CompassMgr::Inst().RemoveEffect();
  CompassMgr::Inst().ShowTransEffect(MainPlayer(), CompassMgr::Inst().curEfx);
}

void MapFindCross::MainBtnCallback(MainBtnState state) {
  if (state != MainBtnState::Complete) return;
  // The target is read when the prompt completes, not when it was shown.
  SceneMgr::Inst().TrySendToChange(targetMapId, TransferType::NearestTransPoint, targetPoint, true);
  PlayerAction::Start_mapfind();
}

void MapFindCross::NextStep(bool g) {
  if (!logic) return PlayerAction::Stop_mapfind(false, true);
  if (!PlayerAction::CanSceneLogic(true) || !MayEnter(targetMapId)) return;
  if (targetMapId == 0 || targetMapId == CurrentMap()) return StepOnTargetMap(g);
  if (star.path.IsEmpty()) return refind(g);
  useNPCData ? StepToTeleportNpc(g) : StepToTeleporter(g);
}

bool MapFindCross::WalksWithinTheMap() const {
  return logic && PlayerAction::Has(PlayerAction::enum_mapfind) && type != Kind::Tele &&
         (targetMapId == 0 || targetMapId == CurrentMap());
}

void MapFindCross::StepOnTargetMap(bool g) {
  const Ptr<MapFindLogic> handler = logic;
  // A false result from findComplete means there is more to do, so the way is planned again
  // instead of stopping.
  if (handler->isNeartarget(*this))
    return handler->findComplete(*this) ? PlayerAction::Stop_mapfind(false, true) : refind(g);
  if (!handler->checkTargetPoint(*this)) return;
  if (ActorMoveMgr::canMoveTo(targetPoint, MainPlayer(), remDis)) return WalkTo(targetPoint, remDis);
  // The target cannot be reached on foot, so the handler gets its completion call from here; the
  // result is not used.
  handler->findComplete(*this);
}

// On the teleporter itself there is nothing to do: it transfers the player, and the next map's step follows.
void MapFindCross::StepToTeleporter(bool g) {
  constexpr int kOnTeleporter = 2;
  const Ref<Anode> head = star.path.First();
  // The route's head must be the departure teleporter of this map; if the player has come
  // elsewhere, the route no longer fits.
  if (mapid(*head) != CurrentMap()) return refind(g);
  ShortenByTeleportNpc(PlayerCamp());
  const Vec3 goal = useNPCData ? sjo::asVector3(useNPCData->data->near) : pos(*head);
  // Used up before the walk, so that on the next map its own departure teleporter comes first. If
  // a teleport NPC has shortened the route, the head is already gone and this does nothing.
  star.pathRemove(head);
  _hv(MainPlayer()->GetPosition(), goal) < kOnTeleporter ? NextStep(false) : WalkTo(goal, 0);
}

// To the last map of the route that has such an NPC, if this one has one too.
void MapFindCross::ShortenByTeleportNpc(int camp) {
  const auto npc = star.path.Count() >= 3 ? SceneJsonMgr::Inst().GetTeleNPC(CurrentMap(), camp) : nullptr;
  for (int end = star.path.Count() - 1; npc && end >= 1; --end) {
    // Searched from the far end, so the first hit is the farthest. With such NPCs on C and D in a
    // route A B C D, three nodes go and D becomes the head, which StepToTeleportNpc reads as its
    // destination.
    if (!SceneJsonMgr::Inst().GetTeleNPC(mapid(*star.path[end]), camp)) continue;
    while (end-- > 0) star.pathRemoveIndex(0);
    useNPCData = npc;
    return;
  }
}

void MapFindCross::StepToTeleportNpc(bool g) {
  if (useNPCData->conf->belongToSceneID != CurrentMap()) {
    useNPCData = nullptr;
    return refind(g);
  }
  const Vec3 beside = sjo::asVector3(useNPCData->data->near);
  if (_hv(MainPlayer()->GetPosition(), beside) > 0) return WalkTo(beside, 0);
  const int nextMap = mapid(*star.path.First());
  // ShortenByTeleportNpc kept this map as the head because it has such an NPC for the same camp,
  // so there is one to look up.
  const auto arrival = SceneJsonMgr::Inst().GetTeleNPC(nextMap, PlayerCamp());
  // Cleared before the transfer, so that NextStep on the new map follows the teleporters again.
  useNPCData = nullptr;
  SceneMgr::Inst().TrySendToChange(nextMap, TransferType::Free, sjo::asVector3(arrival->data->near), true);
}

void MapFindCross::WalkTo(Vec3 point, float stopShort) {
  ActorMoveMgr::Inst().Map_Search(point, MainPlayer(), true, stopShort);
}

void MapFindCross::update() {
  if (logic && Ptr(logic)->update(*this)) WalkTo(targetPoint, remDis);
}

void MapFindCross::tryStopAndClear(float d, float h) {
  // Compared directly, unlike in isNearData, so an unset map 0 does not stop anything.
  if (Inst().targetMapId == CurrentMap() && Inst().isNearData(d, h)) PlayerAction::Stop_mapfind(true, true);
}

// Half a unit of slack beyond the stopping distance: with remDis 3 the test uses 3.5.
bool MapFindCross::isNearTarget() const { return isNearData(remDis + 0.5f, ignoreH); }

bool MapFindCross::isNearData(float dis, float h) const {
  return (targetMapId == 0 || targetMapId == CurrentMap()) &&
         ActorMgr::isNear(MainPlayer()->GetPosition(), targetPoint, dis, h);
}

bool MapFindCross::WalksPast(const Ptr<PlacedArea>& area) const {
  if (!logic || !PlayerAction::Has(PlayerAction::enum_mapfind)) return false;
  if (targetMapId != 0 && targetMapId != CurrentMap()) return true;
  List<Ptr<PlacedArea>> atTheEnd;
  SceneMgr::Inst().GetInArea(targetPoint, atTheEnd, GameData::Inst().m_playerProperty->plane_id);
  // On the target map, an area that holds the target is where the walk ends, not one it passes.
  return !atTheEnd.Contains(area);
}

// Shifts the point in place: (10, 0, 10) becomes (9.5, 0, 9.5).
void MapFindCross::CheckMonsterxyz(Vec3& v) { v -= Vec3(0.5f, 0, 0.5f); }

}  // namespace kelm
