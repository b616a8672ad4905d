// One page of the mall, a row of the mall-type table, with its offers.
#pragma once

#include "features/trade/MallDataLibrary.h"

namespace kelm {

class MallPageInfoItem : public Object {
 public:
  int id = 0;
  Ptr<MallDataLibrary> mallLib = New<MallDataLibrary>();
};

}  // namespace kelm
