/*
 * Waits for the frame to be finished, writes it as a PNG into the data folder and hands the file's
 * path to ShareMgr.
 */
#include "ui/framework/screen/PrintScreenMgr.h"

#include "base/Files.h"
#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Registration.h"
#include "login/sharing/ShareMgr.h"

namespace kelm {

COMPONENT(PrintScreenMgr, Component);

PrintScreenMgr& PrintScreenMgr::Inst() {
  // Made at first use, on a node that outlives scene changes, so later calls get the same
  // component.
  if (!mInst) {
    const Ref<Node> node = Node::Create("PrintScreenMgr");
    node->KeepAcrossScenes();
    mInst = node->AddComponent<PrintScreenMgr>();
  }
  return *mInst;
}

void PrintScreenMgr::CaptureScreenShot() { StartRoutine(Capture()); }

Routine PrintScreenMgr::Capture() {
  co_await WaitEndOfFrame();
  const std::string path = Application::DataFolder() + "/kelmscreenshot.png";
  // Each shot goes to the same path and replaces the last one.
  Files::WriteAtomically(path, Graphics::Screenshot()->EncodePng());
  ShareMgr::Inst().Share(path, SharePlatform::WeChat);
}

}  // namespace kelm
