// The invitations of one kind that the player has received.
#pragma once

#include "base/Object.h"

namespace kelm {

class InviteLibrary : public Object {
 public:
  void ClearOutTimeItem();
  int Count() const;
};

}  // namespace kelm
