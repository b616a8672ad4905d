// A tab of the events window: a welfare tab that reads and clears the event pages' red points.
#pragma once

#include "features/welfare/windows/WelfareItem.h"

namespace kelm {

class OperateItem : public WelfareItem {
 protected:
  Dict<int, bool>& Points() const override;
  NotifyType Kind() const override { return NotifyType::Operate; }
};

}  // namespace kelm
