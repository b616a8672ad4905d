/*
 * Switches one window between the area page and the world page, showing with each page only the
 * button that leads to the other. Open hands the parameter to both pages before it shows either,
 * because the area page reads it as soon as it is shown. UnRegister notes which page was up and
 * hides both, and ReShow returns to the noted page.
 */
#include "hud/maps/MapUI.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/guild/escort/EscortMgr.h"
#include "hud/maps/CurMapUI.h"
#include "hud/maps/WorldMapUI.h"
#include "hud/minimap/MapParam.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "world/actors/ActorMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(MapUI, IWin, FIELDS(curMapBtn, worldMapBtn, curMap, worldMap),
          OPTIONAL(duplicateHideObjs, duplicateShowObjs, outHideObjs), HANDLERS(exitBtn_OnClick));

constexpr char kDuplicateTimeKey[] = "DuplicateTime";
constexpr float kEscortSeconds = 2;

bool MapUI::Init() {
  curMapBtn->clicked += {this, [this] { ShowAreaMap(); }};
  worldMapBtn->clicked += {this, &MapUI::ShowWorldMap};
  worldMapBtn->GetNode()->SetActive(true);
  curMapBtn->GetNode()->SetActive(false);
  return IWin::Init();
}

Ref<CurMapUI> MapUI::CurMap() const { return curMap->GetComponent<CurMapUI>(); }

void MapUI::SetAll(const List<Ref<Node>>& nodes, bool active) {
  for (const Ref<Node>& node : nodes) node->SetActive(active);
}

void MapUI::Open(const Ptr<IWinParam>& winParam) {
  mapParam = As<MapParam>(winParam);
  CurMap()->mapParam = mapParam;
  worldMap->GetComponent<WorldMapUI>()->mapParam = mapParam;
  const bool inInstance = SceneMgr::Inst().IsDuplicate();
  if (mapParam) {
    // A parameter overrides the instance rule: these objects show even inside an instance, and
    // isMapChg alone decides outHideObjs.
    SetAll(duplicateHideObjs, true);
    SetAll(outHideObjs, mapParam->isMapChg);
  } else {
    SetAll(duplicateHideObjs, !inInstance);
    SetAll(duplicateShowObjs, inInstance);
    if (!inInstance) SetAll(outHideObjs, true);
  }
  IWin::Open(winParam);
  if (mapParam && mapParam->showWorldMap) return ShowWorldMap();
  ShowAreaMap(0);
}

void MapUI::ReShow() {
  IWin::ReShow();
  if (lastShowIndex == 1) return ShowWorldMap();
  ShowAreaMap();
}

void MapUI::Register() {
  WhileShown& shown = WhileShown::Of(this);
  if (SceneMgr::Inst().IsDuplicate()) {
    isFromDuplicateScene = true;
    shown.Repeat(0, 1, {this, &MapUI::HandlerDuplicateTime});
  }
  if (EscortMgr::Inst().EscortLib().oneItem()) {
    EscortMgr::Inst().RequestEscortItemInfo();
    shown.Repeat(kEscortSeconds, kEscortSeconds, {this, &MapUI::RequestEscort});
  }
}

void MapUI::UnRegister() {
  // This has to be read before the pages are hidden below; afterwards it would give 0 every time.
  lastShowIndex = worldMap->IsActiveSelf() ? 1 : 0;
  curMap->SetActive(false);
  worldMap->SetActive(false);
}

void MapUI::HandlerDuplicateTime() {
  Preferences::SetInt(kDuplicateTimeKey, Preferences::GetInt(kDuplicateTimeKey) - 1);
}

void MapUI::RequestEscort() {
  const Ptr<EscortItem> escort = EscortMgr::Inst().EscortLib().oneItem();
  // The escort's details are asked for again only while its actor can't be found.
  if (escort && !ActorMgr::Inst().FindActor(escort->uid, false)) EscortMgr::Inst().RequestEscortItemInfo();
}

void MapUI::ShowAreaMap() { ShowAreaMap(0); }

void MapUI::ShowAreaMap(int sceneId) {
  const Ref<CurMapUI> page = CurMap();
  // The id must be set before the page is shown, since ShowPage reads it. A page already active
  // gets no new OnShown, so ShowPage is called directly; otherwise activating the page runs it. An
  // id of 0 drops an earlier pick.
  page->set_sceneId(sceneId);
  if (curMap->IsActiveSelf()) {
    page->ShowPage();
  } else {
    curMap->SetActive(true);
  }
  worldMap->SetActive(false);
  worldMapBtn->GetNode()->SetActive(true);
  curMapBtn->GetNode()->SetActive(false);
}

void MapUI::ShowWorldMap() {
  curMap->SetActive(false);
  worldMap->SetActive(true);
  worldMapBtn->GetNode()->SetActive(false);
  curMapBtn->GetNode()->SetActive(true);
}

void MapUI::exitBtn_OnClick() { UIMgr::Inst().Close(WinID::MapUI); }

}  // namespace kelm
