// Which guides the player has finished.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class GuideMgr : public ISingleton<GuideMgr> {
 public:
  bool isInExec() const;
  void readData(const std::string& text);
};

}  // namespace kelm
