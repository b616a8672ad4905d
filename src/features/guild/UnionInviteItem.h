// A guild invitation the player has received, and the list of them.
#pragma once

#include "features/shared/invites/InviteLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

class UnionInviteItem : public InviteItem {
 public:
  UnionInviteItem() { outTimeMax = kLifetime; }

  static constexpr int64_t kLifetime = 3600;
  Ptr<UnionInviteProto> memInfo;  // the inviter and the guild
};

class UnionInviteLibrary : public BaseInviteLibrary<UnionInviteItem> {};

}  // namespace kelm
