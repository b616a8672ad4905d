// A guild invitation the player has received, and the list of them. An invitation lasts an hour from its arrival.
#pragma once

#include <cstdint>

#include "features/shared/invites/InviteLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

class UnionInviteItem : public InviteItem {
 public:
  UnionInviteItem() { outTimeMax = kLifetime; }

  static constexpr int64_t kLifetime = 3600;

  // Takes the invitation as received; its hour counts from now.
  void InitNetData(const UnionInviteProto& invite);

  Ptr<UnionInviteProto> memInfo;  // the inviter and the guild
};

class UnionInviteLibrary : public BaseInviteLibrary<UnionInviteItem> {
 public:
  // The invitation of that inviter, or nothing.
  Ptr<UnionInviteItem> GetInviteItem(uint64_t actorId) const;
};

}  // namespace kelm
