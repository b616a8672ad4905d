// The login window.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class LoginUI : public IWin {
 public:
  // Remembers whether the player has entered with that kind of account.
  static void SetEnterLogin(int kind, bool entered);
};

}  // namespace kelm
