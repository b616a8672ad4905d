// The dialog that hands the guild over to one of its vice-presidents.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class GuildTransferDialog : public SBasePanel {
 public:
  void Jurisdiction();
  void DoAfterShow() override;
};

}  // namespace kelm
