/*
 * Measures an invitation's age against the server clock: one that arrived at 100 and lasts 30
 * seconds expires at 130.
 */
#include "features/shared/invites/InviteItem.h"

#include <algorithm>

#include "core/time/ServerClock.h"

namespace kelm {

bool InviteItem::isOutTime() const { return static_cast<int64_t>(ServerClock::CurTime()) - time >= outTimeMax; }

int64_t InviteItem::leftTime() const {
  return std::max<int64_t>(0, time + outTimeMax - static_cast<int64_t>(ServerClock::CurTime()));
}

}  // namespace kelm
