// Another player's record.
#pragma once

#include "world/actors/RoleProperty.h"

namespace kelm {

class RemotePlayerProperty : public RoleProperty {
 public:
  void SetAttrComplete() override;
  void ExecTitleName(const std::string& title) override;

  // The pet that RemotePlayer hides and shows along with its owner; 0 for none.
  uint64_t petid = 0;
};

}  // namespace kelm
