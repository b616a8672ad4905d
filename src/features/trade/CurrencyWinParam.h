// The shop of a currency, and the item to show in it.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class CurrencyWinParam : public IWinParam {
 public:
  int shopType = 0;
  int itemID = 0;  // 0 for none
};

}  // namespace kelm
