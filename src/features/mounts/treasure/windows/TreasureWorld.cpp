/*
 * Lays the world's maps out as cells and keeps them fitted to the zoom. The first showing collects
 * the places under btnParent and the anchors of those not open yet; each showing then fills the
 * container and moves the unopened places to their anchors. Scrolling repeats that last step and
 * passes the zoom to the cells.
 */
#include "features/mounts/treasure/windows/TreasureWorld.h"

#include <utility>

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/mounts/treasure/windows/TreasureWorldItem.h"
#include "hud/maps/WorldMapPlaces.h"
#include "hud/maps/WorldMapUI.h"
#include "ui/framework/touch/TouchScroll2Axis.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(TreasureWorld, Component, FIELDS(itemContainer, btnParent, noOpenObj), OPTIONAL(touchScroll, willOpenObjs),
          HANDLERS(WillOpen));

void TreasureWorld::OnStarted() {
  if (touchScroll) touchScroll->TouchScrollUpdateCallbck = {this, &TreasureWorld::TouchScrollUpdate};
}

void TreasureWorld::OnShown() {
  // The flag is set as it is read, so InitData runs on the first showing only.
  if (!std::exchange(initFlag, true)) InitData();
  ShowWolrdMap();
  noOpenObj->SetActive(true);
}

void TreasureWorld::InitData() {
  if (mapList.IsEmpty()) {
    mapList = WorldMapPlaces::Collect(btnParent);
    for (const Ptr<WorldMapItem>& map : mapList) {
      if (map->mapClickBtn) map->mapClickBtn->SetClickable(false);
    }
  }
  willOpenPosObjs = WorldMapPlaces::Anchors(btnParent, willOpenObjs);
}

void TreasureWorld::ShowWolrdMap() {
  itemContainer->ShowNewItems(mapList);
  WorldMapPlaces::Follow(willOpenObjs, willOpenPosObjs);
}

void TreasureWorld::TouchScrollUpdate(const Ref<TouchScroll2Axis>& scroll) {
  const float zoom = scroll->CurScale();
  for (int i = 0; i < mapList.Count(); ++i) {
    // A map may have no cell in the container at this index, so the result is tested before use.
    if (const Ref<TreasureWorldItem> cell = itemContainer->CellAt<TreasureWorldItem>(i)) cell->UpdateScale(zoom);
  }
  // At a zoom of 1 the object is visible, at 1.5 it is hidden.
  noOpenObj->SetActive(zoom <= 1);
  WorldMapPlaces::Follow(willOpenObjs, willOpenPosObjs);
}

void TreasureWorld::WillOpen() { UIUtility::WaitOpen(); }

}  // namespace kelm
