// The script of the scene behind the login window.
#include "engine/scene/Registration.h"
#include "ui/framework/UIMgr.h"
#include "update/preload/PreLoad.h"
#include "update/preload/ResLoadLsnMgr.h"
#include "world/scene/scripts/SceneBase.h"

namespace kelm {
namespace {

constexpr int kWindowWeight = 5;
constexpr char kBackdrop[] = "UI/Texture/denglu_bg3";

}  // namespace

class LoginScene : public SceneBase {
 public:
  bool Init() override;
};

COMPONENT(LoginScene, SceneBase);

bool LoginScene::Init() {
  ResLoadLsnMgr& awaited = ResLoadLsnMgr::Inst();
  awaited.AddResPath(UIMgr::Inst().GetResPath(WinID::UILogin), kWindowWeight);
  // Taken off before it is added again, so that an entry from an earlier registration does not
  // stay beside the new one.
  awaited.RemovePath(kBackdrop);
  awaited.AddResPath(kBackdrop);
  PreLoad::Inst().AddToResPath();
  // Opened last, when its own path and the backdrop's are already registered with the manager.
  UIMgr::Inst().Open(WinID::UILogin);
  return true;
}

}  // namespace kelm
