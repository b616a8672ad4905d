// The plate of a creature under escort.
#pragma once

#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {

class sp2dTopInfoEscort : public sp2dTopInfo {
 public:
  void OnInit() override;
  bool UpdateHp() override;
  bool UpdateName() override;

 private:
  std::string NameText() const;
};

}  // namespace kelm
