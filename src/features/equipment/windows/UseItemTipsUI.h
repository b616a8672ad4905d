// Offers to use or wear an item that was just gained.
#pragma once

#include "base/Ptr.h"

namespace kelm {

class BagItem;

class UseItemTipsUI {
 public:
  static bool IsVisible();
  // Queues an item in the quick-use prompt.
  static void addUseItem(const Ptr<BagItem>& item);
  // With 0, or the tag of the shown task entry, closes the prompt and drops its queue.
  static void TryClose(int taskTag);
};

}  // namespace kelm
