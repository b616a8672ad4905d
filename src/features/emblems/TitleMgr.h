// The player's titles.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class TitleMgr : public ISingleton<TitleMgr> {
 public:
  void GetListFromServer();
};

}  // namespace kelm
