/*
 * Rebuilds the boss list by joining the bosses that the instance's goal names with the reported
 * states.
 */
#include "features/instances/scene/InstnaceBossKillLib.h"

#include "config/lookups/InstanceGoal.h"
#include "config/tables/Duplicate.h"
#include "features/instances/InstanceMgr.h"
#include "protocol/Instances.h"

namespace kelm {

void InstnaceBossKillLib::Init(const List<DupMonsStateProto>& bossStateList) {
  // Emptied before the row is looked up, so a missing row leaves no bosses of an earlier instance.
  ClearAllToCache();
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(InstanceMgr::Inst().curInstanceId);
  if (!row) return;
  for (const int boss : InstanceGoal::NamedBosses(*row)) {
    const Ptr<InstanceBossKillItem> item = NewItemToEnd();
    item->bossId = boss;
    item->state = 0;
    const int reported = bossStateList.FindIndex(
        [&](const DupMonsStateProto& state) { return state.mons_id() == static_cast<uint32_t>(boss); });
    // A boss without a report keeps state 0.
    if (reported >= 0) item->state = bossStateList[reported].state();
  }
}

}  // namespace kelm
