/*
 * Fills a guild invitation from the server's message, stamped with the server's time, and finds
 * one by its inviter; an item without a message matches nobody.
 */
#include "features/guild/UnionInviteItem.h"

#include "core/time/ServerClock.h"
#include "protocol/Guild.h"

namespace kelm {

void UnionInviteItem::InitNetData(const UnionInviteProto& invite) {
  outTimeMax = kLifetime;
  // The item's own copy, so it does not depend on the life of the reply.
  memInfo = New<UnionInviteProto>(invite);
  time = ServerClock::CurTime();
  isOpen = false;
}

Ptr<UnionInviteItem> UnionInviteLibrary::GetInviteItem(uint64_t actorId) const {
  return mList.Find(
      [&](const Ptr<UnionInviteItem>& item) { return item->memInfo && item->memInfo->invite_cid() == actorId; });
}

}  // namespace kelm
