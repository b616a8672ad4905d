#include "features/guides/SystemLock.h"

#include "config/ConfigMgr.h"
#include "config/tables/Functionunlock.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/GameData.h"

namespace kelm {

// Only the server's list counts so far: not the row's level, camp or quest.
bool SystemLock::isOpen(int functionId, bool isShowMsg) {
  const auto rule = ConfigMgr::GetFunctionunlockFunctionUnlockCfg(functionId);
  if (!rule || GameData::Inst().IsUnlocked(functionId)) return true;
  if (isShowMsg) AlertMgr::Inst().Show(AlertType::MSG, rule->openTips);
  return false;
}

}  // namespace kelm
