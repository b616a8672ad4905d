// One row of a camp ranking: a member of the camp with its place, level, fight force, office and peerage.
#pragma once

#include <cstdint>
#include <string>

#include "base/Ptr.h"
#include "features/camp/CampTypes.h"

namespace kelm {

class CampItem : public Object {
 public:
  // Places above kLastPlace mark a player outside the list.
  static constexpr uint32_t kLastPlace = 200;

  uint64_t playerID = 0;
  uint32_t rank = 0;  // from 1
  std::string name;
  uint32_t level = 0;
  uint32_t fightForce = 0;
  int officer = 0;  // an office row, 0 for none
  int peerage = 0;  // a peerage row
  CampType campType = CampType::None;
};

}  // namespace kelm
