/*
 * Opens an area's tip and picks its banner, and answers for a map's entry point from a table that
 * the first question fills.
 */
#include "world/scene/SceneLogic.h"

#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "config/tables/Move.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

enum class TipKind { None, Neutral, Light, Dark };

constexpr float kCentimetresPerUnit = 100;

}  // namespace

void SceneLogic::TryOpen(const Ptr<PlacedArea>& area) {
  if (!area || TipKind{area->conf->showType} == TipKind::None || area->conf->name.empty()) return;
  // Set before the window opens, so that GetAreaCampNow already answers for this area.
  nowArea = area;
  UIMgr::Inst().Open(WinID::AreaTip);
}

std::string SceneLogic::GetAreaCamp(const Ptr<PlacedArea>& area) {
  switch (area ? TipKind{area->conf->showType} : TipKind::None) {
    case TipKind::Neutral:
      return "ditu_zhongltsbg";
    case TipKind::Light:
      return "ditu_guangmtsbg";
    case TipKind::Dark:
      return "ditu_heiatsbg";
    default:
      return "";
  }
}

std::string SceneLogic::GetAreaCampNow() const { return GetAreaCamp(nowArea); }

void SceneLogic::init() {
  if (std::exchange(_isInit, true)) return;
  for (const Row<MoveMoveConfig>& row : ConfigMgr::Inst().MoveMove.configs()) {
    // The first row of a map wins. A taskx of 250 gives x = 2.5.
    points.TryAdd(row->mapId, Vec3(row->taskx, row->tasky, row->taskz) / kCentimetresPerUnit);
  }
}

bool SceneLogic::getPoint(int sceneId, Vec3& v, int type) {
  init();
  // `v` keeps its value when the answer is false.
  if (type != 0 || !points.Contains(sceneId)) return false;
  v = points[sceneId];
  return true;
}

}  // namespace kelm
