/*
 * Measures an invitation's age against the game clock: it is out of time once outTimeMax has fully
 * passed, the moment leftTime reaches 0 and stays there.
 */
#include "features/team/InviteItem.h"

#include "world/actors/GameData.h"

namespace kelm {

bool InviteItem::isOutTime() const { return static_cast<int64_t>(GameData::Inst().CurTime()) - time >= outTimeMax; }
int64_t InviteItem::leftTime() const {
  return std::max<int64_t>(0, static_cast<int64_t>(time) + outTimeMax - GameData::Inst().CurTime());
}

}  // namespace kelm
