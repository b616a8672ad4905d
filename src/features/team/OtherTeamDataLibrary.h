// The teams that the last search found.
#pragma once

#include <cstdint>

#include "core/collections/BaseCacheLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

// Full teams first, then by level, higher first.
struct OtherTeamCmp {
  int Compare(const OtherTeamInfo& x, const OtherTeamInfo& y) const;
};

class OtherTeamDataLibrary : public BaseCacheLibrary<OtherTeamInfo> {
 public:
  Ptr<OtherTeamInfo> GetItemByID(uint32_t id) const;
  void Sort();

  OtherTeamCmp cmp;
};

}  // namespace kelm
