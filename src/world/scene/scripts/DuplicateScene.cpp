/*
 * Opens the main window with a DuplicateParam on entering an instance, and closes an instance
 * invitation that is still showing.
 */
#include "world/scene/scripts/DuplicateScene.h"

#include "engine/scene/Registration.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

COMPONENT(DuplicateScene, SceneBase);

bool DuplicateScene::Init() {
  UIMgr& windows = UIMgr::Inst();
  windows.Open(WinID::Main, New<DuplicateParam>());
  if (windows.GetWinShow(WinID::InstanceInvite)) windows.Close(WinID::InstanceInvite);
  return true;
}

}  // namespace kelm
