// The services that an NPC's dialog offers.
#pragma once

#include "base/Delegate.h"

namespace kelm {

class NpcMultiFunction {
 public:
  static int getFuncCount(int npcId);
  // Opens the window of a link function, if the function is unlocked and the place allows it.
  static void openUI(int functionId);
  // Follows a row of the link table for that item. `closeRetn` is told true once the link has led elsewhere.
  static void OpenLink(int linkId, Delegate<void(bool)> closeRetn, int itemId);
  // Follows a row of the link table that says where items of a kind are found.
  static void OpenItemLink(int linkId);
  // Follows the link that the constant row names.
  static bool OpenLinkConst(int constantId);
};

}  // namespace kelm
