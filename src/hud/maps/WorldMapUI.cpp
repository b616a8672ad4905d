/*
 * Runs the world page: it gathers the maps and marker places once, shows a cell for each map, and
 * moves cells and markers along with the scrolled picture. The scroll control reports through
 * TouchScrollUpdate, and the maps' order in mapList ties each cell to its map. An extra template
 * may be loaded into prefabParent while the page is shown.
 */
#include "hud/maps/WorldMapUI.h"

#include "app/Game.h"
#include "config/tables/Map.h"
#include "core/utility/Nodes.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "hud/maps/WorldMapItemUI.h"
#include "hud/maps/WorldMapPlaces.h"
#include "hud/minimap/MapParam.h"
#include "ui/framework/touch/TouchScroll2Axis.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "update/preload/PrefabLoad.h"

namespace kelm {

COMPONENT(WorldMapUI, Component, FIELDS(itemContainer, btnParent, touchScroll, noOpenObj, prefabParent),
          OPTIONAL(willOpenObjs), HANDLERS(WillOpen));

constexpr float kWorldWidth = 838;
constexpr float kWorldHeight = 520;

void WorldMapUI::OnStarted() {
  touchScroll->set_ScrollContentX(kWorldWidth);
  touchScroll->set_ScrollContentY(kWorldHeight);
  touchScroll->uiCamera = Utility::getUiCamera();
  touchScroll->SetFull();
  touchScroll->TouchScrollUpdateCallbck = {this, &WorldMapUI::TouchScrollUpdate};
}

void WorldMapUI::OnShown() {
  // The exchange sets the flag as it reads it, so InitData runs on the first showing alone.
  if (!std::exchange(initFlag, true)) InitData();
  // The zoom goes back to 1 because a freshly bound cell lays itself out for that zoom.
  touchScroll->set_CurScale(1);
  ShowWolrdMap();
  noOpenObj->SetActive(true);
  // Without a template the slot is emptied and the work ends here; mapParam may be absent
  // altogether.
  if (!mapParam || mapParam->loadPrefabPath.empty()) return Utility::DeleteAndHideChild(prefabParent);
  const Ref<Node> holder = Node::Create("prefabLoad", prefabParent);
  holder->SetLocal(kZero, kNoRotation, kOne);
  holder->SetLayer(prefabParent->GetLayer());
  holder->AddComponent<PrefabLoad>()->LoadPrefab(mapParam->loadPrefabPath);
}

// Emptying the slot here keeps holders from piling up, since each showing with a template creates
// a new one.
void WorldMapUI::OnHidden() { Utility::DeleteAndHideChild(prefabParent); }

void WorldMapUI::InitData() {
  if (mapList.IsEmpty()) mapList = WorldMapPlaces::Collect(btnParent);
  willOpenPosObjs = WorldMapPlaces::Anchors(btnParent, willOpenObjs);
}

void WorldMapUI::ShowWolrdMap() {
  itemContainer->ShowNewItems(mapList);
  FollowButtons();
}

void WorldMapUI::FollowButtons() { WorldMapPlaces::Follow(willOpenObjs, willOpenPosObjs); }

void WorldMapUI::TouchScrollUpdate(const Ref<TouchScroll2Axis>& scroll) {
  const float zoom = scroll->CurScale();
  for (int i = 0; i < mapList.Count(); ++i) {
    // Cell i belongs to map i; a map that has no cell at the moment is passed over.
    if (const Ref<WorldMapItemUI> cell = itemContainer->CellAt<WorldMapItemUI>(i)) cell->UpdateScale(zoom);
  }
  noOpenObj->SetActive(zoom <= 1);
  FollowButtons();
}

void WorldMapUI::WillOpen() { UIUtility::WaitOpen(); }

}  // namespace kelm
