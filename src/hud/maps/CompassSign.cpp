/*
 * Narrows the compass's records to those of one map and binds them to a list of signs. Init
 * rebuilds the filtered list, while Refresh only binds the same list again. Once the component is
 * shown, a compass event picks between them: a selection needs just Refresh, a relocated record
 * needs Init.
 */
#include "hud/maps/CompassSign.h"

#include "engine/scene/Registration.h"
#include "features/mounts/compass/CompassEventParam.h"
#include "features/mounts/compass/CompassMgr.h"
#include "hud/maps/UICompassSignItem.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/lists/NormalItemContainer.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(CompassSign, Component, FIELDS(container));

namespace {

constexpr float kLocateSeconds = 1;

}  // namespace

void CompassSign::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Compass, {this, &CompassSign::OnRecordChange});
}

void CompassSign::Init(int mapId) {
  data.Clear();
  for (const Ptr<CompassItemData>& record : *CompassMgr::Inst().Data()) {
    if (record->mapID == mapId) data.Add(record);
  }
  Refresh();
}

void CompassSign::Refresh() {
  container->BindData(data);
  container->Show();
}

void CompassSign::OnRecordChange(const Any& change) {
  const auto notice = As<CompassEventParam>(change);
  if (!notice) return;
  if (notice->type == CompassEventType::OnSelectItem) {
    Refresh();
  } else if (notice->type == CompassEventType::CompassItemRelocate) {
    Init(SceneMgr::Inst().m_sceneID);
    const int current = CompassMgr::Inst().curItemIndex;
    if (current == 0) return;
    // The effect needs the record's place in the filtered list, not its own index: with records 3
    // and 5 on this map, 5 is at place 1.
    const int place =
        data.FindIndex([current](const Ptr<CompassItemData>& record) { return record->index == current; });
    if (const Ref<BaseItem> cell = container->getBaseItem(place)) {
      UIEffectMgr::Inst().CreateEffect(kLocateEffect, cell->GetNode(), kLocateSeconds);
    }
  }
}

}  // namespace kelm
