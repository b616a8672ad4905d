// The treasure hunts.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

class BagCommonItem;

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

  Ptr<BagCommonItem> BagGid;  // The map being followed.
};

}  // namespace kelm
