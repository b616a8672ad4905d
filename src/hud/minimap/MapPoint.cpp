/*
 * Turns the player's route into evenly spaced points and draws them as pooled dots for the
 * minimap. SetPointsInfo starts or ends a route; while showpath is set, Update redraws through
 * SetMiniPath, which samples the route with GetPoints. The sampling runs from the destination back
 * to the distance already travelled, so the dots behind the player drop out at each redraw.
 */
#include "hud/minimap/MapPoint.h"

#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Map.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "ui/framework/effects/UIAutoEffectMgr.h"
#include "world/actors/movement/MoveByMap.h"
#include "world/presentation/LayerStatic.h"
#include "world/presentation/plates/sp2dMinimapActor.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

constexpr double kRedrawSeconds = 0.5;
constexpr float kDotSpacing = 15;
constexpr float kScalePerUnit = 1.0f / 512;

void MapPoint::SetPointsInfo(const Ref<MoveByMap>& walk) {
  // The walk must be stored before SetPoints runs, which reads its path count to limit the copy.
  PointsInfo = walk;
  if (walk) return SetPoints(walk->GetPath());
  ClearPoints();
  UIAutoEffectMgr::Inst().Remove(UIAutoEffectMgr::AutoType::Move);
}

void MapPoint::SetPoints(const List<Vec3>& points) {
  lists.Clear();
  const int count = PointsInfo ? std::min(points.Count(), PointsInfo->GetPathCount()) : 0;
  for (int i = 0; i < count; ++i) lists.Add(points[i]);
  showpath = true;
}

void MapPoint::ClearPoints() {
  lists.Clear();
  miniRoot()->SetActive(false);
  showpath = false;
}

List<Vec3> MapPoint::GetPoints() {
  List<Vec3> sampled;
  // The copied list serves here just to tell whether there is a route; the positions come from the
  // walk itself.
  if (!PointsInfo || lists.IsEmpty()) return sampled;
  const float step = kDotSpacing * fScale();
  const float travelled = PointsInfo->CurDistance();
  // Sampling starts one unit short of the end. With a total of 100, 50 travelled and a step of 15,
  // it yields the points at 99, 84, 69 and 54, and stops as 39 is already behind.
  float along = PointsInfo->totalDistance() - 1;
  // The first point is tried whatever the distance travelled, so a short route still shows its destination.
  while (true) {
    int segment = -1;
    const Vec3 point = PointsInfo->MapPathDistanceToPoint(along, segment);
    // A segment still at -1 means that no point was found at this distance.
    if (segment == -1) break;
    sampled.Add(point);
    along -= step;
    if (along <= travelled) break;
  }
  return sampled;
}

float MapPoint::fScale() const {
  const int scene = SceneMgr::Inst().m_sceneID;
  if (scene < 1) return 1;
  const Row<MapMapConfig> map = ConfigMgr::GetMapMapCfg(scene);
  // A map 1024 wide gives 2, so its dots lie 30 units apart; without a scene or a config the scale
  // is 1.
  return map ? ConfigMgrEx::GetMapWidth(map) * kScalePerUnit : 1;
}

Ref<Node> MapPoint::miniRoot() {
  if (!_miniroot) {
    _miniroot = Node::Create("miniPathRoot");
    _miniroot->KeepAcrossScenes();
    _miniroot->SetLayer(LayerStatic::minimap);
  }
  return _miniroot;
}

void MapPoint::Update() {
  const double now = Clock::RealTime();
  if (now - tlast <= kRedrawSeconds || !showpath) return;
  SetMiniPath();
  tlast = now;
}

void MapPoint::SetMiniPath() {
  const List<Vec3> points = GetPoints();
  const Ref<Node> holder = miniRoot();
  if (points.IsEmpty()) {
    // An empty sample ends the drawing: Update does nothing more until SetPoints sets the flag
    // again.
    showpath = false;
    holder->SetActive(false);
    return;
  }
  holder->SetActive(true);
  for (const Ptr<sp2dMinimapActor>& dot : showingPath) {
    // The old dots go back to the pool before new ones are taken, so a redraw can reuse them.
    minipool.Free(dot);
    dot->set_visible(false);
  }
  showingPath.Clear();
  for (int i = 0; i < points.Count(); ++i) {
    const Ptr<sp2dMinimapActor> dot = minipool.Malloc();
    showingPath.Add(dot);
    dot->ReSet();
    dot->transform()->SetParent(holder);
    dot->set_pos(points[i]);
    dot->set_visible(true);
    // Point 0 is the one nearest the destination, because the samples run backwards.
    dot->ShowMiniPoint(i == 0);
  }
}

}  // namespace kelm
