/*
 * Counts down from the stored seconds by the server time passed since dataTime: 300 stored and 40
 * passed give 260.
 */
#include "features/instances/InstanceData.h"

#include "core/time/ServerClock.h"

namespace kelm {

int InstanceData::instanceLeftTime() const {
  return mInstanceLeftTime - static_cast<int>(Utility::GetServerTimeGapSec(dataTime));
}

}  // namespace kelm
