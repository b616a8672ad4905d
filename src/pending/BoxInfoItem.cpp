/*
 * Gives each box an empty configuration row and state 1.
 */
#include "features/activities/BoxInfoItem.h"

namespace kelm {

Row<HuoyueduRewardConfig> BoxInfoItem::config() const { return {}; }
int BoxInfoItem::state() const { return 1; }

}  // namespace kelm
