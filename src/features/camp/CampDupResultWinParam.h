// What the result window of a duel with the camp leader shows.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class CampDupResultWinParam : public IWinParam {
 public:
  int backTime = 0;
  bool win = false;
  int resultType = 0;
};

}  // namespace kelm
