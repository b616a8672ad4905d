// Takes the main player to a target, which may lie on another map. Across maps it plans over the graph of all
// teleporters and walks from one to the next; on the target's map it leaves the arrival to the target's MapFindLogic.
// PlayerAction drives it. Every Start... says whether a route was started.
#pragma once

#include "base/Math.h"
#include "world/scene/SJO.h"
#include "world/scene/routing/AStar.h"

namespace kelm {

class MapFindLogic;
enum class MainBtnState;

enum class enumMapFindCrossType {
  None,
  Tele,
  MapPoint,
  NPC,
  NPCpos,
  Monster,
  MonsterTask,
  MonsterWay,
  ActorID,
  Escort,
  Collect,
  Area,
  FightPosition,
  PickUpPosition,
};

// Who starts a route. Anyone but the escort breaks off the escort's own.
enum class enumCallModule { None, Escort };

class MapFindCross : public Acalc {
 public:
  // The ways to another map, for the `fly` arguments.
  static constexpr int kWalk = 0;
  static constexpr int kFlyToBirthPoint = 1;
  static constexpr int kTransit = 2;  // After a prompt, to the transfer point nearest to the target.
  static constexpr int kFlyToTarget = 999;

  static MapFindCross& Inst();
  // Builds the graph, once.
  void InitMapData();

  // A map of 0 is the current one. With a message id, a route out of an instance is refused with that message.
  bool Start(int mapId, Vec3 point, enumMapFindCrossType type, int targetId, float removeStep, bool isDontFind,
             enumCallModule module, int fly);
  bool Fly(int mapId, Vec3 point, enumMapFindCrossType type, int targetId);
  bool StartMap(int mapId, Vec3 point, enumCallModule module, int fly = kWalk, int checkduplicateMsgid = 0);
  bool StartMapBorn(int mapId, int fly, int checkduplicateMsgid);
  bool StartTele(int teleId, int fly, int checkduplicateMsgid);
  bool StartActor(uint64_t actorId);
  bool StartEscort(int mapId, Vec3 point, uint64_t cid);
  bool StartNpc(int npcId, int fly, int checkduplicateMsgid);
  bool StartNpcPos(int npcId, int fly);
  bool StartMonster(int monsterId, enumMapFindCrossType type, int fly, int checkduplicateMsgid);
  bool StartCollect(int configid, int fly);
  bool StartArea(int areaid, int fly, int checkduplicateMsgid);
  void reset();

  // While the player stands. With `g`, a route that has lost its way is planned again.
  void NextStep(bool g);
  // While the player walks.
  void update();
  // Ends the route if a transfer has put the player within `d` of its target.
  static void tryStopAndClear(float d, float h);

  bool isNearTarget() const;
  // While a route walks the player to a target on the map she stands on: no teleporter lies on its way.
  bool WalksWithinTheMap() const;
  bool isNearData(float dis, float h) const;
  // A route is under way that only crosses the area: it ends on another map, or outside the area on this one.
  bool WalksPast(const Ptr<PlacedArea>& area) const;
  // Where the map window's marker of a monster leads.
  static void CheckMonsterxyz(Vec3& v);

  // The teleporters to walk to, one for each map, and then the one of arrival. Empty if there is no way.
  const AStar::Nodes& find(int fromMapId, Vec3 from, int toMapId, Vec3 to, int camp);
  static Ptr<PlacedTeleporter> TeleporterOf(const Anode& node);

  int _h(const Anode& now, const Anode& end) override;
  bool canMoveTo(const Anode& now) override;
  void addNear(AStar& a, const Ref<Anode>& now) override;

  // Makes every route to another map a direct transfer.
  static inline bool testFly = false;

  // The target, which its handler may refine.
  enumMapFindCrossType type = enumMapFindCrossType::None;
  int targetMapId = 0;
  Vec3 targetPoint;
  int targetId = 0;
  uint64_t targetCid = 0;
  float remDis = 0;   // How near the player has to come.
  float ignoreH = 2;  // The difference in height that does not count.

 private:
  void StopOldAndSetData(int fly, enumCallModule module, enumMapFindCrossType kind, int mapId, int id, Vec3 point);
  void StopAndSetData(int fly, enumMapFindCrossType kind, int mapId = 0, int id = 0, Vec3 point = {});
  void setData(int fly, enumMapFindCrossType kind, int mapId, int id, Vec3 point);
  static bool transMap2(int mapid, int msgid);
  static bool RefuseUnplaced(std::string_view complaint, int id);

  bool startFind(bool doupdate);
  bool Find(bool doupdate);
  void refind(bool g);
  int crossType() const;
  bool _istaskFind() const;
  void TryTransitTransfer();
  void MainBtnCallback(MainBtnState state);

  void StepOnTargetMap(bool g);
  void StepToTeleporter(bool g);
  void StepToTeleportNpc(bool g);
  void ShortenByTeleportNpc(int camp);
  static void WalkTo(Vec3 point, float stopShort);

  void addNear2(const Ref<Anode>& node, const SceneJsonItem& map);
  Ref<Anode> NearestNode(int mapId, Vec3 point);
  void Prune(int fromMapId, int toMapId);
  bool _campOK(const Anode& node) const;

  AStar star;
  int m_camp = 0;  // Of the search in progress.
  bool useCamp = true;
  int flyType = kWalk;
  Ptr<MapFindLogic> logic;    // Empty without a route.
  Ptr<PlacedNpc> useNPCData;  // The teleport NPC that the player is walking to.
};

}  // namespace kelm
