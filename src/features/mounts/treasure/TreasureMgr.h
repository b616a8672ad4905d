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
  // Clears the flag of the first entry.
  void SetTreasureFirst();

  // The treasure map that is active.
  Ptr<BagCommonItem> BagGid;
};

}  // namespace kelm
