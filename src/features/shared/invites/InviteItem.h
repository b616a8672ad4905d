// What every invitation the player receives has: when it came and how long it may be answered.
#pragma once

#include <cstdint>

namespace kelm {

class InviteItem {
 public:
  virtual ~InviteItem() = default;

  uint32_t time = 0;        // server seconds at which it arrived
  int64_t outTimeMax = 30;  // seconds it lasts
  bool isOpen = false;      // its row is expanded in the received-invitations window

  bool isOutTime() const;
  // Never below 0.
  int64_t leftTime() const;
};

}  // namespace kelm
