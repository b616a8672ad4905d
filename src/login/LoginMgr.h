// The way from the login screen into the world, and back.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class LoginMgr : public ISingleton<LoginMgr> {
 public:
  void ToLoginScene();
  // True if the pause was so long that the player has to log in again.
  bool AppResume();

  // Whether the next start asks which resource service to use.
  bool SrvChg() const;
  void SetSrvChg(bool ask);

  bool isLoginOut = false;
};

}  // namespace kelm
