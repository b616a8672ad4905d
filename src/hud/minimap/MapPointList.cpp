/*
 * Builds the big map's point entries from three sources: the scene's placed objects, marks passed
 * in by a feature, and the boss list. Each source yields ResItemInfo entries that hold the scene
 * position beside the picture position which the caller's toPicture gives for it. For placed
 * objects the config tables decide whether a point appears and with which icon.
 */
#include "hud/minimap/MapPointList.h"

#include <fmt/format.h>

#include "config/tables/Area.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "config/tables/Teleport.h"
#include "features/trade/TradeRoadMgr.h"
#include "hud/minimap/UIMapMgr.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

using Kind = enumMapFindCrossType;

constexpr int kTowerParent = 2;
constexpr int kEliteType = 2;
constexpr int kBossType = 3;
constexpr int kHiddenMapType = 9;

ResItemInfo::ResItemInfo(std::string icon, std::string name, int lv, Vec3 pos, Vec3 mapPos, int mapId,
                         enumMapFindCrossType crossType, int targetId, enumResItemType resType)
    : Icon(std::move(icon)),
      Name(std::move(name)),
      Lv(lv),
      Pos(pos),
      mapPos(mapPos),
      mapId(mapId),
      crossType(crossType),
      targetId(targetId),
      resType(resType) {}

Row<MapMapConfig> ResItemInfo::mapConfig() const { return ConfigMgr::GetMapMapCfg(mapId); }

namespace {

std::string NpcIcon(const NpcNpcConfig& npc) {
  // A sign of 3 gives "icon_radar_kongjian_3"; with 0 the trade road supplies the mark.
  if (npc.sign != 0) return fmt::format("icon_radar_kongjian_{}", npc.sign);
  return std::string(TradeRoadMgr::Inst().NpcMapMark(npc.npcID));
}

// Empty for a monster that the map does not mark.
std::string MonsterIcon(const MonsterMonsterConfig& monster) {
  // The parent type is tested first, so an elite or boss monster of that parent type still gets
  // the tower icon.
  if (monster.parentType == kTowerParent) return "icon_map_tower";
  if (monster.monsterType == kEliteType) return "icon_map_elite";
  if (monster.monsterType == kBossType) return "icon_map_boss";
  // Ordinary monsters are marked outside duplicate scenes only; the empty name makes
  // FromPlacements drop them.
  return SceneMgr::Inst().IsDuplicate() ? "" : "ditu_biaos11";
}

std::string TeleporterIcon(const TeleportTeleportConfig& teleporter) {
  // A target of 0 has no map to look up. A target whose config is missing gets the common icon,
  // "ditu_biaos3".
  if (teleporter.toSceneID == 0) return "ditu_biaos9";
  const Row<MapMapConfig> to = ConfigMgr::GetMapMapCfg(teleporter.toSceneID);
  return to && to->mapType == kHiddenMapType ? "ditu_biaos9" : "ditu_biaos3";
}

}  // namespace

List<ResItemInfo> MapPointList::FromPlacements(const SceneJsonItem& scene, const ToPicture& toPicture) {
  List<ResItemInfo> points;
  // One list of ids serves all four kinds, so the order of the loops matters: an NPC with id 100
  // that was added keeps out a monster, teleporter or area with id 100.
  List<int> taken;
  const int mapId = scene.mapID;
  // The picture position is worked out now and stored, so it does not follow later changes of the
  // picture.
  const auto add = [&](std::string icon, std::string name, int lv, Vec3 at, Kind kind, int id) {
    points.Add({std::move(icon), std::move(name), lv, toPicture(at), at, mapId, kind, id, enumResItemType::Normal});
  };

  for (const Ptr<Jnpc>& record : scene.npc) {
    if (taken.Contains(record->id)) continue;
    const Row<NpcNpcConfig> npc = ConfigMgr::GetNpcNpcCfg(record->id);
    if (!npc || npc->isFunctionNPC != 1) continue;
    add(NpcIcon(*npc), npc->npcName, 0, sjo::asVector3(record->pos), Kind::NPC, record->id);
    // The id is noted only once the NPC has been added, so one that was passed over leaves its
    // number free for the kinds below.
    taken.Add(record->id);
  }
  for (const Ptr<Jmonster>& record : scene.monster) {
    if (taken.Contains(record->id)) continue;
    // Here the id is noted before the tests: further placements of a rejected monster are skipped
    // without another lookup, and the id is closed to teleporters and areas too.
    taken.Add(record->id);
    const Row<MonsterMonsterConfig> monster = ConfigMgr::GetMonsterMonsterCfg(record->id);
    if (!monster || monster->isMinimapHide != 0) continue;
    std::string icon = MonsterIcon(*monster);
    if (icon.empty()) continue;
    add(std::move(icon), monster->monsterName, monster->monsterLV, sjo::asVector3(record->pos), Kind::Monster,
        record->id);
  }
  const SceneJsonMgr& placements = SceneJsonMgr::Inst();
  for (const Ptr<Jteleporter>& record : scene.teleporter) {
    if (taken.Contains(record->id)) continue;
    taken.Add(record->id);
    // The record gives the id and position, while the config comes from SceneJsonMgr, which may
    // have no teleporter under that id.
    const Ptr<PlacedTeleporter> teleporter = placements.GetTele(record->id);
    if (!teleporter || !teleporter->conf || teleporter->conf->minimapDisable != 0) continue;
    add(TeleporterIcon(*teleporter->conf), teleporter->conf->desc, 0, sjo::asVector3(record->pos), Kind::Tele,
        record->id);
  }
  for (const Ptr<Jarea>& record : scene.area) {
    if (taken.Contains(record->id)) continue;
    const Ptr<PlacedArea> area = placements.GetArea(record->id);
    // The test for an empty outline must come before First() below. As the id is noted after it, a
    // later record with the same id and some points can still be added.
    if (!area || !area->conf || area->conf->minimapType != 1 || record->point.IsEmpty()) continue;
    // An area is a label without an icon, set at the first point of its outline rather than at its
    // middle.
    add("", area->conf->nameOnMap, 0, sjo::asVector3(record->point.First()), Kind::Area, record->id);
    taken.Add(record->id);
  }
  return points;
}

List<ResItemInfo> MapPointList::Passed(const List<CurPoint>& marks, int mapId, const ToPicture& toPicture) {
  List<ResItemInfo> points;
  for (const CurPoint& mark : marks) {
    // Passed marks have no target to find, hence kind None and id 0. The reference is used before
    // the next Add, which might move the entries.
    ResItemInfo& point = points.Add(
        {mark.icon, mark.content, 0, toPicture(mark.pos), mark.pos, mapId, Kind::None, 0, enumResItemType::Normal});
    point.EffectPath = mark.effect;
  }
  return points;
}

List<ResItemInfo> MapPointList::Bosses(int mapId, const ToPicture& toPicture) {
  List<ResItemInfo> points;
  for (const Ptr<BossPos>& boss : UIMapMgr::Inst().BossLib().mList) {
    // The boss list covers more than one map, so it is filtered by id. Duplicates are not dropped:
    // a boss listed at two places on this map gives two points.
    if (boss->mapid != mapId) continue;
    const Row<MonsterMonsterConfig> monster = ConfigMgr::GetMonsterMonsterCfg(boss->bossid);
    if (!monster) continue;
    points.Add({"icon_map_boss", monster->monsterName, monster->monsterLV, toPicture(boss->pos), boss->pos, mapId,
                Kind::Monster, boss->bossid, enumResItemType::Normal});
  }
  return points;
}

}  // namespace kelm
