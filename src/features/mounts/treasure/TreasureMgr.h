// The treasure hunts.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class TreasureMgr : public ISingleton<TreasureMgr> {
 public:
  void TreasureActiveInfoRequest();
  // True if it has offered the main button.
  bool UpdateTreasure();
  void TreasureComposeRequest(uint32_t gid);
  void TreasureActiveRequest(uint32_t gid);
  void TreasureUnActiveRequest();
  // Whether that map is the one being followed.
  bool IsTreasure(uint32_t gid) const;
  bool IsTreasuring() const;

  uint32_t BagGid = 0;  // The map being followed.
};

}  // namespace kelm
