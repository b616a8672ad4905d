// The daily question event.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class DailyQuestionMgr : public ISingleton<DailyQuestionMgr> {
 public:
  bool HasOpened() const;
  // Opens its window, if the event allows it now.
  void TryOpen();
};

}  // namespace kelm
