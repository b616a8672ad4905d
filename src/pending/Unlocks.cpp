#include "features/guides/Unlocks.h"

#include "config/ConfigMgr.h"
#include "config/tables/Functionunlock.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/GameData.h"

namespace kelm {

// Only the server's list counts so far: not the row's level, camp or quest.
bool Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE id, bool isShowMsg) {
  const auto rule = ConfigMgr::GetFunctionunlockFunctionUnlockCfg(static_cast<int>(id));
  if (!rule || GameData::Inst().IsUnlocked(static_cast<int>(id))) return true;
  if (isShowMsg) AlertMgr::Inst().Show(AlertType::MSG, rule->openTips);
  return false;
}

}  // namespace kelm
