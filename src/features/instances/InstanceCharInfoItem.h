// One member of a team, an instance or a room, as the lists show it.
#pragma once

#include <string>

#include <cstdint>

namespace kelm {

struct InstanceCharInfoItem {
  uint64_t cid = 0;
  std::string name;
  int vocation = 0;
  int sex = 0;
  bool isLeader = false;
  int level = 0;
  int hp = 0;
  int maxhp = 0;
  bool isOnline = true;
  bool isDie = false;
  bool isFollow = false;
  bool isLeave = false;  // has left the room or the team
};

}  // namespace kelm
