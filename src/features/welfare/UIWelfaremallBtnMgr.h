// Decides about the welfare mall's entry.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class UIWelfaremallBtnMgr : public ISingleton<UIWelfaremallBtnMgr> {
 public:
  // Whether it has something to show.
  bool Refresh();
  bool IsHadWelfareMall();
};

}  // namespace kelm
