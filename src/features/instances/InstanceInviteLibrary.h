// The answers of the player's team to an invitation into an instance.
#pragma once

#include <cstdint>
#include <string>

#include "core/collections/BaseCacheLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

struct InstanceCharInfoItem;

class InstanceInviteItem : public Object {
 public:
  // The member's record in the team, or nothing.
  Ptr<InstanceCharInfoItem> charInfo() const;
  std::string name() const;
  bool isLeader() const;
  int vocation() const;
  bool gender() const;

  void InitNetData(const DupInviteStateProto& data);

  uint64_t cid = 0;
  int32_t state = 0;  // 0 no answer yet, 1 accepted, 2 refused
};

// The leader first.
struct InstanceTeamInviteCmp {
  int Compare(const Ptr<InstanceInviteItem>& x, const Ptr<InstanceInviteItem>& y) const;
  int operator()(const Ptr<InstanceInviteItem>& x, const Ptr<InstanceInviteItem>& y) const { return Compare(x, y); }
};

class InstanceInviteLibrary : public BaseCacheLibrary<InstanceInviteItem> {
 public:
  Ptr<InstanceInviteItem> GetItemByID(uint64_t cid) const;
};

}  // namespace kelm
