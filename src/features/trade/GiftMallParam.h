// What the gift window is opened with: the offer to give and how many.
#pragma once

#include "base/Ptr.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class MallInfoItem;

class GiftMallParam : public IWinParam {
 public:
  Ptr<MallInfoItem> m_mallData;
  int m_count = 0;
};

}  // namespace kelm
