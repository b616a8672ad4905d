// The god statue whose worship window opens.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class CampWorshipWinParam : public IWinParam {
 public:
  int npcID = 0;
};

}  // namespace kelm
