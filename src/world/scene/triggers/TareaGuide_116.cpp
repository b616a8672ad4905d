/*
 * Asks the map for a path between the centres of two areas and hands it to a scene guide made
 * under the effect's id. Nothing is laid unless both areas are on the current map and a path joins
 * them.
 */
#include "world/scene/triggers/TareaGuide_116.h"

#include "config/tables/Area.h"
#include "config/tables/Effect.h"
#include "features/guides/SceneGuide.h"
#include "features/guides/SceneGuideMgr.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/navigation/MapDefine.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {
namespace {

constexpr char kArrow[] = "Effect/Special/Guide/Efx_res_spcl_035";

std::optional<Vec3> CentreOnThisMap(int areaId) {
  const Ptr<PlacedArea> area = SceneJsonMgr::Inst().GetArea(areaId);
  if (!area || !SceneMgr::isThisScene(areaId)) return std::nullopt;
  // The first of the area's points stands for its centre.
  return sjo::asVector3(area->data->point.First());
}

}  // namespace

TRIGGER(TareaGuide_116, 116);

void TareaGuide_116::Run(const EffectEffectConfig& effect) {
  CreateAreaGuideArrow(effect.effectId, effect.eparam[0], effect.eparam[1], effect.eparam[2]);
}

void TareaGuide_116::CreateAreaGuideArrow(int effectId, int startAreaId, int endAreaId, int lengthOffset) {
  const std::optional<Vec3> start = CentreOnThisMap(startAreaId);
  const std::optional<Vec3> end = CentreOnThisMap(endAreaId);
  if (!start || !end) return;

  // The path starts at the full limit of points and is cut to count after the search. Without the
  // cut the trail would run on through the leftover zero points.
  auto path = List<Vec3>::Filled(MapDefine::MAX_NAV_POLYS, kZero);
  auto flags = List<int>::Filled(MapDefine::MAX_NAV_POLYS);
  int count = 2;
  if (!MapMgr::Inst().GetNavPath(start.value(), end.value(), path, flags, count)) return;
  path.Resize(count);
  SceneGuideMgr::Inst().CreateSceneGuide(effectId)->CreateGuideObject(path, lengthOffset, kArrow);
}

}  // namespace kelm
