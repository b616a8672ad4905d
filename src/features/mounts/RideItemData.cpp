/*
 * Fills a mount's record: SetInfo ties it to its table row and keeps both ids equal, and
 * SetLockState then overwrites its whole changing state.
 */
#include "features/mounts/RideItemData.h"

#include "config/tables/Mount.h"

namespace kelm {

void RideItemData::SetInfo(int mountId, const Row<MountMountConfig>& row) {
  id = mountId;
  SetId(mountId);
  cfg = row;
}

void RideItemData::SetLockState(bool isUnlocked, bool forGood, uint32_t since, int lasts, int newLevel, int newExp) {
  unlockState = isUnlocked ? 1 : 0;
  isPermanent = forGood ? 1 : 0;
  unlockedTime = since;
  lifeTime = lasts;
  level = newLevel;
  exp = newExp;
}

}  // namespace kelm
