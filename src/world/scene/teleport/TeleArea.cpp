/*
 * Answers whether a transit area is nearer to the player than the target, from a table gathered on
 * first use and kept by map id.
 */
#include "world/scene/teleport/TeleArea.h"

#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "core/Log.h"
#include "world/scene/SceneJsonMgr.h"

namespace kelm {

void TeleArea::Gather() {
  for (const Row<AreaAreaConfig>& row : ConfigMgr::Inst().AreaArea.configs()) {
    if (row->TransitAre != 1) continue;
    List<Ptr<PlacedArea>>& ofMap = teles.GetOrAdd(row->belongToSceneID);
    if (const Ptr<PlacedArea> area = SceneJsonMgr::Inst().GetArea(row->id)) {
      ofMap.Add(area);
    } else {
      Log::Error("The map places no teleporting area {0}", row->id);
    }
  }
}

bool TeleArea::needTrans(int sceneid, Vec3 stand, Vec3 target) {
  if (teles.IsEmpty()) Gather();
  const float walk = Distance(stand, target);
  // Only straight distances count, not direction: an area 30 away beats a target 100 away even on
  // the opposite side.
  return teles.GetOr(sceneid).Exists(
      [&](const Ptr<PlacedArea>& area) { return Distance(stand, sjo::asVector3(area->data->point.First())) < walk; });
}

}  // namespace kelm
