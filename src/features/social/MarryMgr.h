// Marriage between players.
#pragma once

#include <cstdint>

#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

class SocialItem;

class MarryMgr : public ISingleton<MarryMgr> {
 public:
  // Whether the NPC offers marriage.
  bool ShowMarry(int npcId) const;
  // Asks who the spouse is.
  void RequestSpouseInfo();
  // Calls the spouse to the player's position.
  void RequestCallSpouse();

  Ptr<SocialItem> spouse;     // the spouse's friend entry, or nothing
  uint32_t lastSendTime = 0;  // server seconds of the last call to the spouse
};

}  // namespace kelm
