// Whether a function is open for the player: the server's list of unlocked functions and the function's rule.
#pragma once

namespace kelm {

class SystemLock {
 public:
  // Also true for a function with no rule. If it is locked, `isShowMsg` tells the player why.
  static bool isOpen(int functionId, bool isShowMsg);
};

}  // namespace kelm
