/*
 * Shows one map's name and picture and takes the player there when the go button is pressed.
 * UpdateUI keeps the row in mapInfo, which OnGoToBtn then travels by. The curType of
 * TeleportCircleMgr decides both the button's text and whether the player walks or is transferred.
 */
#include "world/scene/teleport/circle/TeleportCircleLeftSideUILogic.h"

#include "config/ConfigMgr.h"
#include "config/tables/Map.h"
#include "config/tables/Ui.h"
#include "engine/scene/Registration.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"
#include "world/scene/teleport/circle/TeleportCircleMgr.h"

namespace kelm {
namespace {

constexpr int kNoteTeleport = 3;
constexpr int kNoteWalk = 4;
constexpr int kMsgAlreadyThere = 100533;
constexpr char kPictures[] = "UI/Texture/curMap/";

// The way to an activity's map is walked.
bool Walks() { return TeleportCircleMgr::Inst().curType == TeleportCircleMode::ActivityMaps; }

}  // namespace

COMPONENT(TeleportCircleLeftSideUILogic, Component, FIELDS(m_mapName, m_mapPicture, m_btnTxt), HANDLERS(OnGoToBtn));

void TeleportCircleLeftSideUILogic::UpdateUI(const Row<MapMapConfig>& map) {
  mapInfo = map;
  m_btnTxt->SetText(ConfigMgr::GetUiTeleportCircleUICfg(Walks() ? kNoteWalk : kNoteTeleport)->notesContent);
  m_mapName->SetText(map ? map->mapName : "");
  if (!map) return;
  m_mapPicture->set_iconPath(kPictures + map->mapResources);
  m_mapPicture->ShowData();
}

void TeleportCircleLeftSideUILogic::OnGoToBtn() {
  // Checked before the window is closed, so that it stays open for another choice.
  if (mapInfo && mapInfo->mapId == SceneMgr::Inst().m_sceneID) {
    AlertMgr::Inst().ShowMsg(kMsgAlreadyThere);
    return;
  }
  UIMgr::Inst().Close(WinID::TeleportCircle);
  if (!mapInfo) return;
  // Drops the running route and quest before the new journey begins; done afterwards, it would
  // wipe out the route that StartMapBorn sets up.
  PlayerAction::Reset(true);
  if (Walks()) {
    MapFindCross::Inst().StartMapBorn(mapInfo->mapId, 0, 0);
  } else {
    SceneMgr::Inst().TryTobyNpc(mapInfo->mapId, SceneMgr::kOwnCamp);
  }
}

}  // namespace kelm
