// The leader's invitation to follow. Showing or hiding it tells the team's listeners.
#pragma once

#include "features/shared/invites/InviteItem.h"

namespace kelm {

class FollowInviteItem : public InviteItem {
 public:
  bool isShow() const { return mIsShow; }
  // Tells InviteNotify on every set, also of an unchanged value.
  void set_isShow(bool show);

 private:
  bool mIsShow = true;
};

}  // namespace kelm
