// The goals of the first seven days.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class SevenDaysActivityMgr : public ISingleton<SevenDaysActivityMgr> {
 public:
  void RequestDaysInfo();
  bool isOverdue() const;
};

}  // namespace kelm
