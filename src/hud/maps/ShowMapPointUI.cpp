/*
 * Draws the player's route as dots, rebuilt from MapPoint every half second while shown. The dots'
 * scene positions stay in m_PointParams, which OneMapUI reads to move the cells when the picture
 * moves.
 */
#include "hud/maps/ShowMapPointUI.h"

#include "config/tables/Map.h"
#include "engine/scene/Registration.h"
#include "hud/maps/MapPointItemUI.h"
#include "hud/maps/OneMapUI.h"
#include "hud/minimap/MapPoint.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(ShowMapPointUI, Component, FIELDS(m_MapUI, m_PointContainer));

constexpr float kDotSeconds = 0.5f;

void ShowMapPointUI::OnShown() { WhileShown::Of(this).Repeat(0, kDotSeconds, {this, &ShowMapPointUI::ShowMapPoints}); }

void ShowMapPointUI::Update() { MapPoint::Inst().Update(); }

void ShowMapPointUI::ShowMapPoints() {
  if (m_MapUI->OnPlayersMap()) {
    m_PointParams.Clear();
    ConvertToList(MapPoint::Inst().GetPoints());
    if (!m_PointParams.IsEmpty()) return m_PointContainer->ShowNewItems(m_PointParams);
  }
  m_PointContainer->ShowNewItems(List<Any>());
}

void ShowMapPointUI::ConvertToList(const List<Vec3>& points) {
  // The player's scene stands for the shown map here, because ShowMapPoints calls this after
  // checking OnPlayersMap.
  const Row<MapMapConfig> map = ConfigMgr::GetMapMapCfg(SceneMgr::Inst().m_sceneID);
  if (!map) return;
  for (const Vec3& point : points) {
    // One coordinate of exactly -1 is enough to drop a point: (5, -1, 8) gives no dot.
    if (point.x == -1 || point.y == -1 || point.z == -1) continue;
    const auto dot = New<MapPointParam>();
    dot->m_Pos = point;
    dot->m_MapConfig = map;
    m_PointParams.Add(dot);
  }
}

}  // namespace kelm
