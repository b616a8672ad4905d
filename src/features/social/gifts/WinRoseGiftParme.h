// Whom the rose window gives to.
#pragma once

#include <cstdint>

#include "ui/framework/IWinParam.h"

namespace kelm {

class WinRoseGiftParme : public IWinParam {
 public:
  int m_type = 28;  // the item function that the menu asks for; the window always lists the roses
  uint64_t m_friendId = 0;
};

}  // namespace kelm
