/*
 * Builds and serves the map lists of the teleport circle. Init fills two dictionaries from the
 * tables, by camp and by map group. Two more, limited to the activity's maps, are filled on first
 * request with the ids from a comma-separated setting. The getters choose between full and
 * activity lists by curType. ActivityMapGroupList reads both of the first two, so Init has to run
 * before it.
 */
#include "world/scene/teleport/circle/TeleportCircleMgr.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/OpeningTimes.h"
#include "config/tables/Activity.h"
#include "config/tables/Map.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/teleport/circle/TeleportCircleUIMgr.h"

namespace kelm {
namespace {

constexpr int kDailyActivity = 530200019;
constexpr int kActivityMapsSetting = 1;
constexpr int kMsgNotRunning = 100795;

}  // namespace

bool TeleportCircleMgr::Init() {
  // Running CreateMapLists twice would add each map to its group a second time.
  if (m_mapGroupLists.IsEmpty()) CreateMapLists();
  return true;
}

void TeleportCircleMgr::CreateMapLists() {
  for (const Row<MapTeleportCircleConfig>& camp : ConfigMgr::Inst().MapTeleportCircle.configs()) {
    Maps& maps = m_mapLists.Set(camp->id, {});
    for (const auto& entry : camp->map) {
      // An id without a row in the map table is skipped, so the lists hold no null rows.
      if (const Row<MapMapConfig> map = ConfigMgr::GetMapMapCfg(entry.Id)) maps.Add(map);
    }
  }
  for (const Row<MapMapConfig>& map : ConfigMgr::Inst().MapMap.configs()) {
    m_mapGroupLists.GetOrAdd(map->mapNumber).Add(map);
  }
}

void TeleportCircleMgr::TryOpen() {
  if (!ConfigMgrEx::isInTime(ConfigMgr::GetActivityDailyCfg(kDailyActivity))) {
    AlertMgr::Inst().ShowMsg(kMsgNotRunning);
    return;
  }
  const Ptr<TeleportCircleParam> param = New<TeleportCircleParam>();
  // The mode goes to the window as a parameter; curType is not touched here.
  param->m_Type = TeleportCircleMode::ActivityMaps;
  UIMgr::Inst().Open(WinID::TeleportCircle, param);
}

TeleportCircleMgr::Maps TeleportCircleMgr::GetCampMapList(int campId) {
  return (curType == TeleportCircleMode::ActivityMaps ? ActivityMapGroupList() : m_mapLists).GetOr(campId);
}

TeleportCircleMgr::Maps TeleportCircleMgr::GetMapGroupChildren(int mapGroupNumber) {
  return (curType == TeleportCircleMode::ActivityMaps ? ActivityMapList() : m_mapGroupLists).GetOr(mapGroupNumber);
}

List<int> TeleportCircleMgr::ActivityMapIdList() {
  List<int> ids;
  const auto setting = ConfigMgr::GetActivityActivityconfigCfg(kActivityMapsSetting);
  if (!setting) return ids;
  for (const std::string& piece : Split(setting->stringdata, ',')) {
    // Pieces that are not numbers are left out: "12,x,15" gives 12 and 15.
    if (const std::optional<int> id = ParseInt(piece)) ids.Add(*id);
  }
  return ids;
}

const Dict<int, TeleportCircleMgr::Maps>& TeleportCircleMgr::ActivityMapList() {
  // An empty result is not remembered, so the setting is read again on the next call.
  if (!m_activityMapList.IsEmpty()) return m_activityMapList;
  for (const int id : ActivityMapIdList()) {
    if (const Row<MapMapConfig> map = ConfigMgr::GetMapMapCfg(id)) m_activityMapList.GetOrAdd(map->mapNumber).Add(map);
  }
  return m_activityMapList;
}

// Each group that a camp can reach is represented by its first activity map.
const Dict<int, TeleportCircleMgr::Maps>& TeleportCircleMgr::ActivityMapGroupList() {
  if (!m_activityMapGroupList.IsEmpty()) return m_activityMapGroupList;
  const List<int> ids = ActivityMapIdList();
  const auto isActivityMap = [&](const Row<MapMapConfig>& map) { return ids.Contains(map->mapId); };
  for (const auto& [camp, maps] : m_mapLists) {
    Maps& groups = m_activityMapGroupList.GetOrAdd(camp);
    for (const Row<MapMapConfig>& map : maps) {
      // The camp's map need not be an activity map itself. If a group holds maps 1, 2 and 3, and 2
      // and 3 belong to the activity, a camp listing 1 and 2 finds map 2 both times and adds it
      // once.
      const Row<MapMapConfig> first = m_mapGroupLists[map->mapNumber].Find(isActivityMap);
      if (first && !groups.Contains(first)) groups.Add(first);
    }
  }
  return m_activityMapGroupList;
}

}  // namespace kelm
