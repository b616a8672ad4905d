// The mailbox.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class MailMgr : public ISingleton<MailMgr> {
 public:
  void RequestMailItemList();
};

}  // namespace kelm
