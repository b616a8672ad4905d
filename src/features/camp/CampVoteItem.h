// One candidate of a camp election.
#pragma once

#include <cstdint>
#include <string>

#include "base/Ptr.h"
#include "world/actors/RoleVocation.h"

namespace kelm {

class CampVoteItem : public Object {
 public:
  uint64_t actorId = 0;
  RoleVocation vocation{};
  bool isMale = false;
  int level = 0;
  std::string name;
  std::string content;  // the candidate's declaration
  int rewardNum = 0;    // what the candidate offers each voter
  int voteNum = 0;
  bool voted = false;  // the player voted for this one
};

}  // namespace kelm
