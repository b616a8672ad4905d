// The dialog that dissolves the guild once its phrase is typed.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class GuildDissolveDialog : public SBasePanel {
 public:
  void Jurisdiction();
  void DoAfterShow() override;
};

}  // namespace kelm
