// What the server told of another character: its record (attributes, looks, worn equipment) and whether it is online
// and in a team. An arena robot's sheet is made here from its table row instead.
#pragma once

#include <cstdint>

#include "base/Ptr.h"
#include "protocol/Forward.h"

namespace kelm {

class PlayerProperty;

class QueryInfoItem : public Object {
 public:
  // No reply names more worn pieces than this; the rest of a longer list is left out.
  static constexpr int kMaxEquips = 64;

  QueryInfoItem();
  ~QueryInfoItem() override;

  void InitNetData(const QueryCharacterDetailInfo* characterInfo, const QueryPetDetailInfo* petInfo);
  void InitPlayerData(const QueryCharacterDetailInfo& info);
  // False when the arena robot table has no such row.
  bool InitRobotInfo(int id);
  static void AddRobotEquipInfo(QueryCharacterDetailInfo& info, int equipID);

  bool isOpenPetSystem() const { return true; }

  uint32_t type = 0;  // the query's kind on the wire: 2 role, 6 role and pet
  bool isHaveFightPet = false;
  bool online = false;
  bool realOnline = false;
  int teamID = 0;
  const Ptr<PlayerProperty> property;
};

}  // namespace kelm
