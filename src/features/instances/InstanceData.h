// The state of the instance the player is in, overwritten on each entry.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Ptr.h"
#include "protocol/Instances.h"

namespace kelm {

class InstanceData : public Object {
 public:
  // What is left now of the seconds the entry reply gave.
  int instanceLeftTime() const;
  void setInstanceLeftTime(int seconds) { mInstanceLeftTime = seconds; }

  uint32_t dataTime = 0;
  int wave = 0;
  int TotalWave = 0;
  int waittime = 0;
  int WaveTotalMonster = 0;
  int leftMonster = 0;
  List<DupMonsStateProto> bossStateList;
  List<DupMonsNumProto> bossNumList;
  int64_t towerHp = 0;
  int64_t towerMaxHp = 0;
  int monsterSkip = 0;
  uint64_t CloudEndTime = 0;
  DupCloudWaveProto CloudWaveInfo;

 private:
  int mInstanceLeftTime = 0;
};

}  // namespace kelm
