// One member of a team, an instance or a room, as the lists show it.
#pragma once

#include <string>

#include <cstdint>

#include "protocol/Forward.h"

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

  void InitNetData(const DupCharProto& member);
  void InitNetData(const CharFacadeProto& look);
  void InitNetData(const DupCharLevProto& change);
  void InitNetData(const DupCharHpProto& change);
  void InitNetData(const DupCharDieProto& change);
  void InitNetData(const DupCharOnlineProto& change);
};

}  // namespace kelm
