// What UI_NewNotify carries: which kind of page has news, so that only its tabs and badges look again.
#pragma once

#include "base/Object.h"

namespace kelm {

enum class NotifyType { Welfare = 0, Operate = 1 };

class UINewNotifyEvent : public Object {
 public:
  explicit UINewNotifyEvent(NotifyType kind = NotifyType::Welfare) : type(kind) {}

  NotifyType type;
};

}  // namespace kelm
