// The script of an ordinary map.
#include "engine/scene/Registration.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/arena/ArenaMgr.h"
#include "ui/framework/IWinParam.h"
#include "ui/framework/UIMgr.h"
#include "update/preload/ResLoadLsnMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/scripts/SceneBase.h"

namespace kelm {

class MainScene : public SceneBase {
 public:
  bool Init() override;
};

COMPONENT(MainScene, SceneBase);

bool MainScene::Init() {
  UIMgr& windows = UIMgr::Inst();
  ResLoadLsnMgr::Inst().AddResPath(windows.GetResPath(WinID::Main));
  // A plain IWinParam, where DuplicateScene passes a DuplicateParam; the parameter's type is what
  // tells the two openings apart.
  windows.Open(WinID::Main, New<IWinParam>());
  // Both conditions must hold, so arriving from another ordinary map requests nothing.
  if (InstanceMgr::Inst().IsArenaInstance() && SceneMgr::Inst().LastSceneIsDuplicate()) {
    ArenaMgr::Inst().ArenaInfoRequset();
  }
  return true;
}

}  // namespace kelm
