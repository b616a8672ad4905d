// What the arena result window shows; the camp challenge's result window fills only `win`.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class ArenaResultWinParam : public IWinParam {
 public:
  bool win = false;
  int rank = 0;  // after the fight
  int point = 0;
};

}  // namespace kelm
