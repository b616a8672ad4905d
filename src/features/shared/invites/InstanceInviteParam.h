// What the instance invitation window opens on.
#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/IWinParam.h"

namespace kelm {

class InstanceInviteParam : public IWinParam {
 public:
  int32_t instanceid = 0;
  int32_t areaid = 0;  // where the leader's question starts
  std::string invitename;
  int32_t type = 0;          // 0 the leader's question, 1 a received invitation, 2 the members' answers
  int32_t instanceType = 0;  // 1 for an activity's instance
};

}  // namespace kelm
