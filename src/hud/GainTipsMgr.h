// Shows what the player gains.
#pragma once

#include <string>
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class GainTipsMgr : public ISingleton<GainTipsMgr> {
 public:
  void Init();
  void AddItem(const std::string& icon);
  // Pieces of an item that came into the bag.
  void ShowBagItem(int itemId, int num);
  void ShowExpByServer(const NoticeShowExpRsp& notice);
  void ShowAttrByServer(const NoticeShowAttrRsp& notice);
  void ShowGoldByServer(const NoticeShowExpGold& notice);
};

}  // namespace kelm
