#include "features/camp/CampMgr.h"

#include "protocol/Attributes.h"
#include "world/actors/GameData.h"

namespace kelm {

const CampHonorInfo& CampMgr::HonorInfo() {
  const auto self = GameData::playerProperty();
  honorInfo.killNum = static_cast<int>(self->GetAttr(PlayerAttr::P_CAMP_KILLERS));
  honorInfo.militaryNum = static_cast<int>(self->GetAttr(PlayerAttr::P_CAMP_SCORE));
  honorInfo.militaryCoin = static_cast<int>(self->GetAttr(PlayerAttr::P_CAMP_COIN));
  honorInfo.popularity = static_cast<int>(self->GetAttr(PlayerAttr::P_CAMP_PRESTIGE));
  return honorInfo;
}

}  // namespace kelm
