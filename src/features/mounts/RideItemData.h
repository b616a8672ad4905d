// One mount of the game as the player holds it: its row of the mount table, whether it is unlocked, for good or for
// a time, and its level. Its item id is the mount id.
#pragma once

#include <cstdint>

#include "config/Row.h"
#include "core/collections/DataItem.h"

namespace kelm {

struct MountMountConfig;

class RideItemData : public DataItem {
 public:
  void SetInfo(int mountId, const Row<MountMountConfig>& row);
  void SetLockState(bool isUnlocked, bool forGood, uint32_t since, int lasts, int newLevel, int newExp);

  int id = 0;
  Row<MountMountConfig> cfg;
  int unlockState = 0;        // 1 unlocked, 0 locked
  int isPermanent = 0;        // 1 when the unlock never runs out
  uint32_t unlockedTime = 0;  // server seconds at which a timed unlock began
  int lifeTime = 0;           // seconds that a timed unlock lasts
  int shopSort = 0;           // the order of the mall's mount page
  int level = 0;
  int exp = 0;
};

}  // namespace kelm
