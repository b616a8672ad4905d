// What the player does with items.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class BagOperateDataMgr : public ISingleton<BagOperateDataMgr> {
 public:
  void EnterAreaAddTips();
};

}  // namespace kelm
