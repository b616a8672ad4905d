/*
 * Supplies the defaults that scene scripts inherit: an Init that simply succeeds and an UnInit
 * that closes the windows.
 */
#include "world/scene/scripts/SceneBase.h"

#include "engine/scene/Registration.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

COMPONENT(SceneBase, Component);

bool SceneBase::Init() { return true; }

bool SceneBase::UnInit() {
  UIMgr::Inst().CloseAll();
  return true;
}

}  // namespace kelm
