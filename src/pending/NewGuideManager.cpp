/*
 * Ignores guide triggers and stop, skip, interrupt and continue calls; Execute only writes a log
 * line, without reading its row.
 */
#include "features/guides/NewGuideManager.h"

#include "core/Log.h"

namespace kelm {

NewGuideManager& NewGuideManager::Instance() {
  // The heap object is never deleted, so other static objects can still reach it while they are
  // destroyed.
  static auto* const instance = new NewGuideManager;
  return *instance;
}
void NewGuideManager::CheckUIOpenTrigger(WinID) {}
void NewGuideManager::StopAllEffect() {}
void NewGuideManager::StopAll() {}
void NewGuideManager::Execute(const Row<GuideBitemConfig>&) { Log::Info("the guides are not built yet"); }
void NewGuideManager::SkipGuide() {}
void NewGuideManager::InterruptGuide() {}
void NewGuideManager::ContinueGuide() {}
void NewGuideManager::CheckMapZoneTrigger() {}
void NewGuideManager::CheckReceiveTaskTrigger(int) {}
void NewGuideManager::CheckCompleteTaskTrigger(int) {}
void NewGuideManager::CheckLevelTrigger() {}
void NewGuideManager::CheckSkillOpenTrigger(int) {}

}  // namespace kelm
