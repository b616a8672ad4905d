/*
 * Brings up what windows need, in order: resources and tables, then the shared object that is
 * loaded through them, then the modules, which from there on are updated in every frame.
 */
#include "tests/support/InterfaceTest.h"

#include "app/ModuleList.h"
#include "engine/scene/FrameLoop.h"
#include "tests/support/Resources.h"
#include "tests/support/Tables.h"
#include "ui/widgets/ShareObj.h"

namespace kelm {

InterfaceTest::InterfaceTest() {
  StartResources();
  LoadSandboxTables();
  ShareObj::SetCurrent(Cast<Node>(LoadAndWait(std::string(ShareObj::kPath)))->GetComponent<ShareObj>());
  ModuleList::Init();
  FrameLoop::At(FramePhase::Update) += &ModuleList::Update;
}

}  // namespace kelm
