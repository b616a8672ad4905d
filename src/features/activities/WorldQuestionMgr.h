// The world question event.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class WorldQuestionMgr : public ISingleton<WorldQuestionMgr> {
 public:
  // Opens its window, if the event allows it now.
  void TryOpen();
};

}  // namespace kelm
