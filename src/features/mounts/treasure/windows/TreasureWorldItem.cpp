#include "features/mounts/treasure/windows/TreasureWorldItem.h"

#include "config/tables/Map.h"
#include "engine/scene/Registration.h"
#include "features/mounts/treasure/windows/TreasureUI.h"
#include "ui/framework/effects/UIEffectMgr.h"

namespace kelm {

COMPONENT(TreasureWorldItem, WorldMapItemUI, FIELDS(parent));

constexpr char kTreasureMapEffect[] = "efx210001";

void TreasureWorldItem::BindData(const Any& data, int index) {
  WorldMapItemUI::BindData(data, index);
  // The base lights the player's own map; here only the treasure's map glows.
  UIEffectMgr::Inst().RemoveEffect(effect);
  if (mItem && parent->mapId == mapConfig->mapId) {
    effect = UIEffectMgr::Inst().CreateEffect(kTreasureMapEffect, UIEffectPos);
  }
}

}  // namespace kelm
