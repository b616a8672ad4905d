// The plate of a collectable, a drop or another thing.
#pragma once

#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {

class sp2dTopInfoThing : public sp2dTopInfo {
 public:
  void OnInit() override;
  bool UpdateName() override;
  void ReSet() override;
};

}  // namespace kelm
